#pragma once
// The Qt widgets behind each kind of window. Internal to the layer.
#include <QWidget>

#include "platform/gui/gui_types.h"
#include "platform/gui/window_registry.h"

namespace platform {

bool has_flag(const StyleFlags& flags, int flag);

// Makes the frame and client widgets of a document, top-level or child window.
void build_frame(WinRec& rec, const StyleFlags& flags);
// Places the frame so that the client area covers `client` in the parent's client coordinates.
void place_client(WinRec& rec, const Rct& client);
// The widget that child windows of this window live in.
QWidget* client_widget(Window w);
// Shows the frame in the state the flags ask for (maximised, minimised, normal).
void show_frame(WinRec& rec, const StyleFlags& flags);

}  // namespace platform
