#include "shell/resource_registration.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <array>

#include "platform/host/paths.h"
#include "resources/pictures.h"

namespace shell {

namespace {

// The icons among the bitmaps: the page window's reader and author icons and the about box's.
constexpr std::array<int, 3> kIcons = {10710, 10711, 9012};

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
int resource_number(const QString& file_name) {
    const QString base = file_name.section('.', 0, 0);
    bool ok = false;
    const int id = base.toInt(&ok);
    return ok ? id : 0;
}

void register_pictures(const QDir& dir) {
    for (const QString& name : dir.entryList({"*.bmp"}, QDir::Files)) {
        const int id = resource_number(name);
        const QImage image(dir.filePath(name));
        if (!id || image.isNull()) continue;
        platform::res_RegisterBitmap(id, image);
        if (std::find(kIcons.begin(), kIcons.end(), id) != kIcons.end()) platform::res_RegisterIcon(id, image);
    }
    for (const QString& name : dir.entryList({"*.png"}, QDir::Files)) {
        const resources::CursorDesc* cursor = resources::cursor_resource(resource_number(name));
        const QImage image(dir.filePath(name));
        if (cursor && !image.isNull())
            platform::res_RegisterCursor(cursor->id, image, platform::Pnt{cursor->hot_x, cursor->hot_y});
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
            platform::ToolbarItem row;
            row.kind = platform::tb_new_row;
            items.push_back(row);
            break;
        }
        }
    }
    return items;
}

void register_resources(const std::string& resource_folder) {
    for (const resources::MenuDesc& menu : resources::all_menu_resources())
        platform::res_RegisterMenu(menu.id, layer_menu(menu));
    std::vector<platform::AccelEntry> table;
    if (const auto* entries = resources::accelerator_table(resources::kAcceleratorTable))
        for (const resources::Accelerator& a : *entries) table.push_back({layer_key(a.key), a.modifiers, a.command});
    platform::res_RegisterAccel(resources::kAcceleratorTable, std::move(table));
    register_pictures(QDir(QString::fromStdString(resource_folder)));
}

void register_program_resources() {
    const QString host_folder = platform::to_host_path(platform::program_folder());
    register_resources(resources::resource_dir(host_folder.toStdString()));
}

}  // namespace shell
