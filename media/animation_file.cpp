// Writing and reading frame files.
#include "media/animation_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "media/frame_bitmap.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/host/files.h"
#include "platform/imaging/picture_file.h"

namespace media {

namespace {

// The one frame store shared by the whole program. read_animation replaces its contents;
// write_animation takes only its kinds.
pagedb::Database& frames() { return pagedb::database_animazione(); }

// Frames are pictures written as text, three characters a byte: a frame file may be larger than
// a page file, but is still held to a limit before it is read.
constexpr std::size_t kMaxAnimationFileBytes = std::size_t{64} << 20;

}  // namespace

// qCompress puts the uncompressed length, 4 bytes big-endian, before the zlib stream. frame_bitmap
// reads exactly that prefix, so the two must change together.
std::string frame_to_bin(platform::Picture picture) {
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    platform::pict_Image(picture).save(&buffer, "BMP");
    const QByteArray packed = qCompress(bitmap);
    return std::string(packed.constData(), static_cast<std::size_t>(packed.size()));
}

// frame_bitmap checks the stated length and the headers before Qt decodes anything. The new
// picture is the caller's to destroy, as `decoded` does with pict_Destroy.
platform::Picture frame_from_bin(const std::string& bytes) {
    const std::string bitmap = frame_bitmap(bytes);
    const QImage image = platform::decode_picture(QByteArray(bitmap.data(), qsizetype(bitmap.size())), "bmp");
    if (image.isNull()) throw pagedb::RunError(platform::kErrInvalidData, "frame that is no picture");
    return platform::pict_FromImage(image);
}

void write_animation(const std::string& path, const std::vector<platform::Picture>& pictures) {
    // A separate store with the same kinds, so writing a file leaves the frames in the shared
    // store alone.
    pagedb::Database store(std::make_unique<pagedb::Type>(frames().kinds()));
    std::int64_t number = 0;
    // Numbers must run 1, 2, 3 without a gap: read_frames stops at the first number it does not
    // find.
    for (platform::Picture p : pictures)
        store.add_end(pagedb::Term::compound("animazione_i", {pagedb::Term::integer(++number), pagedb::Term::string(""),
                                                              pagedb::Term::string(""),
                                                              pagedb::Term::binary(frame_to_bin(p))}));
    pagedb::save(store, path);
}

void read_animation(const std::string& path) {
    // Emptied before loading, or frames of the file read before would mix with the new ones. When
    // the read fails, the old frames are already gone.
    frames().remove_all("animazione_i");
    pagedb::load_text(frames(), platform::read_text(path, kMaxAnimationFileBytes));
}

}  // namespace media
