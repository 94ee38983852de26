#pragma once
// Dialogs built from dialog descriptions (resources.h) and the controls in them. Every control
// is a window of its own (type w_Control) whose parent is the dialog; what happens to a control
// reaches the dialog's handler as e_control with the control id and a notification.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/resources.h"

namespace platform {

inline constexpr int w_Control = 8;

// The notification of an e_control event.
enum ControlNotify : int { cn_Clicked = 0, cn_Changed = 1, cn_SelChanged = 2, cn_DoubleClick = 3, cn_Scroll = 4 };

// Creates a dialog (w_ModalDialog or w_ModelessDialog) from resource `res_id`, parent `parent`.
// The handler gets e_create once the controls exist. A modeless dialog is shown and returned at
// once; a modal dialog runs through the modal seam and returns when it is closed (the handle
// is then no longer valid). An OK (1) or Cancel (2) that the handler leaves closes the dialog.
Window win_CreateResDialog(int type, int res_id, Window parent, Handler handler, std::int64_t data = 0);
// The same from a description that is not registered.
Window win_CreateDynDialog(int type, const DialogDesc& desc, Window parent, Handler handler, std::int64_t data = 0);

// The window of control `id` of the dialog; raises RunError(kErrControlNotFound) when there is none.
Window win_GetCtlHandle(Window dialog, int id);
int win_GetCtlId(Window control);

// Texts of controls go through win_SetText / win_GetText on the control's window; these are
// short forms by dialog and id.
void ctl_SetText(Window dialog, int id, const std::string& text);
std::string ctl_GetText(Window dialog, int id);
void ctl_Enable(Window dialog, int id, bool enable);
// Check boxes and radio buttons.
void ctl_SetChecked(Window dialog, int id, bool checked);
bool ctl_IsChecked(Window dialog, int id);
// Clicks a button, check box or radio button as the user would.
void ctl_Click(Window dialog, int id);

// List boxes and combo boxes. Indexes count from 0; -1 means none (or the end for lbox_Add).
void lbox_Add(Window control, int index, const std::string& text);
void lbox_Delete(Window control, int index);
void lbox_Clear(Window control);
int lbox_CountAll(Window control);
std::string lbox_GetItem(Window control, int index);
int lbox_GetSelIndex(Window control);
void lbox_SetSel(Window control, int index);

// Scroll bar controls.
void sb_SetRange(Window control, int min, int max);
void sb_SetPos(Window control, int pos);
int sb_GetPos(Window control);

// A custom control class: controls of kind ctl_Custom with this class name are child windows
// with this handler.
void ctl_RegisterClass(const std::string& class_name, Handler handler);

}  // namespace platform
