#pragma once
// The application: the Qt application object, the task window (a multiple-document frame) and
// the main loop.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace platform {

// Makes sure a Qt application exists (tests and programs call it before any window).
void app_Ensure();

// Creates the task window: a frame whose client area holds the document windows, with style
// `flags`, handler `handler`, menu resource `menu_id` (0: none) and title `title`. It gets
// e_create, then is shown as the flags ask.
Window task_Create(const StyleFlags& flags, Handler handler, int menu_id, const std::string& title);
// task_Create, then runs the main loop until the task window is destroyed.
int vpi_Init(const StyleFlags& flags, Handler handler, int menu_id, const std::string& app_name,
             const std::string& title);
Window vpi_GetTaskWin();
// Multiple-document mode (on unless turned off), read when the task window is made. On, the task
// window's client area is the grey document area and what the task window paints there never
// shows; off, the task window's painting shows in its client area behind the document windows.
void vpi_SetMultipleDocuments(bool on);
// The screen rectangle.
Rct vpi_GetScreenRect();

// Tells the task window that a program started through the layer has ended (e_endapplication).
void post_end_application();

// Loads a library by name at start-up. Nothing needs loading on this platform, so it succeeds
// unless the name was marked missing, when it raises RunError(kErrDllLoad).
void vpi_LoadDll(const std::string& name);
void vpi_SetDllMissing(const std::string& name, bool missing);

}  // namespace platform
