#pragma once
// Reading a picture file. Qt, asked to find a file's format itself, loads every image format
// plugin it has (GIF, ICO, JPEG and their libraries) before it tries its own readers, even for a
// BMP or PNG file, which it reads without any plugin: a file whose first bytes are those of a BMP
// or a PNG is read as one straight away, any other as Qt finds it.
#include <QImage>
#include <QString>

namespace platform {

// The picture in the file; a null image when it cannot be read.
QImage read_picture_file(const QString& path);

}  // namespace platform
