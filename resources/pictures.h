#pragma once
// Where the bitmap, icon and cursor resources of the program are found. Each resource is a
// file named by its number in one folder: bitmaps and icons "<id>.bmp", cursors "<id>.png"
// (32 x 32 with transparency) with their hot spot in the table below.
#include <string>

namespace resources {

// The resource folder as the build copies it beside a program: "<program folder>/bitmaps".
inline constexpr const char* kResourceFolderName = "bitmaps";

// The resource folder for a program in program_folder: its "bitmaps" folder when that
// exists, else the folder of the source tree the program was built from.
std::string resource_dir(const std::string& program_folder);

std::string resource_bitmap_file(int id);  // "10724.bmp"; icons too ("10710.bmp")
std::string resource_cursor_file(int id);  // "10816.png"

struct CursorDesc {
    int id;
    int hot_x;
    int hot_y;
};

// The cursor resource with this number, or nullptr.
const CursorDesc* cursor_resource(int id);

}  // namespace resources
