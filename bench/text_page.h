#pragma once
// The generated page of simple texts: `count` texts of mixed fonts (faces, sizes, weights,
// italics), styles, alignments and angles, with links, on a plain background of 800 x 600, and
// the bare QPainter paint of the same texts.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <cstring>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/gui/font.h"

namespace bench {

struct BenchText {
    pagedb::TestoSem text;
    int style, align, angle, points, weight;
    bool italic;
    const char* face;
};

inline std::vector<BenchText> bench_texts(int count) {
    static const char* const kFaces[] = {"Times New Roman", "Arial", "Courier New", "Verdana"};
    static const int kStyles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15};
    static const int kAngles[] = {0, 0, 0, 15, -30, 90, 0, 45};
    std::vector<BenchText> out;
    for (int i = 0; i < count; ++i) {
        BenchText s{{}, kStyles[i % 13], (i % 3) * 16, kAngles[i % 8], 10 + (i % 5) * 4, i % 2 ? 700 : 400, i % 7 == 0,
                   kFaces[i % 4]};
        pagedb::Font font{std::string(60, '\0')};
        const int height = -(s.points * 96 + 36) / 72, weight = s.weight;
        std::memcpy(font.bytes.data(), &height, 4);
        std::memcpy(font.bytes.data() + 16, &weight, 4);
        font.bytes[20] = s.italic ? 1 : 0;
        std::memcpy(font.bytes.data() + 28, s.face, std::strlen(s.face));
        const int x = (i * 37) % 680, y = (i * 53) % 560;
        s.text = {"statico", "<pag.successiva>", "0", "Testo " + std::to_string(i), {x, y, x + 120, y + 40},
                  std::to_string(s.style) + " " + std::to_string(s.align) + " 2 2 8421504 16777215 " + std::to_string(s.angle),
                  font, int((i * 2654435761u) & 0xFFFFFF)};
        out.push_back(std::move(s));
    }
    return out;
}

// The page's background colour (a Windows colour: blue, green, red from the high byte down).
constexpr int kTextPageBackground = 16777214;

inline std::string text_page_text(const std::vector<BenchText>& items) {
    std::vector<pagedb::TestoSem> texts;
    for (const BenchText& s : items) texts.push_back(s.text);
    pagedb::Database& db = pagedb::database_pagina();
    db.clear();
    db.add_end(pagedb::Term::compound(
        "sfondo", {pagedb::Term::list({pagedb::to_term(pagedb::Colore{kTextPageBackground, {0, 0, 800, 600}})}), pagedb::Term::list({})}));
    db.add_end(pagedb::list_fact("testo_semplice", texts));
    std::string text = pagedb::database_to_text(db);
    db.clear();
    return text;
}

// The share of differing cells (of the bare paint's painted cells) past which a page of one long
// text did not paint the texts of the bare paint: the page draws the same texts in the same fonts,
// placing the letters of a long line a pixel or two from where the bare paint does.
constexpr double kMostTextDiffering = 0.25;

// A Windows colour (red in the low byte) as Qt's.
inline QColor text_colour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// One text of the bare paint, prepared once: its font (the page's font record, unsmoothed as
// the page draws it), its laid-out line and the outline of its letters.
struct BareText {
    QFont font;
    QStaticText line;
    QPointF at;  // where the line starts, from the rectangle's centre
    QRectF box;  // the rectangle about its centre
    QPointF centre;
    QPainterPath outline;
};

// The shadow and highlight colours and depths of every text's style string.
inline const QColor kShadow = text_colour(8421504), kHighlight = text_colour(16777215);
constexpr int kDepth = 2;

// The edge width of the inset and raised styles (1 to 4 and 8 to 11); 0 for the others.
inline int edge_width(int style) {
    switch (style) {
    case 1: case 3: case 8: case 10: return 1;
    case 2: case 4: return 2;
    case 9: case 11: return 3;
    default: return 0;
    }
}
inline bool inset(int style) { return style == 1 || style == 2 || style == 8 || style == 9; }

// The bare paint: the same texts in the same fonts, rectangles, alignments and angles, each drawn
// in the layers of its style (edges, shadow, block shadow, outline, mask), straight with QPainter
// from fonts, lines and outlines prepared beforehand, as the page keeps its laid-out texts.
class BareTextPaint {
public:
    explicit BareTextPaint(const std::vector<BenchText>& items, QSize size = QSize(800, 600))
        : items_(items), target_(size, QImage::Format_RGB32) {
        for (const BenchText& t : items) texts_.push_back(prepare(t));
        target_.fill(text_colour(kTextPageBackground));
    }
    const QImage& image() const { return target_; }
    // The picture of the page's background colour again, as before the first paint.
    void erase() { target_.fill(text_colour(kTextPageBackground)); }

    void paint() {
        QPainter p(&target_);
        for (std::size_t i = 0; i < items_.size(); ++i) paint_text(p, items_[i], texts_[i]);
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }

private:
    static BareText prepare(const BenchText& item) {
        const pagedb::TestoSem& t = item.text;
        BareText b;
        b.font = platform::qfont_from_bytes(platform::FontBytes(t.font.bytes.begin(), t.font.bytes.end()));
        b.font.setStyleStrategy(QFont::NoAntialias);
        const QRectF r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
        b.centre = r.center();
        b.box = QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        b.line = QStaticText(QString::fromStdString(t.text));
        b.line.setTextFormat(Qt::PlainText);
        b.line.prepare(QTransform(), b.font);
        const qreal width = b.line.size().width();
        b.at = QPointF(item.align == 32 ? b.box.right() - width
                       : item.align == 16 ? b.box.left() + (b.box.width() - width) / 2
                                          : b.box.left(),
                       b.box.top());
        if (item.style == 7)
            b.outline.addText(b.at + QPointF(0, QFontMetricsF(b.font).ascent()), b.font, QString::fromStdString(t.text));
        return b;
    }

    static void layer(QPainter& p, const BareText& b, QPointF offset) { p.drawStaticText(b.at + offset, b.line); }

    static void paint_text(QPainter& p, const BenchText& item, const BareText& b) {
        p.save();
        p.setFont(b.font);
        p.translate(b.centre);
        if (item.angle) p.rotate(-item.angle);
        if (const int d = edge_width(item.style)) {
            p.setPen(inset(item.style) ? kShadow : kHighlight);
            layer(p, b, QPointF(-d, -d));
            p.setPen(inset(item.style) ? kHighlight : kShadow);
            layer(p, b, QPointF(d, d));
        }
        p.setPen(kShadow);
        if (item.style == 5) layer(p, b, QPointF(kDepth, kDepth));
        if (item.style == 6)
            for (int k = kDepth; k >= 1; --k) layer(p, b, QPointF(k, k));
        const QColor colour = text_colour(item.text.color);
        if (item.style == 15) p.fillRect(b.box, colour);
        p.setPen(item.style == 15 ? kHighlight : colour);
        if (item.style == 7) p.strokePath(b.outline, QPen(colour, 1));
        else layer(p, b, QPointF(0, 0));
        p.restore();
    }

    const std::vector<BenchText>& items_;
    std::vector<BareText> texts_;
    QImage target_;
};

}  // namespace bench
