#include "platform/imaging/text_layout.h"

#include <QFontMetricsF>
#include <list>
#include <unordered_map>

#include "platform/gui/font.h"
#include "platform/host/codepage.h"
#include "platform/imaging/rotated_text.h"

namespace platform {

namespace {

// Enough for the texts of several large pages.
constexpr std::size_t kKeptLayouts = 4096;

std::vector<TextLine> lay_out(const QString& text, const QFont& font, QSizeF size, int align) {
    const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const QFontMetricsF metrics(font);
    std::vector<TextLine> lines;
    qreal y = box.top();
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        QString line = part;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        QStaticText s(line);
        s.setTextFormat(Qt::PlainText);
        s.setPerformanceHint(QStaticText::AggressiveCaching);
        s.prepare(QTransform(), font);
        const qreal width = s.size().width();
        const qreal x = align == kTextRight     ? box.right() - width
                        : align == kTextCentred ? box.left() + (box.width() - width) / 2
                                                : box.left();
        lines.push_back({std::move(s), QPointF(x, y)});
        y += metrics.lineSpacing();
    }
    return lines;
}

// Letters are drawn without smoothing, as the screen fonts of the pages were: every pixel is one
// of the style's colours.
QFont unsmoothed(const FontBytes& font) {
    QFont f = qfont_from_bytes(font);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

template <class T>
void append_bytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The fields of fixed size first, the font record's length before it, the text last: no two
// layouts share a key. (Written as bytes: printing the numbers cost more than the look-up.)
std::string key_of(const FontBytes& font, const std::string& text, QSizeF size, int align) {
    std::string key;
    key.reserve(2 * sizeof(qreal) + sizeof align + sizeof(std::size_t) + font.size() + text.size());
    append_bytes(key, size.width());
    append_bytes(key, size.height());
    append_bytes(key, align);
    append_bytes(key, font.size());
    key.append(font.begin(), font.end());
    key += text;
    return key;
}

struct Kept {
    std::string key;
    TextLayout layout;
};

struct Cache {
    std::list<Kept> kept;  // most recently used first
    std::unordered_map<std::string, std::list<Kept>::iterator> by_key;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

TextLayout::TextLayout(const FontBytes& font, const std::string& text, QSizeF size, int align)
    : font_(unsmoothed(font)), text_(from_cp1252(text)), lines_(lay_out(text_, font_, size, align)) {}

const QPainterPath& TextLayout::outline() {
    if (outline_) return *outline_;
    const qreal ascent = QFontMetricsF(font_).ascent();
    const QStringList parts = text_.split(QLatin1Char('\n'));
    QPainterPath path;
    for (std::size_t i = 0; i < lines_.size(); ++i) path.addText(lines_[i].at + QPointF(0, ascent), font_, parts[int(i)]);
    return outline_.emplace(std::move(path));
}

TextLayout& text_layout(const FontBytes& font, const std::string& text, QSizeF size, int align) {
    Cache& c = cache();
    std::string key = key_of(font, text, size, align);
    if (const auto found = c.by_key.find(key); found != c.by_key.end()) {
        c.kept.splice(c.kept.begin(), c.kept, found->second);
        return found->second->layout;
    }
    if (c.kept.size() >= kKeptLayouts) {
        c.by_key.erase(c.kept.back().key);
        c.kept.pop_back();
    }
    c.kept.push_front(Kept{key, TextLayout(font, text, size, align)});
    c.by_key.emplace(std::move(key), c.kept.begin());
    return c.kept.front().layout;
}

void text_layout_Clear() {
    cache().by_key.clear();
    cache().kept.clear();
}

}  // namespace platform
