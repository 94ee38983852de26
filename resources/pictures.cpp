#include "resources/pictures.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace resources {

namespace {

// Hand over hot areas and buttons, the four-headed move arrow of the author's selection,
// and the four panning arrows of panoramas.
constexpr std::array<CursorDesc, 6> kCursors = {{
    {10154, 6, 16},
    {10155, 6, 16},
    {10156, 6, 16},
    {10157, 6, 16},
    {10816, 5, 3},
    {10817, 16, 15},
}};

}  // namespace

std::string resource_dir(const std::string& program_folder) {
    std::filesystem::path beside = std::filesystem::path(program_folder) / kResourceFolderName;
    std::error_code ec;
    if (!program_folder.empty() && std::filesystem::is_directory(beside, ec)) return beside.string();
    return PELAGRIN_RESOURCE_DIR;
}

std::string resource_bitmap_file(int id) { return std::to_string(id) + ".bmp"; }

std::string resource_cursor_file(int id) { return std::to_string(id) + ".png"; }

const CursorDesc* cursor_resource(int id) {
    auto it = std::find_if(kCursors.begin(), kCursors.end(), [id](const CursorDesc& c) { return c.id == id; });
    return it == kCursors.end() ? nullptr : &*it;
}

}  // namespace resources
