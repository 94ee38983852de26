#pragma once
// Toolbars of bitmap buttons and help lines. A toolbar is a window (type w_Toolbar) whose parent
// is the window it belongs to. Pressing a button posts e_menu(command, 0): on the task window
// to the active document window (or the task window when none is active), elsewhere to the
// toolbar's parent. A help line's context field shows the help text of the button under the
// pointer.
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

inline constexpr int w_Toolbar = 9;

enum ToolbarPlace : int { tb_top, tb_bottom, tb_left, tb_right };
enum ToolbarItemKind : int { tb_pushb, tb_separator, tb_new_row, tb_text };

struct ToolbarItem {
    int kind = tb_pushb;
    int command = 0;          // tb_pushb: the command; tb_text: the field id
    int bitmap_up = 0;        // released, pressed and disabled bitmaps (res_RegisterBitmap)
    int bitmap_down = 0;
    int bitmap_disabled = 0;
    std::string help;         // "tooltip;help"
    bool enabled = true;
    bool shown = true;
    int width = 0;            // tb_text
    std::string text;         // tb_text: the initial text
    Colour text_colour = 0;   // tb_text
    bool context = false;     // tb_text: shows the help of the button under the pointer
};

ToolbarItem tb_ctrl(int command, int up, int down, int disabled, const std::string& help, bool enabled = true,
                    bool shown = true);
ToolbarItem tb_separator_item();
ToolbarItem tb_text_field(int id, int width, const std::string& text, bool context);

Window toolbar_Create(int place, Colour background, Window parent, const std::vector<ToolbarItem>& items);
// Destroys every toolbar of the window.
void toolbar_remove(Window parent);
// Lays the window's toolbars out again after its size changed.
void toolbar_resize(Window parent);
std::vector<Window> toolbar_List(Window parent);

void toolbar_SetText(Window toolbar, int field_id, const std::string& text);
std::string toolbar_GetText(Window toolbar, int field_id);
void toolbar_Enable(Window toolbar, int command, bool enable);
// Presses a button as the user would.
void toolbar_Press(Window toolbar, int command);
// Moves the pointer onto a button as the user would (the help line follows).
void toolbar_Hover(Window toolbar, int command);

}  // namespace platform
