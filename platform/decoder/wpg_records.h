#pragma once
// The records of a WordPerfect graphic, read as far as telling whether it holds a bitmap: its
// coder gives a black picture of one pixel for a file without one.
#include <cstddef>

namespace platform {

// Whether the graphic's records, up to its end record, include a bitmap (WPG 1: types 0x0B and
// 0x14; WPG 2: type 0x0E) and the first of them has a depth the format has (WPG 1: 1, 2, 4, 8 or
// 24 bits a pixel; the coder sizes a row's buffer by the depth a record claims, so a graphic of a
// few bytes claiming 30,000 bits a pixel cost hundreds of MB). False for bytes that are no
// WordPerfect graphic.
bool wpg_holds_bitmap(const unsigned char* bytes, std::size_t size);

// The end of a WPG 1 graphic's first bitmap record, when the graphic holds one of a depth the
// format has; 0 otherwise, and for a WPG 2 graphic. The coder walks every record of a file, though
// it keeps the first picture alone: the records past this one are never handed to it.
std::size_t wpg_first_bitmap_end(const unsigned char* bytes, std::size_t size);

}  // namespace platform
