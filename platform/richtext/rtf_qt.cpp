/*
 * Converts rich-text documents to the contents of a QTextDocument and back. On the way in,
 * fill_text_document turns each paragraph into a block and each span into inserted text, an object
 * character or an image, with small caches for formats and pictures. What Qt's formats cannot
 * express, such as table indexes, picture kinds and sizes in twips, travels along as user
 * properties and resources. On the way out, document_of walks blocks and fragments and reads those
 * properties again, trusting an index just when it still matches what the text shows. The two
 * directions must therefore change together.
 */
#include "platform/richtext/rtf_qt.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gui/faces.h"
#include "platform/imaging/picture_file.h"

namespace platform::rtf {

namespace {

// An inch is 1440 twips, and 1440 / 96 = 15: an indent of 720 twips becomes 48 pixels.
constexpr double kTwipsPerPixel = 15.0;  // at 96 pixels per inch

// Red is the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue; rgb packs the bytes in
// the same order.
QColor qcolour(Rgb c) { return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }
Rgb rgb(const QColor& c) { return Rgb(c.red()) | Rgb(c.green()) << 8 | Rgb(c.blue()) << 16; }

// The font's own name first (it is what the document keeps), then the face it is drawn with.
QStringList families_of(const Font& font) {
    const QString name = QString::fromStdString(font.name);
    return {name, shown_face(name, 0)};
}

// Makes the Qt format of a text span. The table indexes are stored beside the visible font and
// colour, so that TableBuilder can give back the same entry even where a table holds equal entries
// twice. A font index outside the table sets no family, which leaves the document's default font
// in force. The hidden flag is not handled here but in insert_span.
QTextCharFormat char_format(const CharFormat& f, const Document& doc) {
    QTextCharFormat q;
    if (f.font >= 0 && f.font < int(doc.fonts.size())) {
        q.setFontFamilies(families_of(doc.fonts[f.font]));
        q.setProperty(kFontIndex, f.font);
    }
    q.setFontPointSize(f.size / 2.0);
    if (f.bold) q.setFontWeight(QFont::Bold);
    if (f.italic) q.setFontItalic(true);
    if (f.underline) q.setFontUnderline(true);
    if (f.colour != 0) {
        q.setProperty(kColourIndex, f.colour);
        // An index whose entry is missing or automatic sets no foreground, but stays in
        // kColourIndex so that it survives a save.
        if (f.colour < int(doc.colours.size()) && doc.colours[f.colour]) q.setForeground(qcolour(*doc.colours[f.colour]));
    }
    if (f.link) q.setProperty(kLinkPhrase, true);
    return q;
}

QTextBlockFormat block_format(const Paragraph& p) {
    QTextBlockFormat q;
    // Indexed by Align, so the order must follow that enum: left, centre, right, justify.
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    q.setAlignment(kAlign[int(p.format.align)]);
    q.setLeftMargin(p.format.left_indent / kTwipsPerPixel);
    q.setRightMargin(p.format.right_indent / kTwipsPerPixel);
    q.setTextIndent(p.format.first_indent / kTwipsPerPixel);
    q.setTopMargin(p.format.space_before / kTwipsPerPixel);
    q.setBottomMargin(p.format.space_after / kTwipsPerPixel);
    if (p.page_break_before) q.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return q;
}

// The extension of a file holding a picture of kind `kind`.
QString extension_of(Picture::Kind kind) {
    switch (kind) {
    case Picture::Kind::png: return QStringLiteral("png");
    case Picture::Kind::jpeg: return QStringLiteral("jpg");
    case Picture::Kind::dib: return QStringLiteral("bmp");
    case Picture::Kind::wmf: return QStringLiteral("wmf");
    case Picture::Kind::emf: return QStringLiteral("emf");
    }
    return {};
}

// A device-independent bitmap as a BMP file, which QImage reads: the file header in front.
QByteArray bmp_file(const std::string& dib) {
    // The fixed fields read below end at byte 35, so 40 bytes, the size of the common bitmap
    // header, keep those reads in range.
    if (dib.size() < 40) return {};
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(dib[at + i]);
        return v;
    };
    const std::uint32_t header = u32(0);
    const int bits = static_cast<unsigned char>(dib[14]) | static_cast<unsigned char>(dib[15]) << 8;
    std::uint32_t colours = u32(32);
    // A count of zero means a full palette at these depths: 8 bits give 256 entries, 1 bit gives
    // 2.
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    // With a 40-byte header, compression 3 (bit fields) puts three 4-byte colour masks between
    // header and palette. Larger headers hold the masks themselves.
    const std::uint32_t masks = header == 40 && u32(16) == 3 ? 12 : 0;
    // Where the pixels start, counted from the start of the file. A 40-byte header with 8 bits and
    // a full palette gives 14 + 40 + 0 + 256 * 4 = 1078. The sum is made in 64 bits so that a huge
    // colour count cannot wrap round and pass the check below.
    const std::uint64_t offset = 14 + std::uint64_t(header) + masks + std::uint64_t(colours) * 4;
    if (offset > dib.size() + 14) return {};
    QByteArray file("BM", 2);
    const auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file += char(v >> (8 * i) & 0xFF);
    };
    // After the two letters come the file size, a reserved zero and the pixel offset, four bytes
    // each, lowest first: 2 + 3 * 4 = 14 bytes.
    put(std::uint32_t(14 + dib.size()));
    put(0);
    put(std::uint32_t(offset));
    file += QByteArray(dib.data(), qsizetype(dib.size()));
    return file;
}

