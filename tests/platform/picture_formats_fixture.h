#pragma once
// Picture files of one colour in each offered format that can be shown, written at test time: by
// Qt for the formats it writes, by ImageMagick's command `convert` from a PNG that Qt wrote for the
// others, and written here for the two that neither writes: a Windows metafile holding one filled
// rectangle and a WordPerfect graphic holding one bitmap.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace picture_formats_test {

// One written format: the file's name, how it is written (by Qt in a format, by convert with its
// arguments and coder, or here: a metafile or a WordPerfect graphic), and whether the decoder
// loses exact colours (JPEG, Photo CD).
struct Written {
    const char* file;
    const char* qt;             // the Qt writer's format; nullptr when Qt does not write it
    QStringList convert;        // convert's arguments between the input and the output
    const char* convert_out;    // the output's coder prefix for convert ("PCX"); nullptr when written here
    bool lossy = false;
};

inline const std::vector<Written>& readable_formats() {
    static const std::vector<Written> all{
        {"a.bmp", "BMP", {}, nullptr},
        {"a.png", "PNG", {}, nullptr},
        {"a.jpg", "JPEG", {}, nullptr, true},
        {"a.jfif", "JPEG", {}, nullptr, true},
        {"a.ico", "ICO", {}, nullptr},
        {"a.tif", "TIFF", {}, nullptr},
        {"a.gif", nullptr, {}, "GIF"},
        {"plain.tga", nullptr, {"-compress", "None"}, "TGA"},
        {"packed.tga", nullptr, {"-compress", "RLE"}, "TGA"},
        {"a.pcx", nullptr, {}, "PCX"},
        {"a.dcx", nullptr, {}, "DCX"},
        {"a.pcd", nullptr, {}, "PCD", true},
        {"a.pct", nullptr, {}, "PICT"},
        {"jpeg.pct", nullptr, {"-compress", "JPEG"}, "PICT", true},  // its picture read by the JPEG coder
        {"mac.pic", nullptr, {}, "PICT"},
        {"a.ras", nullptr, {}, "SUN"},
        {"a.psd", nullptr, {}, "PSD"},
        {"a.wmf", nullptr, {}, nullptr},
        {"a.wpg", nullptr, {}, nullptr},
    };
    return all;
}

inline const Written& format_named(const char* file) {
    const auto& all = readable_formats();
    return *std::find_if(all.begin(), all.end(), [&](const Written& w) { return QByteArray(w.file) == file; });
}

