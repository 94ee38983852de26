#include "platform/gui/font.h"
#include "platform/gui/faces.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>

#include "platform/host/codepage.h"

namespace platform {

namespace {

constexpr int kFaceOffset = 28;
constexpr int kFaceSize = 32;
constexpr int kDefaultPixels = 16;
constexpr std::uint8_t kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30;

std::int32_t read_i32(const FontBytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (at + i < b.size()) v |= std::uint32_t(b[at + i]) << (8 * i);
    return std::int32_t(v);
}

std::uint8_t read_u8(const FontBytes& b, std::size_t at) { return at < b.size() ? b[at] : 0; }

void write_i32(FontBytes& b, std::size_t at, std::int32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// The face and the kind bits of each family of font_Create; other families are "System".
struct Family {
    int family;
    const char* face;
    std::uint8_t kind;
};
constexpr Family kFamilies[] = {
    {ff_Fixed, "Courier New", kFamilyModern},
    {ff_Times, "Times New Roman", kFamilyRoman},
    {ff_Helvetica, "Swiss", kFamilySwiss},
};
constexpr Family kSystemFamily{0, "System", 0};

const Family& family_of(int family) {
    for (const Family& f : kFamilies)
        if (f.family == family) return f;
    return kSystemFamily;
}

// Whether `face` is installed. Asking the font database goes through fontconfig each time, so
// the answer is kept per face name: the program installs no faces while it runs.
bool face_installed(const QString& face) {
    static std::map<QString, bool> known;
    auto it = known.find(face);
    if (it == known.end()) it = known.emplace(face, QFontDatabase::hasFamily(face)).first;
    return it->second;
}

// The faces that stand for the ones pages and dialog templates name: the Liberation faces have the
// metrics of Arial, Times New Roman and Courier New, so a text fills the rectangle its author drew
// for it; the MS Sans Serif family of dialogs is drawn with the Arial stand-in, its nearest face
// (its name must not make it a serif face).
struct StandIn {
    const char* named;
    const char* face;
};
constexpr StandIn kMetricFaces[] = {
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"ms shell dlg 2", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
};

// The first installed face of a kind: the metric-compatible one, else DejaVu.
QString face_of_kind(const QString& face, std::uint8_t pitch_and_family) {
    const int kind = pitch_and_family & 0xF0;
    const QString lower = face.toLower();
    QStringList choices{"Liberation Sans", "DejaVu Sans"};
    if (kind == kFamilyModern || lower.contains("courier") || lower.contains("mono"))
        choices = {"Liberation Mono", "DejaVu Sans Mono"};
    else if (kind == kFamilyRoman || lower.contains("times") || lower.contains("serif"))
        choices = {"Liberation Serif", "DejaVu Serif"};
    for (const QString& choice : choices)
        if (face_installed(choice)) return choice;
    return choices.back();
}

}  // namespace

QString shown_face(const QString& face, std::uint8_t pitch_and_family) {
    const QString lower = face.trimmed().toLower();
    for (const StandIn& s : kMetricFaces)
        if (lower == s.named && face_installed(s.face)) return s.face;
    if (face_installed(face)) return face;
    return face_of_kind(face, pitch_and_family);
}

FontRecord font_record_from_bytes(const FontBytes& b) {
    FontRecord r;
    r.height = read_i32(b, 0);
    r.width = read_i32(b, 4);
    r.escapement = read_i32(b, 8);
    r.orientation = read_i32(b, 12);
    r.weight = read_i32(b, 16);
    r.italic = read_u8(b, 20);
    r.underline = read_u8(b, 21);
    r.strikeout = read_u8(b, 22);
    r.charset = read_u8(b, 23);
    r.out_precision = read_u8(b, 24);
    r.clip_precision = read_u8(b, 25);
    r.quality = read_u8(b, 26);
    r.pitch_and_family = read_u8(b, 27);
    for (std::size_t i = kFaceOffset; i < std::size_t(kFaceOffset + kFaceSize) && i < b.size() && b[i]; ++i)
        r.face.push_back(char(b[i]));
    return r;
}

FontBytes font_record_to_bytes(const FontRecord& r) {
    FontBytes b(kFontRecordSize, 0);
    write_i32(b, 0, r.height);
    write_i32(b, 4, r.width);
    write_i32(b, 8, r.escapement);
    write_i32(b, 12, r.orientation);
    write_i32(b, 16, r.weight);
    const std::uint8_t bytes[] = {r.italic, r.underline, r.strikeout, r.charset,
                                  r.out_precision, r.clip_precision, r.quality, r.pitch_and_family};
    std::copy(std::begin(bytes), std::end(bytes), b.begin() + 20);
    const std::size_t n = std::min<std::size_t>(r.face.size(), kFaceSize - 1);
    std::copy_n(r.face.begin(), n, b.begin() + kFaceOffset);
    return b;
}

FontBytes font_Create(int family, int style, int points) {
    FontRecord r;
    const Family& f = family_of(family);
    r.face = f.face;
    r.pitch_and_family = f.kind;
    return font_SetAttrs(font_record_to_bytes(r), style, points);
}

FontBytes font_SetAttrs(const FontBytes& font, int style, int points) {
    FontRecord r = font_record_from_bytes(font);
    if (points != 0) r.height = -std::int32_t(std::lround(std::abs(points) * double(kScreenDpi) / 72.0));
    r.weight = (style & fs_Bold) ? 700 : 400;
    r.italic = (style & fs_Italic) ? 1 : 0;
    r.underline = (style & fs_Underline) ? 1 : 0;
    return font_record_to_bytes(r);
}

QFont qfont_from_bytes(const FontBytes& bytes) {
    const FontRecord r = font_record_from_bytes(bytes);
    QFont f(shown_face(from_cp1252(r.face), r.pitch_and_family));
    f.setPixelSize(r.height == 0 ? kDefaultPixels : std::abs(r.height));
    if (r.weight > 0) f.setWeight(QFont::Weight(std::clamp(int(r.weight), 1, 1000)));
    f.setItalic(r.italic != 0);
    f.setUnderline(r.underline != 0);
    f.setStrikeOut(r.strikeout != 0);
    return f;
}

FontBytes font_bytes_from_qfont(const QFont& font) {
    FontRecord r;
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : int(std::lround(font.pointSizeF() * kScreenDpi / 72.0));
    r.height = -pixels;
    r.weight = font.weight();
    r.italic = font.italic() ? 1 : 0;
    r.underline = font.underline() ? 1 : 0;
    r.strikeout = font.strikeOut() ? 1 : 0;
    r.face = to_cp1252(font.family());
    return font_record_to_bytes(r);
}

}  // namespace platform