QTextImageFormat image_format(const Picture& p, const QString& name, const QTextCharFormat& base) {
    QTextImageFormat q;
    // The span's character format goes in first, so a picture keeps its font, colour and link
    // properties through editing and saving.
    q.merge(base);
    q.setName(name);
    q.setProperty(kPictureKind, int(p.kind));
    // Kept as six raw numbers in the order picture_of reads them. Recovering them from the pixel
    // width and height set below would mix goal size and scale.
    q.setProperty(kPictureSizes, QVariant::fromValue(QList<int>{p.width, p.height, p.goal_width, p.goal_height, p.scale_x, p.scale_y}));
    // The shown size is set when both goals are given: 1440 twips at 50 percent is 96 pixels * 0.5
    // = 48. Otherwise Qt takes the size of the picture itself.
    if (p.goal_width > 0 && p.goal_height > 0) {
        q.setWidth(p.goal_width / kTwipsPerPixel * p.scale_x / 100.0);
        q.setHeight(p.goal_height / kTwipsPerPixel * p.scale_y / 100.0);
    }
    return q;
}

// The resource that holds a picture's bytes as the document holds them, beside the decoded
// picture registered under the picture's own name.
QUrl bytes_url(const QString& name) { return QUrl(QStringLiteral("rtfbytes:") + name); }

// The pictures of a document being filled. Documents repeat small pictures (bullets, icons), so
// each distinct picture (same kind and bytes) is decoded and registered once, under one name
// that all its places share: under that name the decoded pixmap, which Qt's layout measures
// and draws without decoding again, and under its bytes name the bytes, which the writer
// writes. A picture Qt cannot decode gets Qt's own stand-in, which Qt would load every time.
// The image format made last is kept for the next place of the same picture in the same format.
class Pictures {
public:
    explicit Pictures(QTextDocument& target) : target_(target) {}

    QTextImageFormat format(const Picture& p, const CharFormat& f, const QTextCharFormat& base) {
        // Refers to the string inside names_; elements of an unordered_map stay where they are
        // when it grows.
        const QString& picture = name(p);
        const Sizes sizes{p.width, p.height, p.goal_width, p.goal_height, p.scale_x, p.scale_y};
        if (!last_ || last_->name != picture || last_->format != f || last_->sizes != sizes)
            last_ = Made{picture, f, sizes, image_format(p, picture, base)};
        return last_->made;
    }

private:
    struct Key {
        Picture::Kind kind;
        std::string_view bytes;  // the filled document's own, which outlives the filling
        bool operator==(const Key&) const = default;
    };
    using Sizes = std::array<int, 6>;
    struct Made {
        QString name;
        CharFormat format;
        Sizes sizes;
        QTextImageFormat made;
    };
    struct Hash {
        // Kind and bytes are compared in full after the hash, so two keys that collide here cost
        // time but are not confused.
        std::size_t operator()(const Key& k) const { return std::hash<std::string_view>{}(k.bytes) ^ std::size_t(k.kind); }
    };

