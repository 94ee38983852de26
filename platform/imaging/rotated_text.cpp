// Rotated 3-D text on QPainter: the lines are laid out once (and kept) and drawn once per layer of the style.
#include "platform/imaging/rotated_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gui/surface.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/dc_target.h"
#include "platform/imaging/text_layout.h"

namespace platform {

namespace {

void draw_layer(QPainter& p, const std::vector<TextLine>& lines, QPointF offset) {
    for (const TextLine& l : lines) p.drawStaticText(l.at + offset, l.text);
}

// Where the letters of every layer may fall, in the rectangle's own coordinates: the lines reach
// past the rectangle when the text is wider or longer than it, the edges and shadows by their
// offsets, and glyphs a little past their advance (italics, outline strokes).
QRectF drawn_area(const QRectF& box, const std::vector<TextLine>& lines, int reach) {
    QRectF area = box;
    for (const TextLine& l : lines) area |= QRectF(l.at, l.text.size());
    const qreal margin = 8 + reach;
    return area.adjusted(-margin, -margin, margin, margin);
}

// The edge width of the inset and raised styles; 0 for the others.
int edge_width(int style) {
    switch (style) {
    case ts_InsetExtraLight: case ts_InsetLight: case ts_RaisedExtraLight: case ts_RaisedLight: return 1;
    case ts_InsetHeavy: case ts_RaisedHeavy: return 2;
    case ts_InsetExtraHeavy: case ts_RaisedExtraHeavy: return 3;
    default: return 0;
    }
}
bool inset(int style) { return style == ts_InsetLight || style == ts_InsetHeavy || style == ts_InsetExtraLight || style == ts_InsetExtraHeavy; }

void draw_edges(QPainter& p, const std::vector<TextLine>& lines, int style, const QColor& shadow, const QColor& highlight) {
    const int d = edge_width(style);
    const QColor& top_left = inset(style) ? shadow : highlight;
    const QColor& bottom_right = inset(style) ? highlight : shadow;
    p.setPen(top_left);
    draw_layer(p, lines, QPointF(-d, -d));
    p.setPen(bottom_right);
    draw_layer(p, lines, QPointF(d, d));
}

void draw_block_shadow(QPainter& p, const std::vector<TextLine>& lines, int dx, int dy) {
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int k = steps; k >= 1; --k) draw_layer(p, lines, QPointF(qreal(dx) * k / steps, qreal(dy) * k / steps));
}

void draw_outline(QPainter& p, TextLayout& layout) { p.strokePath(layout.outline(), QPen(p.pen().brush(), 1)); }

// The pen that paints the letters: the text colour, or the picture stretched over the box.
QPen letter_pen(const QColor& colour, const BitmapHandle* foreground, const QRectF& box) {
    if (!foreground || !foreground->allocated()) return QPen(colour);
    const QImage& picture = bitmap_image(*foreground);
    QBrush brush(picture);
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / std::max(1, picture.width()), box.height() / std::max(1, picture.height()));
    brush.setTransform(t);
    return QPen(brush, 0);
}

}  // namespace

void L_EfxDrawRotated3dText(Hdc dc, const std::string& text, const Rct& rect, int angle, int flags, int depth_x,
                            int depth_y, Colour colour, Colour shadow, Colour highlight, const FontBytes& font,
                            const BitmapHandle* foreground) {
    const int style = flags & 0x0F;
    const int align = flags & (kTextCentred | kTextRight);
    const QRectF box(-rect.width() / 2.0, -rect.height() / 2.0, rect.width(), rect.height());
    TextLayout& layout = text_layout(font, text, box.size(), align);
    const std::vector<TextLine>& lines = layout.lines();
    QRect touched;
    dc_paint(dc, [&](QPainter& p) {
        p.setFont(layout.font());
        p.translate(rect.left + rect.width() / 2.0, rect.top + rect.height() / 2.0);
        if (angle != 0) p.rotate(-angle / 10.0);
        const QColor shadow_colour = to_qcolor(shadow), highlight_colour = to_qcolor(highlight);
        if (edge_width(style) > 0) draw_edges(p, lines, style, shadow_colour, highlight_colour);
        p.setPen(shadow_colour);
        if (style == ts_Shadow) draw_layer(p, lines, QPointF(depth_x, depth_y));
        if (style == ts_BlockShadow) draw_block_shadow(p, lines, depth_x, depth_y);
        if (style == ts_Mask) p.fillRect(box, to_qcolor(colour));
        p.setPen(letter_pen(style == ts_Mask ? highlight_colour : to_qcolor(colour), foreground, box));
        if (style == ts_Outline) draw_outline(p, layout);
        else draw_layer(p, lines, QPointF(0, 0));
        const int reach = std::max({edge_width(style), std::abs(depth_x), std::abs(depth_y)});
        touched = p.transform().mapRect(drawn_area(box, lines, reach)).toAlignedRect();
    });
    dc_refresh(dc, touched);
}

}  // namespace platform
