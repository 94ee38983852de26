/*
 * Keeps the program's resources in one shared set of maps by id. Registering stores or replaces an
 * entry; for a picture file that is just its path, and the first query decodes it in place. Menus,
 * accelerators and dialogs are read through lookup, pictures through decoded_entry. Even a query
 * may change the maps, so calls must not run at the same time.
 */
#include "platform/gui/resources.h"

#include <QImage>
#include <map>

#include "platform/gui/gui_errors.h"
#include "platform/imaging/picture_file.h"

namespace platform {

namespace {

// A picture resource given as an image, or as a file not decoded yet.
struct PictureEntry {
    QImage image;
    QString file;  // set until the file is decoded
};

// Decodes the picture's file the first time; false when the file cannot be decoded.
bool decoded(PictureEntry& picture) {
    // An empty path marks a picture that was given as an image or decoded earlier.
    if (picture.file.isEmpty()) return true;
    picture.image = read_picture_file(picture.file);
    // Cleared on failure as well; decoded_entry then erases the entry.
    picture.file.clear();
    return !picture.image.isNull();
}

// This overload and the one for Cursor let decoded_entry treat bare pictures and cursors alike.
PictureEntry& picture_of(PictureEntry& picture) { return picture; }

struct Cursor {
    PictureEntry picture;
    Pnt hot;
};

PictureEntry& picture_of(Cursor& cursor) { return cursor.picture; }

struct Resources {
    std::map<int, MenuDesc> menus;
    std::map<int, std::vector<AccelEntry>> accels;
    std::map<int, DialogDesc> dialogs;
    std::function<std::optional<DialogDesc>(int)> dialog_source;
    std::map<int, PictureEntry> bitmaps;
    std::map<int, Cursor> cursors;
    std::map<int, PictureEntry> icons;
};

// Built at the first call, so a registration made during static initialisation finds it ready.
Resources& res() {
    static Resources r;
    return r;
}

// Raises for an unknown id and adds no empty entry, as operator[] would.
template <typename Map>
const typename Map::mapped_type& lookup(const Map& m, int id, const char* kind) {
    auto it = m.find(id);
    if (it == m.end()) raise_gui_error(kErrResourceNotFound, std::string("no ") + kind + " resource " + std::to_string(id));
    return it->second;
}

// The entry of a picture resource with its picture decoded; nullptr when there is none or its
// file cannot be decoded (the entry is then dropped).
template <typename Map>
typename Map::mapped_type* decoded_entry(Map& m, int id) {
    auto it = m.find(id);
    if (it == m.end()) return nullptr;
    if (decoded(picture_of(it->second))) return &it->second;
    // Later calls find no entry and do not read the broken file again; the id can still be
    // registered afresh.
    m.erase(it);
    return nullptr;
}

template <typename Map>
typename Map::mapped_type& decoded_lookup(Map& m, int id, const char* kind) {
    auto* entry = decoded_entry(m, id);
    if (!entry) raise_gui_error(kErrResourceNotFound, std::string("no ") + kind + " resource " + std::to_string(id));
    return *entry;
}

}  // namespace

void res_RegisterMenu(int id, MenuDesc menu) { res().menus[id] = std::move(menu); }
void res_RegisterAccel(int id, std::vector<AccelEntry> table) { res().accels[id] = std::move(table); }
void res_RegisterDialog(int id, DialogDesc dialog) { res().dialogs[id] = std::move(dialog); }
void res_SetDialogSource(std::function<std::optional<DialogDesc>(int id)> source) {
    res().dialog_source = std::move(source);
}
void res_RegisterBitmap(int id, const QImage& image) { res().bitmaps[id] = PictureEntry{image, {}}; }
void res_RegisterCursor(int id, const QImage& image, Pnt hot_spot) { res().cursors[id] = Cursor{{image, {}}, hot_spot}; }
void res_RegisterIcon(int id, const QImage& image) { res().icons[id] = PictureEntry{image, {}}; }
void res_RegisterBitmapFile(int id, const std::string& host_path) {
    res().bitmaps[id] = PictureEntry{{}, QString::fromStdString(host_path)};
}
void res_RegisterCursorFile(int id, const std::string& host_path, Pnt hot_spot) {
    res().cursors[id] = Cursor{{{}, QString::fromStdString(host_path)}, hot_spot};
}
void res_RegisterIconFile(int id, const std::string& host_path) {
    res().icons[id] = PictureEntry{{}, QString::fromStdString(host_path)};
}

const MenuDesc& res_Menu(int id) { return lookup(res().menus, id, "menu"); }
const std::vector<AccelEntry>& res_Accel(int id) { return lookup(res().accels, id, "accelerator"); }
const DialogDesc& res_Dialog(int id) {
    Resources& r = res();
    // A registered dialog wins over the source. When the source has no answer nothing is stored:
    // lookup raises, and the next call asks again.
    if (!r.dialogs.count(id) && r.dialog_source)
        if (std::optional<DialogDesc> described = r.dialog_source(id)) r.dialogs[id] = std::move(*described);
    return lookup(r.dialogs, id, "dialog");
}
const QImage& res_Bitmap(int id) { return decoded_lookup(res().bitmaps, id, "bitmap").image; }
// True means the picture could be decoded, not merely that its id was registered, so the first
// call may read the file.
bool res_HasBitmap(int id) { return decoded_entry(res().bitmaps, id) != nullptr; }
bool res_HasCursor(int id) { return decoded_entry(res().cursors, id) != nullptr; }
bool res_HasIcon(int id) { return decoded_entry(res().icons, id) != nullptr; }
const QImage& res_CursorImage(int id) { return decoded_lookup(res().cursors, id, "cursor").picture.image; }
// Decodes the picture too, so a cursor whose file cannot be decoded raises here although its hot
// spot was given.
Pnt res_CursorHotSpot(int id) { return decoded_lookup(res().cursors, id, "cursor").hot; }
const QImage& res_IconImage(int id) { return decoded_lookup(res().icons, id, "icon").image; }

}  // namespace platform