    const QString& name(const Picture& p) {
        // One lookup both finds and reserves the entry. A new entry starts with an empty name,
        // which add replaces after registering the picture.
        auto [at, added] = names_.try_emplace(Key{p.kind, p.data});
        if (added) at->second = add(p);
        return at->second;
    }

    QString add(const Picture& p) {
        // Shared by all documents, so a name is not used again when another document is filled.
        static int serial = 0;
        const QString name = QStringLiteral("rtfpict:%1").arg(++serial);
        // The bytes to be saved are the document's own, even for a bitmap that gets a file header
        // for decoding.
        const QByteArray held(p.data.data(), qsizetype(p.data.size()));
        QPixmap decoded = QPixmap::fromImage(
            decode_picture(p.kind == Picture::Kind::dib ? bmp_file(p.data) : held, extension_of(p.kind)));
        if (decoded.isNull()) decoded.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        target_.addResource(QTextDocument::ImageResource, QUrl(name), decoded);
        target_.addResource(QTextDocument::UserResource, bytes_url(name), held);
        return name;
    }

    QTextDocument& target_;
    std::unordered_map<Key, QString, Hash> names_;
    std::optional<Made> last_;
};

// The Qt formats of the character formats met last while a document is filled: a paragraph of
// many runs switches among a few formats, each made once.
class CharFormats {
public:
    explicit CharFormats(const Document& doc) : doc_(doc) {}
    // Returns a copy, so a caller may change its format, as insert_span does for hidden text,
    // without touching the one kept here.
    QTextCharFormat operator()(const CharFormat& f) {
        for (const auto& [kept, q] : made_)
            if (kept == f) return q;
        // A full list is emptied as a whole; formats still in use are simply made again. This
        // keeps the linear search above at 16 comparisons or fewer.
        if (made_.size() == kMost) made_.clear();
        made_.emplace_back(f, char_format(f, doc_));
        return made_.back().second;
    }

private:
    static constexpr std::size_t kMost = 16;
    const Document& doc_;
    std::vector<std::pair<CharFormat, QTextCharFormat>> made_;
};

void insert_span(QTextCursor& c, const Span& s, CharFormats& formats, Pictures& pictures) {
    if (s.picture) {
        c.insertImage(pictures.format(*s.picture, s.format, formats(s.format)));
    } else if (s.format.hidden) {
        QTextCharFormat q = formats(s.format);
        // The object type and text are set on this copy of the span's format. The whole code
        // becomes one character in the text, so it is moved or deleted as a unit, and hidden_text
        // finds it again by the object type.
        q.setObjectType(kHiddenObject);
        q.setProperty(kHiddenText, QString::fromStdString(s.text));
        c.insertText(QString(QChar::ObjectReplacementCharacter), q);
    } else {
        c.insertText(QString::fromStdString(s.text), formats(s.format));
    }
}

// Builds the tables of the written document as the text uses them.
class TableBuilder {
public:
    explicit TableBuilder(Document& doc) : doc_(doc) {}

    // Finds or adds the font table entry for a format. Text without a family of its own gives -1,
    // the default font.
    int font(const QTextCharFormat& q) {
        if (!q.hasProperty(QTextFormat::FontFamilies)) return -1;
        const QStringList families = q.fontFamilies().toStringList();
        const std::string name = families.isEmpty() ? std::string() : families.front().toStdString();
        // The index counts just while its entry still has the shown name. If text read with entry
        // 2 has since been given another family, the old index is still on it, and the name
        // decides instead.
        const int kept = q.intProperty(kFontIndex);
        if (q.hasProperty(kFontIndex) && kept >= 0 && kept < int(doc_.fonts.size()) && doc_.fonts[kept].name == name)
            return kept;
        for (std::size_t i = 0; i < doc_.fonts.size(); ++i)
            if (doc_.fonts[i].name == name) return int(i);
        doc_.fonts.push_back(Font{name, "nil", 0});
        return int(doc_.fonts.size()) - 1;
    }

