#pragma once
// The order in which document windows, and the captioned child windows beside each other in a
// window, stand in front of each other. A window that stays on top (the tool windows) stands in
// front of every one that does not, whichever of these comes forward: a page window pressed,
// brought to the top or made active never covers a tool window that is open. Among windows of
// the same kind the one brought forward comes in front. Internal to the layer.
class QWidget;

namespace platform {

// Brings the frame of a document window or captioned child window in front of the windows beside
// it, behind those that stay on top when it does not; any other widget is simply raised.
void raise_frame(QWidget* frame);

}  // namespace platform
