#pragma once
// Descriptions of the resources that the program registers by id: menus, accelerator tables,
// bitmaps, cursors, icons and dialogs. The resources folder fills these registries at start-up;
// the layer builds menus, dialogs and toolbars from them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

class QImage;

namespace platform {

// One menu item: a command (id > 0), a popup (items not empty) or a separator.
struct MenuItem {
    int id = 0;
    std::string text;  // cp1252; "\t" separates the key text
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    std::vector<MenuItem> items;
};

struct MenuDesc {
    std::vector<MenuItem> items;
};

// A key of an accelerator table: a key code (a character in upper case, or a KeyCode) with
// its shift state, and the command it gives.
struct AccelEntry {
    int key = 0;
    int shift = 0;
    int command = 0;
};

// Control kinds of dialog descriptions.
enum ControlKind : int {
    ctl_Static, ctl_Edit, ctl_MultiEdit, ctl_ListBox, ctl_Combo, ctl_SortedCombo, ctl_CheckBox,
    ctl_Radio, ctl_PushButton, ctl_DefPushButton, ctl_GroupBox, ctl_ScrollBar, ctl_Icon, ctl_Custom,
    ctl_EditCombo,  // a drop-down list whose edit line the user may type into
};

struct ControlDesc {
    int id = 0;
    int kind = ctl_Static;
    Rct rect;                 // in the dialog's client coordinates; a drop-down list's holds its
                              // open list, an icon's only its top-left corner
    std::string text;         // cp1252
    std::string class_name;   // ctl_Custom: the registered class
    int icon_id = 0;          // ctl_Icon
    bool enabled = true;
    bool visible = true;
};

// The font a dialog template names: a face (cp1252) and its size in points. The dialog and its
// controls are drawn with it (dialog_font.h); points 0 is the layer's own font.
struct DialogFont {
    std::string face;
    int points = 0;
};

struct DialogDesc {
    std::string title;
    Rct rect;                 // client rectangle
    std::vector<ControlDesc> controls;
    DialogFont font{};
};

void res_RegisterMenu(int id, MenuDesc menu);
void res_RegisterAccel(int id, std::vector<AccelEntry> table);
void res_RegisterDialog(int id, DialogDesc dialog);
// Where the descriptions of dialogs that were not registered come from: asked for a dialog the
// first time its id is looked up (the answer is kept), so that no dialog is described before it
// is used. Replaces the source given before.
void res_SetDialogSource(std::function<std::optional<DialogDesc>(int id)> source);
// Bitmaps, cursors and icons come as images (the program folder's files or generated ones).
void res_RegisterBitmap(int id, const QImage& image);
void res_RegisterCursor(int id, const QImage& image, Pnt hot_spot);
void res_RegisterIcon(int id, const QImage& image);
// The same from picture files (host paths), decoded the first time the resource is asked for:
// a program registers its whole resource folder at start-up and shows few of its pictures then.
// A file that cannot be decoded counts as never registered.
void res_RegisterBitmapFile(int id, const std::string& host_path);
void res_RegisterCursorFile(int id, const std::string& host_path, Pnt hot_spot);
void res_RegisterIconFile(int id, const std::string& host_path);

// The registered resources; each raises RunError(kErrResourceNotFound) for an unknown id.
const MenuDesc& res_Menu(int id);
const std::vector<AccelEntry>& res_Accel(int id);
const DialogDesc& res_Dialog(int id);
const QImage& res_Bitmap(int id);
bool res_HasBitmap(int id);
bool res_HasCursor(int id);
const QImage& res_CursorImage(int id);
Pnt res_CursorHotSpot(int id);
bool res_HasIcon(int id);
const QImage& res_IconImage(int id);

}  // namespace platform
