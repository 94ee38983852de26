#pragma once
// The Qt widgets behind each kind of window. Internal to the layer.
#include <QFrame>
#include <QWidget>
#include <functional>

#include "platform/gui/gui_types.h"
#include "platform/gui/window_registry.h"

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace platform {

bool has_flag(const StyleFlags& flags, int flag);
// The window-system decorations the style flags ask for (title bar, boxes, no frame without a
// title bar).
Qt::WindowFlags window_hints(const StyleFlags& flags);
// The width of the box a child window's border style gives, or 0.
int border_width(const StyleFlags& flags);

// The task window's frame and the area in it that holds the document windows; null before the
// task window exists.
QMainWindow* task_frame();
QMdiArea* mdi_area();
// Puts `content` in a new document window of `area` with the decorations `hints`; the window
// stays when its close box is pressed (the close request goes to its handler).
QMdiSubWindow* add_document_window(QMdiArea* area, QWidget* content, Qt::WindowFlags hints);

// Lets a FrameWatcher turn what happens to the window's frame and client widgets into events.
void watch_frame(WinRec& rec);

// Makes the client widget of a window inside `parent` (null for a top-level one).
using ClientMaker = std::function<QWidget*(Window, QWidget* parent)>;

// Makes the frame and client widgets of a document, top-level or child window. A child window
// with a border style gets a plain box around its client area; one with a title bar gets the
// caption with the boxes its flags ask for, inside its parent's client area.
void build_frame(WinRec& rec, const StyleFlags& flags, const ClientMaker& make_client);

// Creates a window of type w_TopLevel or w_Child whose client widget comes from `make_client`,
// with `menu` (may be null) and the rest as win_Create.
// `bars_inside`: the window's scroll bars take room from its client area when shown (WinRec).
Window create_window(int type, const Rct& client, const std::string& title, const MenuDesc* menu, Window parent,
                     const StyleFlags& flags, Handler handler, std::int64_t data, const ClientMaker& make_client,
                     bool bars_inside = false);
// Places the frame so that the client area covers `client` in the parent's client coordinates.
void place_client(WinRec& rec, const Rct& client);
// The widget that child windows of this window live in.
QWidget* client_widget(Window w);
// Scroll bars of child windows (scroll.cpp): made inside the box, placed beside the client area.
int scroll_bar_size();
void add_scroll_bars(WinRec& rec, QFrame* box, bool horizontal, bool vertical);
void place_scroll_bars(QFrame* box, const QRect& client);
// A window whose bars lie inside it: the client area takes what the border and the shown bars
// leave of the box, and the bars go beside it.
void lay_out_bars_inside(WinRec& rec);

// Shows the frame in the state the flags ask for (maximised, minimised, normal).
void show_frame(WinRec& rec, const StyleFlags& flags);

}  // namespace platform