    // Finds or adds the colour table entry for a format, preferring the index the text was read
    // with.
    int colour(const QTextCharFormat& q) {
        const bool coloured = q.hasProperty(QTextFormat::ForegroundBrush);
        if (q.hasProperty(kColourIndex)) {
            const int kept = q.intProperty(kColourIndex);
            const bool has_entry = kept < int(doc_.colours.size()) && doc_.colours[kept];
            // The kept index holds when it still says what is shown: text without a foreground
            // needs an entry that is missing or automatic, and coloured text needs an entry of
            // exactly that colour. Otherwise the colour was changed after reading.
            if (!coloured ? !has_entry : has_entry && *doc_.colours[kept] == rgb(q.foreground().color())) return kept;
        }
        if (!coloured) return 0;
        const Rgb wanted = rgb(q.foreground().color());
        // The search starts at 1, because index 0 stands for the automatic colour in CharFormat
        // and could not name a real one.
        for (std::size_t i = 1; i < doc_.colours.size(); ++i)
            if (doc_.colours[i] == wanted) return int(i);
        // An empty table first gets the automatic entry, so that the new colour lands at 1 and not
        // at 0.
        if (doc_.colours.empty()) doc_.colours.push_back(std::nullopt);
        doc_.colours.push_back(wanted);
        return int(doc_.colours.size()) - 1;
    }

    CharFormat format(const QTextCharFormat& q) {
        CharFormat f;
        f.font = font(q);
        // Points back to half points: 11.5 gives 23. Without a size the default of 24 stays, the
        // 12 points that fill_text_document sets as the base.
        if (q.hasProperty(QTextFormat::FontPointSize)) f.size = int(std::lround(q.fontPointSize() * 2));
        f.bold = q.fontWeight() >= QFont::Bold;
        f.italic = q.fontItalic();
        f.underline = q.fontUnderline();
        f.colour = colour(q);
        f.link = is_link_phrase(q);
        return f;
    }

private:
    Document& doc_;
};

// Rounding undoes the division on the way in: 100 twips become 6.667 pixels, and those become 100
// again.
int twips(qreal pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

Paragraph paragraph_of(const QTextBlock& block) {
    const QTextBlockFormat q = block.blockFormat();
    Paragraph p;
    const Qt::Alignment a = q.alignment() & Qt::AlignHorizontal_Mask;
    p.format.align = a & Qt::AlignHCenter ? Align::centre
                     : a & Qt::AlignRight ? Align::right
                     : a & Qt::AlignJustify ? Align::justify
                                            : Align::left;
    p.format.left_indent = twips(q.leftMargin());
    p.format.right_indent = twips(q.rightMargin());
    p.format.first_indent = twips(q.textIndent());
    p.format.space_before = twips(q.topMargin());
    p.format.space_after = twips(q.bottomMargin());
    p.page_break_before = q.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    return p;
}

Picture picture_of(const QTextImageFormat& q, const QTextDocument& source) {
    Picture p;
    p.kind = Picture::Kind(q.intProperty(kPictureKind));
    const QList<int> sizes = q.property(kPictureSizes).value<QList<int>>();
    // image_format writes six numbers; any other count means the image was not made there, and the
    // defaults stay.
    if (sizes.size() == 6) {
        p.width = sizes[0], p.height = sizes[1], p.goal_width = sizes[2], p.goal_height = sizes[3];
        p.scale_x = sizes[4], p.scale_y = sizes[5];
    }
    const QVariant held = source.resource(QTextDocument::UserResource, bytes_url(q.name()));
    const QVariant shown = source.resource(QTextDocument::ImageResource, QUrl(q.name()));
    QByteArray bytes;
    // The stored bytes win over the decoded picture, so a picture that was just read and saved is
    // not encoded again and does not change.
    if (held.typeId() == QMetaType::QByteArray) {
        bytes = held.toByteArray();
    } else if (shown.canConvert<QImage>()) {
        // A picture put in by the program: kept as PNG.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QImage image = shown.value<QImage>();
        image.save(&buffer, "PNG");
        // Replaces what was read from the properties too, since the bytes are now PNG. Goals of 0
        // mean the picture's own size.
        p = Picture{Picture::Kind::png, {}, image.width(), image.height(), 0, 0, 100, 100};
    }
    p.data.assign(bytes.constData(), std::size_t(bytes.size()));
    return p;
}

void add_fragment(Paragraph& p, const QTextFragment& fragment, TableBuilder& tables, const QTextDocument& source) {
    const QTextCharFormat q = fragment.charFormat();
    CharFormat f = tables.format(q);
    const QString text = fragment.text();
    // Asked before the image and text cases, because a hidden object's visible text is just a
    // placeholder character.
    if (const auto hidden = hidden_text(q)) {
        f.hidden = true;
        // Read from the property directly: is_link_phrase, which set f.link above, answers false
        // for hidden objects.
        f.link = q.boolProperty(kLinkPhrase);
        // Qt joins neighbouring characters of equal format into one fragment, so two equal objects
        // side by side arrive as one fragment of length 2. Each character stands for one object;
        // the picture case below counts the same way.
        for (qsizetype i = 0; i < text.size(); ++i) append_span(p, Span{f, hidden->toStdString(), std::nullopt});
    } else if (q.isImageFormat()) {
        for (qsizetype i = 0; i < text.size(); ++i) append_span(p, Span{f, {}, picture_of(q.toImageFormat(), source)});
    } else {
        append_span(p, Span{f, text.toStdString(), std::nullopt});
    }
}

}  // namespace

