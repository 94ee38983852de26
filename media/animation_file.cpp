// Writing and reading frame files.
#include "media/animation_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/host/files.h"

namespace media {

namespace {

pagedb::Database& frames() { return pagedb::database_animazione(); }

}  // namespace

std::string frame_to_bin(platform::Picture picture) {
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    platform::pict_Image(picture).save(&buffer, "BMP");
    const QByteArray packed = qCompress(bitmap);
    return std::string(packed.constData(), static_cast<std::size_t>(packed.size()));
}

platform::Picture frame_from_bin(const std::string& bytes) {
    const QByteArray bitmap = qUncompress(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QImage image;
    if (bitmap.isEmpty() || !image.loadFromData(bitmap, "BMP")) throw pagedb::RunError(platform::kErrInvalidData, "frame that is no picture");
    return platform::pict_FromImage(image);
}

void write_animation(const std::string& path, const std::vector<platform::Picture>& pictures) {
    pagedb::Database store(std::make_unique<pagedb::Type>(frames().kinds()));
    std::int64_t number = 0;
    for (platform::Picture p : pictures)
        store.add_end(pagedb::Term::compound("animazione_i", {pagedb::Term::integer(++number), pagedb::Term::string(""),
                                                              pagedb::Term::string(""),
                                                              pagedb::Term::binary(frame_to_bin(p))}));
    pagedb::save(store, path);
}

void read_animation(const std::string& path) {
    frames().remove_all("animazione_i");
    pagedb::load_text(frames(), platform::read_text(path));
}

}  // namespace media
