#pragma once
// Reading a picture: the one routine by which every picture the programs show from a file or from
// a rich text is decoded. The decoder is chosen by picture_formats.h: Qt's readers straight away
// for BMP, GIF, JPEG and PNG (and TIFF and icons through Qt's plugins), the general decoder
// (ImageMagick, loaded the first time it is needed) for the other offered formats, each within
// the bounds of picture_limits.h. A picture of an offered format that no decoder reads is named to
// the user in a note, once for each format while the program runs, and reads as none.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/imaging/picture_limits.h"

namespace platform {

// The picture in the file; a null image when it cannot be read. The general decoder's read of it
// gives up after `seconds` (never more than the bound of picture_limits.h): the picture then counts
// as unreadable.
QImage read_picture_file(const QString& path, double seconds = kPictureSeconds);

// What a read of a picture file gave, and whether the general decoder was asked for it: only its
// reads are held to a time, Qt's readers read a picture whole.
struct PictureFileRead {
    QImage image;        // null when the file holds no picture that could be read
    bool timed = false;  // the general decoder's read
};

// The picture in the file as read_picture_file reads it, and which decoder read it. With no time
// left (`seconds` 0 or less) the general decoder is not asked: its picture reads as none.
PictureFileRead read_timed_picture_file(const QString& path, double seconds);

// The picture in `bytes`, read as a file named with `extension` ("wmf") would be; a null image
// when it cannot be read.
QImage decode_picture(const QByteArray& bytes, const QString& extension);

// The name for the user ("EMF") of the offered format that cannot be shown which the file holds,
// found as read_picture_file finds it; empty for any other file and for one that cannot be opened.
QByteArray unshowable_format(const QString& path);

// For a file of an offered format that cannot be shown: the format's note now, not once the event
// being handled has ended (for a picture the user has just chosen in a dialog that stays open),
// unless it was given before: it is the note read_picture_file gives, once for each format. True
// for such a file.
bool tell_unshowable_now(const QString& path);

}  // namespace platform