// A placeable Windows metafile of `width` x `height` pixels (at 72 to the inch) drawing `records`,
// each its function's number and its words, after the window's origin and extent.
inline QByteArray metafile_of(int width, int height, std::vector<std::vector<int>> records) {
    QByteArray out;
    const auto u16 = [&](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto u32 = [&](quint32 v) { u16(int(v & 0xFFFF)), u16(int(v >> 16)); };
    u32(0x9AC6CDD7);
    u16(0), u16(0), u16(0), u16(width), u16(height), u16(72), u32(0);
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
    u16(sum);
    records.insert(records.begin(), {{0x020B, 0, 0}, {0x020C, height, width}});  // window origin and extent
    records.push_back({0x0000});                                                   // the end
    int words = 9, longest = 0, objects = 0;
    for (const auto& r : records) {
        words += 2 + int(r.size()), longest = std::max(longest, 2 + int(r.size()));
        if (r[0] == 0x02FA || r[0] == 0x02FC || r[0] == 0x02FB) ++objects;
    }
    u16(1), u16(9), u16(0x0300), u32(quint32(words)), u16(objects), u32(quint32(longest)), u16(0);
    for (const auto& r : records) {
        u32(quint32(2 + r.size()));
        for (int v : r) u16(v);
    }
    return out;
}

// The records making a pen that draws nothing (object 0) and a solid brush of `colour` (object 1),
// both selected.
inline std::vector<std::vector<int>> no_pen_and_brush(QRgb colour) {
    return {{0x02FA, 5, 0, 0, 0, 0}, {0x012D, 0}, {0x02FC, 0, qRed(colour) | qGreen(colour) << 8, qBlue(colour), 0}, {0x012D, 1}};
}

// A placeable Windows metafile of `width` x `height` pixels (at 72 to the inch) filled with `colour`
// by `rectangles` rectangles over the whole picture, drawn with a solid brush and no pen.
inline QByteArray metafile(int width, int height, QRgb colour, int rectangles = 1) {
    std::vector<std::vector<int>> records = no_pen_and_brush(colour);
    for (int i = 0; i < rectangles; ++i) records.push_back({0x041B, height, width, 0, 0});
    return metafile_of(width, height, records);
}

// The bytes of `text` as a metafile's words, padded with a zero byte to an even length.
inline std::vector<int> words_of(const QByteArray& text) {
    std::vector<int> words;
    for (qsizetype i = 0; i < text.size(); i += 2)
        words.push_back(quint8(text[i]) | (i + 1 < text.size() ? quint8(text[i + 1]) << 8 : 0));
    return words;
}

// The place of the white box of text_metafile, and where its text starts (the top left of the
// text's cell).
inline constexpr int kTextBoxLeft = 10, kTextBoxTop = 10, kTextBoxRight = 190, kTextBoxBottom = 90;
inline constexpr int kTextLeft = 20, kTextTop = 25;

// A placeable metafile of 200 x 100 pixels in `ground` holding a white box, and in it `text` drawn
// in black with DejaVu Sans (a face the machine's font configuration knows) at 40 pixels.
inline QByteArray text_metafile(QRgb ground, const QByteArray& text = "ABCD") {
    std::vector<std::vector<int>> records = no_pen_and_brush(ground);
    records.push_back({0x041B, 100, 200, 0, 0});
    records.push_back({0x02FC, 0, 0xFFFF, 0xFF, 0});  // a white brush (object 2)
    records.push_back({0x012D, 2});
    records.push_back({0x041B, kTextBoxBottom, kTextBoxRight, kTextBoxTop, kTextBoxLeft});
    // The font (object 3): 40 pixels high, normal weight, its face's name closed by a zero.
    std::vector<int> font{-40, 0, 0, 0, 400, 0, 0, 0, 0};
    const std::vector<int> face = words_of(QByteArray("DejaVu Sans", 12));
    font.insert(font.begin(), 0x02FB);
    font.insert(font.end(), face.begin(), face.end());
    records.push_back(font);
    records.push_back({0x012D, 3});
    records.push_back({0x0209, 0, 0});  // black text
    records.push_back({0x0102, 1});     // on a transparent ground
    std::vector<int> out{0x0521, int(text.size())};
    const std::vector<int> letters = words_of(text);
    out.insert(out.end(), letters.begin(), letters.end());
    out.push_back(kTextTop), out.push_back(kTextLeft);
    records.push_back(out);
    return metafile_of(200, 100, records);
}

// A WordPerfect graphic (version 1) of `width` x `height` pixels in `colour`: one 8-bit bitmap of
// colour 0, its rows written as runs of literal bytes.
inline QByteArray wordperfect_graphic(int width, int height, QRgb colour) {
    QByteArray out("\xFFWPC", 4);
    const auto u16 = [](QByteArray& to, int v) { to.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    u16(out, 16), u16(out, 0);                                         // where the records start
    out.append("\x01\x16\x01\x00", 4), u16(out, 0), u16(out, 0);       // a WPG 1.0 graphic, not encrypted
    const auto record = [&](char kind, const QByteArray& data) {
        out.append(kind);
        if (data.size() < 0xFF) out.append(char(data.size()));
        else out.append('\xFF'), u16(out, int(data.size()));
        out += data;
    };
    QByteArray start("\x01\x00", 2);
    u16(start, width * 60), u16(start, height * 60);
    record(0x0F, start);
    QByteArray colours;
    u16(colours, 0), u16(colours, 1);
    colours.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    record(0x0E, colours);
    QByteArray bitmap;
    for (int v : {width, height, 8, 75, 75}) u16(bitmap, v);
    for (int y = 0; y < height; ++y) bitmap.append(char(width)).append(QByteArray(width, '\0'));
    record(0x0B, bitmap);
    record(0x10, {});
    return out;
}

// Writes the format's file of `width` x `height` in `colour` as `path`; false when it could not be.
// A Photo CD picture is written at the format's own size, 768 x 512.
inline bool write_picture(const Written& w, const QString& path, QRgb colour, int width = 20, int height = 20) {
    if (w.convert_out && QByteArray(w.convert_out) == "PCD") width = 768, height = 512;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    if (w.qt) return image.save(path, w.qt);
    if (!w.convert_out) {
        const bool wmf = path.endsWith(".wmf");
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(wmf ? metafile(width, height, colour) : wordperfect_graphic(width, height, colour)) > 0;
    }
    const QString png = path + ".png";
    if (!image.save(png, "PNG")) return false;
    const int code = QProcess::execute("convert", QStringList{png} + w.convert + QStringList{QString(w.convert_out) + ":" + path});
    QFile::remove(png);
    return code == 0;
}

// Whether `seen` is `wanted`, within `tolerance` in each channel.
inline bool near(QRgb seen, QRgb wanted, int tolerance) {
    return std::abs(qRed(seen) - qRed(wanted)) <= tolerance && std::abs(qGreen(seen) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(seen) - qBlue(wanted)) <= tolerance;
}

}  // namespace picture_formats_test
