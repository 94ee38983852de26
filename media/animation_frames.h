#pragma once
// Decoded frames of frame files ("*.ani") kept between the ticks of their animated buttons, so a
// tick draws one frame instead of reading and decoding the whole file. An entry is keyed by the
// file's host name and holds its modification time and size at decoding: a file that has changed
// since is read anew. The kept frames take at most a bounded number of bytes; the least recently
// used file goes first.
#include <QImage>
#include <string>
#include <vector>

namespace media {

// The frames of the frame file (a program's name), in order; a frame whose bytes are no picture
// is a null image. Raises RunError as reading the file does when it is missing or unreadable.
const std::vector<QImage>& frames_of(const std::string& file);

// The most bytes of frames kept (32 MiB unless set); drops files beyond it.
void animation_frames_SetLimit(std::int64_t bytes);

}  // namespace media
