// Trapped look-up and loading of picture files.
#include "render/picture_files.h"

#include "platform/gui/picture.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"

namespace render {

std::optional<std::string> trova_file(const std::string& name) {
    if (name.empty()) return std::nullopt;
    auto found = shell::tentativi(name);
    if (!found || found->empty()) return std::nullopt;
    // tentativi gives the bare name back when nothing is found: only an existing file counts.
    const bool exists = shell::trap([&] { return platform::file_exists(*found); });
    if (!exists) return std::nullopt;
    return found;
}

const std::optional<std::string>& FileFinder::operator()(const std::string& name) {
    if (last_ && last_->first == name) return last_->second;
    auto known = found_.find(name);
    if (known == found_.end()) known = found_.emplace(name, trova_file(name)).first;
    last_ = &*known;
    return known->second;
}

std::optional<platform::Picture> load_picture(const std::string& found) {
    return shell::trap([&] { return platform::pict_Load(platform::to_cp1252(platform::to_host_path(found))); });
}

std::optional<LoadedPicture> carica_bitmap(const std::string& found) {
    LoadedPicture loaded;
    // The bitmap is loaded at the size the file information gives, so one read serves both.
    const bool read = shell::trap([&] {
        platform::L_LoadBitmap(found, loaded.bitmap, 24, 4);
        loaded.width = loaded.bitmap.width();
        loaded.height = loaded.bitmap.height();
    });
    if (!read || loaded.width <= 0 || loaded.height <= 0) return std::nullopt;
    return loaded;
}

}  // namespace render
