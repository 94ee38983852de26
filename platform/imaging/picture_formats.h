#pragma once
// Which decoder reads a picture file: Qt's readers for the formats they know (BMP, GIF, JPEG and
// PNG with Qt itself; TIFF and icons with Qt's image format plugins, whose TGA reader refuses the
// older TGA files), the general decoder (decoder_client.h) for the other formats the picture dialogs
// offer, by a coder named for the
// format, and none for the offered formats that no decoder on Linux reads. Internal to the layer.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

struct PictureFormat {
    // Qt's reader ("png"); empty when Qt has none for the format.
    QByteArray qt;
    // Qt finds the reader itself, as for a file whose name tells no offered format.
    bool qt_guesses = false;
    // The general decoder's coder ("PCX"), for a format Qt has no reader for; empty otherwise.
    QByteArray coder;
    // For an offered format that nothing reads: its name for the user ("EPS"); empty otherwise.
    QByteArray unshowable;
};

// How many first bytes of a file picture_format looks at.
inline constexpr int kPictureHeadBytes = 528;

// The decoder of a file whose first bytes are `head` and whose name ends in `extension` (without
// the dot, any case). The first bytes of a BMP, GIF, JPEG, PNG or TIFF file choose Qt's reader for
// it whatever the file's name; otherwise the name's extension chooses.
PictureFormat picture_format(QByteArrayView head, const QString& extension);

}  // namespace platform
