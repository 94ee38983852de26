// Feeds arbitrary bytes to the reader of frame files. An even first byte gives the rest as the
// bytes of one frame; an odd one gives it as the text of a frame file, whose frames are then read
// one by one. Every input must end in pictures or a RunError, and no frame may inflate to more
// than the cap of a frame.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/frame_bitmap.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace {

void read_frame(const std::string& bytes) {
    try {
        const std::string bitmap = media::frame_bitmap(bytes);
        if (bitmap.size() > media::kMaxFrameBytes) __builtin_trap();
        QImage::fromData(reinterpret_cast<const uchar*>(bitmap.data()), static_cast<int>(bitmap.size()), "BMP");
    } catch (const pagedb::RunError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        read_frame(rest);
        return 0;
    }
    pagedb::Database frames(std::make_unique<pagedb::Type>(pagedb::database_animazione().kinds()));
    try {
        pagedb::load_text(frames, rest);
    } catch (const pagedb::RunError&) {
    }
    frames.for_each(1, [](const pagedb::Term& frame) { read_frame(frame.args()[3].as_binary()); });
    return 0;
}
