#pragma once
// Frame files of animated buttons ("*.ani"): the text form of the frame store
// (`database_animazione`), one fact `animazione_i`(number, sound, text, picture) a line, frames
// numbered from 1. A frame's picture is held as an uncompressed Windows bitmap, compressed with
// zlib (the 4-byte length of the bitmap, then the compressed bytes).
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace media {

// The bytes a frame file holds for the picture.
std::string frame_to_bin(platform::Picture picture);
// The picture of a frame's bytes; raises RunError(kErrInvalidData) for bytes that are none.
platform::Picture frame_from_bin(const std::string& bytes);

// Writes the pictures as frames 1, 2, ... of the frame file at the host path `path`, with empty
// sound and text (the sample generator and tests use it). Raises
// RunError with the file error code when the file cannot be written.
void write_animation(const std::string& path, const std::vector<platform::Picture>& frames);

// Reads the frame file of the program's name `path` into the frame store, after emptying it; raises RunError for a missing or
// unreadable file and for a line that is no frame.
void read_animation(const std::string& path);

}  // namespace media
