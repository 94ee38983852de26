#pragma once
// The order in which document windows, and the captioned child windows beside each other in a
// window, stand in front of each other. A window that stays on top (the tool windows) stands in
// front of every one that does not, whichever of these comes forward: a page window pressed,
// brought to the top or made active never covers a tool window that is open. Among the windows
// that stay on top, the one brought forward last stands in front (a new one counts as brought
// forward when it first shows). Windows that stay on top in one area stand beside each other, not
// over each other. Internal to the layer.
class QWidget;

namespace platform {

// Brings the frame of a document window or captioned child window in front of the windows beside
// it, behind those that stay on top when it does not; any other widget is simply raised.
void raise_frame(QWidget* frame);

// Moves a document window that stays on top off the others of its area that stay on top, to the
// nearest place in its row right beside one of them that covers none and lies in the area; so
// tool windows never hide each other, whichever of them comes forward. Where there is no such
// place, and for other windows, the window stays where it is.
void keep_beside_others(QWidget* frame);

// Puts the windows inside `beside` that stay on top back in front, each in its order: called once
// the document area has made a window active, which raises it by its own rule.
void keep_on_top(QWidget* beside);

}  // namespace platform
