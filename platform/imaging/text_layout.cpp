#include "platform/imaging/text_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/gui/font.h"
#include "platform/host/codepage.h"
#include "platform/imaging/rotated_text.h"

namespace platform {

namespace {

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
// of the style's colours. Hinted fully, the face's advances are those of its letters as fitted to
// the pixels: with the default (vertical) hinting, letters fitted narrower than the face's
// unfitted advances stand apart in the middle of words.
QFont unsmoothed(const FontBytes& font) {
    QFont f = qfont_from_bytes(font);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

template <class T>
void append_bytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The fields of fixed size first, the font record's length before it, the text last: no two
// layouts share a key. (Written as bytes: printing the numbers cost more than the look-up.)
// Written over `key`, whose storage is kept from one look-up to the next.
void key_of(std::string& key, const FontBytes& font, const std::string& text, QSizeF size, int align) {
    key.clear();
    append_bytes(key, size.width());
    append_bytes(key, size.height());
    append_bytes(key, align);
    append_bytes(key, font.size());
    key.append(font.begin(), font.end());
    key += text;
}

struct Kept;
using KeptEntry = std::pair<const std::string, Kept>;

struct Kept {
    TextLayout layout;
    std::uint64_t used = 0;     // when it was last asked for
    KeptEntry* next = nullptr;  // the layout asked for right after it the last time
};

// A page asks for its texts' layouts in the same order at every repaint, so the layout asked for
// after the last one is tried first: its key is compared without going through the table.
struct LayoutCache {
    std::unordered_map<std::string, Kept> by_key;
    std::uint64_t clock = 0;
    KeptEntry* last = nullptr;  // the layout asked for last
    std::string key;            // the key of the look-up under way
    std::string cut;            // the text of the look-up under way, when it is cut for display
};

LayoutCache& layout_cache() {
    static LayoutCache c;
    return c;
}

// Makes room for more layouts: the least recently used quarter goes, in one pass over the
// table, so that a page of more texts than are kept costs one pass per quarter of them rather
// than one per text. Links to the layouts that go are undone first.
void drop_least_recently_used(LayoutCache& c) {
    std::vector<std::uint64_t> used;
    used.reserve(c.by_key.size());
    for (const KeptEntry& e : c.by_key) used.push_back(e.second.used);
    const auto cut = used.begin() + std::ptrdiff_t(used.size() / 4);
    std::nth_element(used.begin(), cut, used.end());
    const std::uint64_t oldest_kept = *cut;
    for (KeptEntry& e : c.by_key)
        if (e.second.next && e.second.next->second.used < oldest_kept) e.second.next = nullptr;
    if (c.last && c.last->second.used < oldest_kept) c.last = nullptr;
    std::erase_if(c.by_key, [&](const KeptEntry& e) { return e.second.used < oldest_kept; });
}

KeptEntry& find_or_make(LayoutCache& c, const FontBytes& font, const std::string& text, QSizeF size, int align) {
    if (c.last && c.last->second.next && c.last->second.next->first == c.key) return *c.last->second.next;
    if (const auto found = c.by_key.find(c.key); found != c.by_key.end()) return *found;
    if (c.by_key.size() >= kKeptTextLayouts) drop_least_recently_used(c);
    return *c.by_key.emplace(c.key, Kept{TextLayout(font, text, size, align)}).first;
}

// Whether some line of `text` is longer than kShownLineChars or there are more than kShownLines.
bool beyond_shown_lines(std::string_view text) {
    std::size_t lines = 0;
    for (std::size_t start = 0;; ++lines) {
        if (lines == kShownLines) return true;
        const std::size_t end = text.find('\n', start);
        if (std::min(end, text.size()) - start > kShownLineChars) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

}  // namespace

const std::string& shown_text(const std::string& text, std::string& cut) {
    if (text.size() <= kShownLineChars) return text;
    if (text.size() <= kShownTextChars && !beyond_shown_lines(text)) return text;
    cut.clear();
    std::size_t start = 0;
    for (std::size_t lines = 0; lines < kShownLines && cut.size() < kShownTextChars; ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (lines > 0) cut += '\n';
        cut.append(text, start, std::min({end - start, kShownLineChars, kShownTextChars - cut.size()}));
        if (end == text.size()) break;
        start = end + 1;
    }
    return cut;
}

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

TextLayout& text_layout(const FontBytes& font, const std::string& whole_text, QSizeF size, int align) {
    LayoutCache& c = layout_cache();
    // A layout depends only on what is laid out: the cut text is its key as well.
    const std::string& text = shown_text(whole_text, c.cut);
    key_of(c.key, font, text, size, align);
    KeptEntry& found = find_or_make(c, font, text, size, align);
    found.second.used = ++c.clock;
    if (c.last) c.last->second.next = &found;
    c.last = &found;
    return found.second.layout;
}

void text_layout_Clear() {
    LayoutCache& c = layout_cache();
    c.last = nullptr;
    c.by_key.clear();
}

}  // namespace platform
