// Feeds arbitrary bytes to the reading of picture files, as a file of one of the offered formats
// that a decoder reads: the first byte chooses the format's extension, the rest are the file's
// bytes. Qt's readers and the general decoder (ImageMagick, in its worker as the programs use it) are
// reached as every picture of a course reaches them. Every input must give no picture or one
// within the layer's bound.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/imaging/picture_file.h"
#include "platform/imaging/picture_limits.h"

namespace {

constexpr const char* kExtensions[] = {"bmp", "gif", "jpg", "png", "tif", "ico", "cur", "tga", "pcx",
                                       "dcx", "pcd", "wmf", "ras", "wpg", "pct", "pic", "dat", "psd"};

}  // namespace

// A .pic file that is no PICT picture is named in a note, shown from the event loop, which the
// fuzzer never runs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QString extension = QString::fromLatin1(kExtensions[data[0] % std::size(kExtensions)]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QImage image = platform::decode_picture(bytes, extension);
    if (!image.isNull() && std::int64_t(image.width()) * image.height() > platform::kPicturePixels) __builtin_trap();
    return 0;
}
