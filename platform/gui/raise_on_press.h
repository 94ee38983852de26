#pragma once
// A press of the mouse anywhere in a document window or a captioned child window (its caption,
// its client area, a button of its toolbars) brings it in front of the windows beside it, as the
// window system does, except those that stay on top when it does not (window_stacking.h): a press
// on a tool window brings it in front of the other tool windows, a press on a page (drawing on
// it) leaves every tool window in front of the page. Internal to the layer.

namespace platform {

// Watches every press of the application; the first call installs the watch, later ones nothing.
void raise_on_press_Install();

}  // namespace platform
