/*
 * Converts text between QString and bytes, either as Windows-1252 with a small table for the bytes
 * 0x80 to 0x9F, or as UTF-8 with Qt's converters. The encoding argument picks the route, and the
 * Windows-1252 route is the same code as the direct calls.
 */
#include "platform/host/codepage.h"

#include <array>

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {
namespace {

// Unicode values of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The reverse of the table is a search: U+20AC stands at index 0 and gives 0x80, U+0178 at index
// 31 gives 0x9F.
char to_byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString from_cp1252(std::string_view bytes) {
    // Written in place: names are converted for every file test, thousands in a page build.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // The loop variable is unsigned on purpose: as a signed char, a byte from 0x80 up would be
    // negative and miss the table.
    for (unsigned char b : bytes) *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    return text;
}

std::string to_cp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Works on UTF-16 units, so a character stored as a surrogate pair becomes two '?'.
    for (QChar c : text) bytes.push_back(to_byte(c.unicode()));
    return bytes;
}

QString decoded(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::windows1252) return from_cp1252(bytes);
    // The flag keeps a leading byte order mark as U+FEFF, which Qt's decoder would otherwise drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string encoded(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::windows1252) return to_cp1252(text);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QByteArray(encoder.encode(text)).toStdString();
}

}  // namespace platform
