// Trapped look-up and loading of picture files.
#include "render/picture_files.h"

#include "platform/host/files.h"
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

std::optional<LoadedPicture> carica_bitmap(const std::string& found) {
    LoadedPicture loaded;
    const bool read = shell::trap([&] {
        platform::FileInfo info;
        platform::L_FileInfo(found, info, 0);
        platform::L_LoadBitmap(found, loaded.bitmap, 24, 4);
        loaded.width = info.Width;
        loaded.height = info.Height;
    });
    if (!read || loaded.width <= 0 || loaded.height <= 0) return std::nullopt;
    return loaded;
}

}  // namespace render
