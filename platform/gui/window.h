#pragma once
// Windows: creation, destruction, events, geometry, text and state. Every call names its window
// by handle; a handle whose window is gone raises pagedb::RunError(kErrBadWindow).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace platform {

// Creates a window of `type` (w_TopLevel, w_Child) with the client rectangle `client` in the
// parent's client coordinates, title `title` (cp1252 bytes), menu resource `menu_id` (0: none;
// only top-level windows show a menu), style `flags` and handler `handler`. The handler gets
// e_create first; a visible window then has an update of its whole client area queued.
// A top-level window made while the task window exists is a document window of the task window.
Window win_Create(int type, const Rct& client, const std::string& title, int menu_id, Window parent,
                  const StyleFlags& flags, Handler handler, std::int64_t creation_data = 0);

// Creates a child window of `parent` whose whole window, border and scroll bars included, covers
// `outer` (in the parent's client coordinates), as child windows are placed on the platform: the
// client area is what the border and the bars shown leave, and it shrinks or grows (with an
// e_size event) as win_SetScrollRange shows or hides a bar. The rest as win_Create.
Window win_CreateCovering(const Rct& outer, const std::string& title, Window parent, const StyleFlags& flags,
                          Handler handler);

// Destroys the window and its child windows: each gets e_destroy, its timers stop, and its
// handle becomes invalid. Destroying the task window ends the application loop.
void win_Destroy(Window w);
bool win_Exists(Window w);

// Runs the window's handler synchronously (re-entrantly when called from a handler); when no
// clause handles the event the layer does its default processing. True when a clause handled it.
bool win_SendEvent(Window w, const Event& e);
// Queues the event and delivers it from the event loop (or flush_events in tests).
void win_PostEvent(Window w, const Event& e);

// Queues one update of the whole client area, or of `r` united with what is already queued.
void win_Invalidate(Window w);
void win_Invalidate(Window w, const Rct& r);
// Drops the queued update when `r` covers it, or all of it without a rectangle.
void win_ValidateRect(Window w, const Rct& r);
void win_Validate(Window w);
// The rectangle of the queued update, or an empty one.
Rct win_GetUpdateRect(Window w);
// Delivers every queued update and posted event now, each to its window's handler.
void flush_events();

Rct win_GetClientRect(Window w);
// The outer rectangle of the window, in its parent's client coordinates.
Rct win_GetOuterRect(Window w);
// Moves and resizes so that the client area becomes `client` (in the parent's client coordinates).
void win_Move(Window w, const Rct& client);
void win_SetText(Window w, const std::string& text);
std::string win_GetText(Window w);
// Applies style flags: 10 show, 11 hide, 12 disable, 13 enable, 14 maximise, 15 minimise, 16 restore.
void win_SetState(Window w, const StyleFlags& flags);
bool win_IsVisible(Window w);
bool win_IsEnabled(Window w);
// The parent window; the task window's parent is the empty handle.
Window win_GetParent(Window w);
int win_GetType(Window w);
std::int64_t win_GetData(Window w);
// Maps points from the client coordinates of `from` to those of `to`.
std::vector<Pnt> win_MapPoints(Window from, Window to, const std::vector<Pnt>& points);
void win_BringToTop(Window w);
void win_SetFocus(Window w);
// The window that has the keyboard: a dialog's control when one has it, else the window whose
// client has it; none when the program has not.
Window win_GetFocus();
// The active document window of the task window, or the task window when none is active.
Window win_GetActiveWindow();
// The desktop: the parent of windows that stand on the screen outside the task window. Its
// client coordinates are screen coordinates.
Window vpi_GetDesktopWin();
// Lets native messages of the word-processor control reach the window's handler as e_native.
void win_EnableHook(Window w, bool on);
bool win_HookEnabled(Window w);
// Puts `handler` in front of a native control (the rich-text control): the control offers its
// mouse input to it first and does its own processing only of events that no clause handled.
void win_SetSubClassHandler(Window w, Handler handler);
// Offers the event to the window's front handler; true when a clause handled it. Run-time
// errors that it does not trap go to the error report.
bool win_RunSubClassHandler(Window w, const Event& e);
void win_SetIcon(Window w, int icon_id);
int win_GetIcon(Window w);
// Sets the pointer over the window: 1 the arrow, or a registered cursor resource.
void cursor_Set(Window w, int cursor_id);
int cursor_Get(Window w);

// Untrapped run-time errors of handlers that reach the layer go to the error report.
// The default report shows a note through the modal seam.
using ErrorReport = std::function<void(int code, const std::string& message)>;
void set_error_report(ErrorReport report);
void report_error(int code, const std::string& message);

}  // namespace platform
