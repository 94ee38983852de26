#include "platform/imaging/picture_file.h"

#include <QFile>
#include <QImageReader>

namespace platform {

namespace {

// "bmp" or "png" from the file's first bytes; empty for anything else.
QByteArray built_in_format(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(8);
    if (head.startsWith("BM")) return "bmp";
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    return {};
}

}  // namespace

QImage read_picture_file(const QString& path) {
    QImageReader reader(path);
    if (const QByteArray format = built_in_format(path); !format.isEmpty()) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

}  // namespace platform
