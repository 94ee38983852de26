#pragma once
// The plainest BMP files read without Qt's reader: 24 bits a pixel, uncompressed, with the
// Windows 3 header, as the program's own resource pictures are. Qt's reader costs far more than
// the pixels of such a small picture, and the frame shows a few of them at start. The picture is
// the one Qt's reader gives for the same file (32-bit RGB, its resolution kept). Internal to the layer.
#include <QIODevice>
#include <QImage>

namespace platform {

// The picture of `source`, open for reading at its start, when it is such a file that it holds
// whole and within the picture bounds; a null picture, with nothing read, otherwise.
QImage read_plain_bmp(QIODevice& source);

}  // namespace platform
