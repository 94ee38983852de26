/*
 * Turns the program's resource tables into the descriptions the platform layer understands and
 * registers them under their numbers. Menus and accelerators are converted at once, dialogs when
 * they are asked for, and pictures are found by the numbers in their file names. Toolbars are
 * converted for the caller and not registered here. register_program_resources works out the
 * folder and hands it to register_resources, which does the rest.
 */
#include "shell/resource_registration.h"

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/gui/dialog_font.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"
#include "pagedb/tokens.h"
#include "resources/pictures.h"

namespace shell {

namespace {

// The icons among the bitmaps: the page window's reader and author icons, the about box's and
// those beside the exercise wizard's choices.
constexpr std::array<int, 13> kIcons = {10710, 10711, 9012,  10108, 10110, 10112, 10093,
                                        10095, 10097, 10099, 10087, 10085, 10083};

// Calls itself for the items of a popup, so submenus keep their depth and order. The resource says
// greyed where the layer says enabled, hence the negation.
platform::MenuItem layer_item(const resources::MenuItem& item) {
    platform::MenuItem out;
    out.id = item.id;
    out.text = item.full_text();
    out.enabled = !item.greyed;
    out.checked = item.checked;
    out.separator = item.kind == resources::MenuItem::Kind::Separator;
    for (const resources::MenuItem& inner : item.popup) out.items.push_back(layer_item(inner));
    return out;
}

// The resource number of a file named "<digits>.<ext>", or 0.
int resource_number(std::string_view file_name) {
    // The number is what stands before the first dot; a name without a dot is taken whole.
    const std::string_view base = file_name.substr(0, file_name.find('.'));
    int id = 0;
    const auto [end, error] = std::from_chars(base.data(), base.data() + base.size(), id);
    // The digits must fill the whole base: "10710.bmp" gives 10710, while "12a.bmp" stops at the
    // 'a' and gives 0. An empty base or a number too large for int also gives 0.
    return error == std::errc() && end == base.data() + base.size() ? id : 0;
}

// Only the name's tail is folded, so `ending` must be passed already folded, as ".bmp" is. The
// length test comes first because the subtraction would wrap round for a name shorter than the
// ending.
bool ends_with_ignoring_case(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() &&
           pagedb::fold_case(std::string(name.substr(name.size() - ending.size()))) == ending;
}

// Registers the pictures by their files: each is decoded the first time it is asked for, so
// that the program's frame shows without waiting for pictures it has not used yet.
void register_pictures(const std::string& resource_folder) {
    // An empty folder means the current directory; the substitute also gives path_of a last
    // character to look at.
    const std::string folder = resource_folder.empty() ? std::string(".") : resource_folder;
    const std::vector<std::string> files = platform::host_file_names(folder);
    const auto path_of = [&folder](const std::string& name) {
        return folder.back() == '/' ? folder + name : folder + '/' + name;
    };
    for (const std::string& name : files) {
        if (!ends_with_ignoring_case(name, ".bmp")) continue;
        const int id = resource_number(name);
        if (!id) continue;
        const std::string file = path_of(name);
        platform::res_RegisterBitmapFile(id, file);
        // An icon number is registered twice from the same file, as a bitmap and as an icon, so it
        // can be asked for in either role.
        if (std::find(kIcons.begin(), kIcons.end(), id) != kIcons.end()) platform::res_RegisterIconFile(id, file);
    }
    for (const std::string& name : files) {
        if (!ends_with_ignoring_case(name, ".png")) continue;
        // A PNG counts only when the cursor table describes its number; others are skipped. The
        // hot spot comes from that table, as the PNG format has no field for one.
        if (const resources::CursorDesc* cursor = resources::cursor_resource(resource_number(name)))
            platform::res_RegisterCursorFile(cursor->id, path_of(name), platform::Pnt{cursor->hot_x, cursor->hot_y});
    }
}

}  // namespace

platform::MenuDesc layer_menu(const resources::MenuDesc& menu) {
    platform::MenuDesc out;
    for (const resources::MenuItem& item : menu.items) out.items.push_back(layer_item(item));
    return out;
}

int layer_key(resources::Key key) {
    using K = resources::Key;
    const int code = static_cast<int>(key);
    // Relies on F1 to F12 being consecutive in both numberings: F3 lies 2 after K::F1 and so
    // becomes k_F1 + 2.
    if (code >= static_cast<int>(K::F1) && code <= static_cast<int>(K::F12))
        return platform::k_F1 + code - static_cast<int>(K::F1);
    switch (key) {
    case K::Esc: return platform::k_Esc;
    case K::Delete: return platform::k_Del;
    case K::Left: return platform::k_Left;
    case K::Right: return platform::k_Right;
    case K::Up: return platform::k_Up;
    case K::Down: return platform::k_Down;
    default: return code;  // letters keep their upper-case code
    }
}

std::vector<platform::ToolbarItem> layer_toolbar_items(const resources::ToolbarDesc& toolbar) {
    std::vector<platform::ToolbarItem> items;
    for (const resources::ToolbarItem& item : toolbar.items) {
        switch (item.kind) {
        case resources::ToolbarItem::Kind::Button:
            items.push_back(platform::tb_ctrl(item.command, item.released, item.pressed, item.disabled, item.text));
            break;
        case resources::ToolbarItem::Kind::Separator: items.push_back(platform::tb_separator_item()); break;
        case resources::ToolbarItem::Kind::NewRow: {
            // A row break carries nothing but its kind; the other fields keep their defaults.
            platform::ToolbarItem row;
            row.kind = platform::tb_new_row;
            items.push_back(row);
            break;
        }
        }
    }
    return items;
}

platform::DialogDesc layer_dialog(const resources::DialogResource& dialog) {
    // Dialog units in pixels of the font the layer draws the dialog with.
    const platform::DialogFont font{dialog.font, dialog.points};
    // The resource gives a position and a size, the layer wants edges: x 10 with width 40 becomes
    // left 10 and right 50, still in dialog units, before the conversion to pixels.
    const auto rect = [&](int x, int y, int w, int h) {
        return platform::dlg_UnitsToPixels(font, platform::Rct{x, y, x + w, y + h});
    };
    using K = resources::DialogControl::Kind;
    const auto kind = [](K k) {
        switch (k) {
        case K::Static: return platform::ctl_Static;
        case K::Edit: return platform::ctl_Edit;
        case K::MultiEdit: return platform::ctl_MultiEdit;
        case K::ListBox: return platform::ctl_ListBox;
        // The two lists look alike by name but differ: DropDownList becomes the plain combo, while
        // DropDown below becomes the one with an edit field.
        case K::DropDownList: return platform::ctl_Combo;
        case K::SortedDropDownList: return platform::ctl_SortedCombo;
        case K::Radio: return platform::ctl_Radio;
        case K::PushButton: return platform::ctl_PushButton;
        case K::DefPushButton: return platform::ctl_DefPushButton;
        case K::GroupBox: return platform::ctl_GroupBox;
        case K::Icon: return platform::ctl_Icon;
        case K::Custom: return platform::ctl_Custom;
        case K::DropDown: return platform::ctl_EditCombo;
        case K::CheckBox: return platform::ctl_CheckBox;
        }
        // Reached only by a value outside the listed kinds, which is then shown as static text.
        // With no default case, a compiler can warn when a new kind is left out above.
        return platform::ctl_Static;
    };
    platform::DialogDesc out;
    out.title = dialog.title;
    out.font = font;
    out.rect = rect(dialog.x, dialog.y, dialog.w, dialog.h);
    for (const resources::DialogControl& c : dialog.controls) {
        platform::ControlDesc d;
        d.id = c.id;
        d.kind = kind(c.kind);
        d.rect = rect(c.x, c.y, c.w, c.h);
        d.text = c.text;
        d.class_name = c.class_name;
        d.icon_id = c.icon_id;
        d.visible = c.visible;
        d.enabled = c.enabled;
        out.controls.push_back(std::move(d));
    }
    return out;
}

void register_resources(const std::string& resource_folder) {
    // The layer calls this with a dialog's number, and the conversion is done per request; an
    // unknown number gives nullopt.
    platform::res_SetDialogSource([](int id) -> std::optional<platform::DialogDesc> {
        if (const resources::DialogResource* dialog = resources::dialog_resource(id)) return layer_dialog(*dialog);
        return std::nullopt;
    });
    for (const resources::MenuDesc& menu : resources::all_menu_resources())
        platform::res_RegisterMenu(menu.id, layer_menu(menu));
    std::vector<platform::AccelEntry> table;
    if (const auto* entries = resources::accelerator_table(resources::kAcceleratorTable))
        for (const resources::Accelerator& a : *entries) table.push_back({layer_key(a.key), a.modifiers, a.command});
    // Registered even when no entries were found, so the table's number is known to the layer, if
    // only with an empty table.
    platform::res_RegisterAccel(resources::kAcceleratorTable, std::move(table));
    register_pictures(resource_folder);
}

// The program folder is converted to a host path first, because resource_dir and the file listing
// work on the host's own form.
void register_program_resources() {
    const QString host_folder = platform::to_host_path(platform::program_folder());
    register_resources(resources::resource_dir(host_folder.toStdString()));
}

}  // namespace shell
