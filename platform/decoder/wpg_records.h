#pragma once
// The records of a WordPerfect graphic, read as far as telling whether it holds a bitmap: its
// coder gives a black picture of one pixel for a file without one.
#include <cstddef>

namespace platform {

// Whether the graphic's records, up to its end record, include a bitmap (WPG 1: types 0x0B and
// 0x14; WPG 2: type 0x0E). False for bytes that are no WordPerfect graphic.
bool wpg_holds_bitmap(const unsigned char* bytes, std::size_t size);

}  // namespace platform
