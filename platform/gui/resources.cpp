#include "platform/gui/resources.h"

#include <QImage>
#include <map>

#include "platform/gui/gui_errors.h"

namespace platform {

namespace {

struct Cursor {
    QImage image;
    Pnt hot;
};

struct Resources {
    std::map<int, MenuDesc> menus;
    std::map<int, std::vector<AccelEntry>> accels;
    std::map<int, DialogDesc> dialogs;
    std::map<int, QImage> bitmaps;
    std::map<int, Cursor> cursors;
    std::map<int, QImage> icons;
};

Resources& res() {
    static Resources r;
    return r;
}

template <typename Map>
const typename Map::mapped_type& lookup(const Map& m, int id, const char* kind) {
    auto it = m.find(id);
    if (it == m.end()) raise_gui_error(kErrResourceNotFound, std::string("no ") + kind + " resource " + std::to_string(id));
    return it->second;
}

}  // namespace

void res_RegisterMenu(int id, MenuDesc menu) { res().menus[id] = std::move(menu); }
void res_RegisterAccel(int id, std::vector<AccelEntry> table) { res().accels[id] = std::move(table); }
void res_RegisterDialog(int id, DialogDesc dialog) { res().dialogs[id] = std::move(dialog); }
void res_RegisterBitmap(int id, const QImage& image) { res().bitmaps[id] = image; }
void res_RegisterCursor(int id, const QImage& image, Pnt hot_spot) { res().cursors[id] = Cursor{image, hot_spot}; }
void res_RegisterIcon(int id, const QImage& image) { res().icons[id] = image; }

const MenuDesc& res_Menu(int id) { return lookup(res().menus, id, "menu"); }
const std::vector<AccelEntry>& res_Accel(int id) { return lookup(res().accels, id, "accelerator"); }
const DialogDesc& res_Dialog(int id) { return lookup(res().dialogs, id, "dialog"); }
const QImage& res_Bitmap(int id) { return lookup(res().bitmaps, id, "bitmap"); }
bool res_HasBitmap(int id) { return res().bitmaps.count(id) > 0; }
bool res_HasCursor(int id) { return res().cursors.count(id) > 0; }
bool res_HasIcon(int id) { return res().icons.count(id) > 0; }
const QImage& res_CursorImage(int id) { return lookup(res().cursors, id, "cursor").image; }
Pnt res_CursorHotSpot(int id) { return lookup(res().cursors, id, "cursor").hot; }
const QImage& res_IconImage(int id) { return lookup(res().icons, id, "icon"); }

}  // namespace platform
