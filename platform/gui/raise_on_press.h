#pragma once
// A press of the mouse anywhere in a document window or a captioned child window (its caption,
// its client area, a button of its toolbars) brings it in front of the windows beside it, as the
// window system does; a document window comes also in front of one that stays on top, or the
// diagram tools, which stay on top, would keep covering the drawing tools however often these
// were clicked. A window that stays on top comes back in front when another window is activated
// without a press. Internal to the layer.

namespace platform {

// Watches every press of the application; the first call installs the watch, later ones nothing.
void raise_on_press_Install();

}  // namespace platform
