#pragma once
// The style's standard icons (the extension arrows of menu bars and toolbars, the buttons of a
// sub-window's title bar, the message icons) are made when they are first drawn or measured,
// not when the widget that holds them is made. Qt reads each from a picture file whose format it
// finds by asking every image format plug-in, which loads them all with the libraries behind
// them; made at once, they load every plug-in while the first frame is built, for icons that
// most frames never show. The icons are the style's own, pixel for pixel.
namespace platform {

// Wraps the application's style; call once, right after the application object is made.
void standard_icons_Install();

}  // namespace platform