Document tables_of(const Document& doc) {
    Document tables;
    tables.fonts = doc.fonts;
    tables.default_font = doc.default_font;
    tables.colours = doc.colours;
    return tables;
}

// The character formats and pictures made here refer into `doc`, which therefore has to stay alive
// and unchanged until the call ends.
void fill_text_document(QTextDocument& target, const Document& doc) {
    target.clear();
    QFont base = target.defaultFont();
    if (doc.default_font >= 0 && doc.default_font < int(doc.fonts.size()))
        base.setFamilies(families_of(doc.fonts[doc.default_font]));
    base.setPointSizeF(12);
    target.setDefaultFont(base);
    // One edit block: the layout sees one change at its end instead of laying a paragraph out
    // again for every run put into it, which made loading quadratic in the runs of a paragraph.
    // The filling is no step the user can undo.
    const bool undo = target.isUndoRedoEnabled();
    target.setUndoRedoEnabled(false);
    QTextCursor c(&target);
    c.beginEditBlock();
    CharFormats formats(doc);
    Pictures pictures(target);
    bool first = true;
    for (const Paragraph& p : doc.paragraphs) {
        // A cleared QTextDocument already has one empty block, which the first paragraph takes
        // over. Inserting a block for it as well would leave an empty paragraph at the top.
        if (first) c.setBlockFormat(block_format(p));
        else c.insertBlock(block_format(p), QTextCharFormat());
        first = false;
        for (const Span& s : p.spans) insert_span(c, s, formats, pictures);
    }
    c.endEditBlock();
    // Undo is put back after the edit block has closed, so the filling itself is not recorded.
    target.setUndoRedoEnabled(undo);
}

// The result starts with the given tables, because the indexes stored in the text refer to them.
// The builder adds to the same tables while the fragments are read, and existing entries keep
// their numbers.
Document document_of(const QTextDocument& source, const Document& tables) {
    Document doc = tables_of(tables);
    TableBuilder builder(doc);
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        Paragraph p = paragraph_of(block);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid()) add_fragment(p, it.fragment(), builder, source);
        doc.paragraphs.push_back(std::move(p));
    }
    return doc;
}

bool is_link_phrase(const QTextFormat& format) {
    // The object type is tested too, since a hidden object can carry the link-phrase property from
    // its span.
    return format.boolProperty(kLinkPhrase) && format.intProperty(QTextFormat::ObjectType) != kHiddenObject;
}

std::optional<QString> hidden_text(const QTextFormat& format) {
    if (format.intProperty(QTextFormat::ObjectType) != kHiddenObject) return std::nullopt;
    return format.stringProperty(kHiddenText);
}

}  // namespace platform::rtf
