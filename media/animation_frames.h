#pragma once
// Decoded frames of frame files ("*.ani") kept between the ticks of their animated buttons, so a
// tick draws one frame instead of reading and decoding the whole file. An entry is keyed by the
// file's host name and holds its modification time and size at decoding: a file that has changed
// since is read anew. The kept frames take at most a bounded number of bytes; the least recently
// used file goes first.
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

// The frames of the frame file (a program's name), in order; a frame whose bytes are no picture
// is a null image. Raises RunError as reading the file does when it is missing or unreadable.
const std::vector<QImage>& frames_of(const std::string& file);

// The most bytes of frames kept (32 MiB unless set); drops files beyond it.
void animation_frames_SetLimit(std::int64_t bytes);

// While one lives, frames_of gives the frames it keeps for a file without asking the host whether
// the file has changed: the ticks of a shown page draw the frames its build checked, and the next
// build (a repaint, the page entered again) checks them anew.
class TrustKeptFrames {
public:
    TrustKeptFrames();
    ~TrustKeptFrames();
    TrustKeptFrames(const TrustKeptFrames&) = delete;
    TrustKeptFrames& operator=(const TrustKeptFrames&) = delete;
};

}  // namespace media
