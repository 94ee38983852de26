#include "platform/imaging/picture_formats.h"

#include <array>

namespace platform {

namespace {

// Qt's reader for a file starting with these bytes.
struct Signature {
    QByteArrayView bytes;
    const char* qt;
};

constexpr std::array kSignatures{
    Signature{"BM", "bmp"},
    Signature{"\x89PNG\r\n\x1a\n", "png"},
    Signature{"GIF8", "gif"},
    Signature{"\xFF\xD8\xFF", "jpeg"},
    Signature{QByteArrayView("II*\0", 4), "tiff"},
    Signature{QByteArrayView("MM\0*", 4), "tiff"},
};

// The decoders of a file by its name's extension.
struct ByName {
    const char* extension;
    const char* qt;
    const char* coder;
};

constexpr std::array kByName{
    ByName{"bmp", "bmp", nullptr},   ByName{"dib", "bmp", nullptr},   ByName{"png", "png", nullptr},
    ByName{"gif", "gif", nullptr},   ByName{"jpg", "jpeg", nullptr},  ByName{"jpeg", "jpeg", nullptr},
    ByName{"jpe", "jpeg", nullptr},  ByName{"jfif", "jpeg", nullptr}, ByName{"jtif", "jpeg", nullptr},
    ByName{"tif", "tiff", nullptr},  ByName{"tiff", "tiff", nullptr}, ByName{"ico", "ico", nullptr},
    ByName{"cur", "cur", nullptr},   ByName{"tga", nullptr, "TGA"},   ByName{"pcx", nullptr, "PCX"},
    ByName{"dcx", nullptr, "DCX"},   ByName{"pcd", nullptr, "PCD"},   ByName{"wmf", nullptr, "WMF"},
    ByName{"ras", nullptr, "SUN"},   ByName{"wpg", nullptr, "WPG"},   ByName{"pct", nullptr, "PICT"},
    ByName{"pict", nullptr, "PICT"}, ByName{"psd", nullptr, "PSD"},
};

// Offered formats that no decoder on Linux reads: Enhanced Metafiles (drawn by Windows alone),
// FlashPix and the compressed formats CMP and MPT (no decoder packaged), EPS (read only by running
// Ghostscript, which the layer never starts for a course's file).
constexpr std::array kUnshowable{"emf", "fpx", "mpt", "cmp", "eps"};

// A Macintosh PICT file: 512 bytes of header, the picture's size and frame, then the version
// opcode of a version 1 (0x11 0x01) or version 2 (0x00 0x11 0x02 0xFF) picture.
bool is_pict(QByteArrayView head) {
    constexpr qsizetype kVersion = 522;
    return head.size() >= kVersion + 4 &&
           (head.sliced(kVersion, 2) == QByteArrayView("\x11\x01", 2) ||
            head.sliced(kVersion, 4) == QByteArrayView("\x00\x11\x02\xFF", 4));
}

PictureFormat by_name(QByteArrayView head, const QString& extension) {
    for (const ByName& n : kByName)
        if (extension == QLatin1String(n.extension)) return PictureFormat{n.qt, false, n.coder, {}};
    // Files named .pic hold pictures of several unrelated formats; of them only PICT has a decoder.
    if (extension == QLatin1String("pic"))
        return is_pict(head) ? PictureFormat{{}, false, "PICT", {}} : PictureFormat{{}, false, {}, "PIC"};
    for (const char* u : kUnshowable)
        if (extension == QLatin1String(u)) return PictureFormat{{}, false, {}, extension.toUpper().toLatin1()};
    return PictureFormat{{}, true, {}, {}};
}

}  // namespace

PictureFormat picture_format(QByteArrayView head, const QString& extension) {
    for (const Signature& s : kSignatures)
        if (head.startsWith(s.bytes)) return PictureFormat{s.qt, false, {}, {}};
    return by_name(head, extension.toLower());
}

}  // namespace platform
