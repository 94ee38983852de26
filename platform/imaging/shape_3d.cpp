/*
 * Draws one numbered shape into the image behind a device context. The shape number becomes a
 * QPainterPath fitted to the rectangle, and the layers are that path filled, stroked or used as a
 * clip, so they follow one outline. L_EfxDraw3dShape limits the sizes, builds the path, runs the
 * layer helpers from back to front and then reports the changed area. The helpers share only the
 * painter, and those that set a clip or an opacity restore it before returning.
 */
#include "platform/imaging/shape_3d.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gui/surface.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/dc_target.h"

namespace platform {

namespace {

using Points = std::vector<QPointF>;

// The point at fractions (fx, fy) of `r`.
QPointF at(const QRectF& r, double fx, double fy) { return {r.left() + fx * r.width(), r.top() + fy * r.height()}; }

// Corners are fractions of the rectangle, so one list serves any size: {.75, 0} in a rectangle 200
// wide with its left at 10 lies at x = 160. addPolygon leaves the subpath open; without
// closeSubpath the bevel and border strokes would miss the last edge.
QPainterPath polygon(const QRectF& r, std::initializer_list<std::pair<double, double>> fractions) {
    QPolygonF points;
    for (const auto& [fx, fy] : fractions) points << at(r, fx, fy);
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A regular star of `points` points, or a regular polygon when `inner` is 1.
QPainterPath star(const QRectF& r, int points, double inner, double turn = 0) {
    // Corners go round from the top (angle -90 degrees, y pointing down), odd ones pulled in to
    // `inner`. Five points with inner 0.38 give 10 corners, 36 degrees apart; corner 1 lies at
    // about (0.61, 0.35) of the rectangle. In a rectangle that is not square the star is stretched
    // with it.
    QPolygonF outline;
    const int corners = inner < 1 ? 2 * points : points;
    for (int i = 0; i < corners; ++i) {
        const double radius = (inner < 1 && i % 2 == 1) ? inner : 1.0;
        const double angle = -std::numbers::pi / 2 + turn + 2 * std::numbers::pi * i / corners;
        outline << at(r, 0.5 + 0.5 * radius * std::cos(angle), 0.5 + 0.5 * radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath half_ellipse(const QRectF& r, bool upper) {
    QPainterPath path;
    // The arc belongs to an ellipse twice as high as `r`, of which `r` holds one half. The path
    // has to start where the arc starts, bottom left (180 degrees) or top right (0), or arcTo
    // would add a joining line; the sweep of -180 then runs clockwise and closeSubpath adds the
    // flat side.
    const QRectF whole = upper ? QRectF(r.left(), r.top(), r.width(), 2 * r.height())
                               : QRectF(r.left(), r.top() - r.height(), r.width(), 2 * r.height());
    path.moveTo(upper ? r.bottomLeft() : r.topRight());
    path.arcTo(whole, upper ? 180 : 0, -180);
    path.closeSubpath();
    return path;
}

// Number 2000 has no case of its own and reaches the default with the unknown numbers. A new shape
// needs a case here and an entry in shape3d_numbers.
QPainterPath outline(int shape, const QRectF& r) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const double side = std::min(r.width(), r.height());
    switch (shape) {
    case 2001: path.addRoundedRect(r, side / 5, side / 5); return path;
    case 2002: return polygon(r, {{.2, 0}, {.8, 0}, {1, .2}, {1, .8}, {.8, 1}, {.2, 1}, {0, .8}, {0, .2}});
    case 2003: return polygon(r, {{0, 0}, {.75, 0}, {1, .25}, {1, 1}, {0, 1}});
    case 2100: return polygon(r, {{.25, 0}, {1, 0}, {.75, 1}, {0, 1}});
    case 2101: return polygon(r, {{0, 0}, {.75, 0}, {1, 1}, {.25, 1}});
    case 2102: return polygon(r, {{0, 0}, {1, .25}, {1, 1}, {0, .75}});
    case 2103: return polygon(r, {{0, .25}, {1, 0}, {1, .75}, {0, 1}});
    case 2200: return polygon(r, {{.25, 0}, {.75, 0}, {1, 1}, {0, 1}});
    case 2201: return polygon(r, {{0, 0}, {1, 0}, {.75, 1}, {.25, 1}});
    case 2202: return polygon(r, {{0, 0}, {1, .25}, {1, .75}, {0, 1}});
    case 2203: return polygon(r, {{0, .25}, {1, 0}, {1, 1}, {0, .75}});
    case 2300: return polygon(r, {{.5, 0}, {1, 1}, {0, 1}});
    case 2301: return polygon(r, {{0, 0}, {1, 0}, {.5, 1}});
    case 2302: return polygon(r, {{0, 0}, {1, 1}, {0, 1}});
    case 2303: return polygon(r, {{1, 0}, {1, 1}, {0, 1}});
    case 2304: return polygon(r, {{0, .5}, {1, 0}, {1, 1}});
    case 2305: return polygon(r, {{0, 0}, {1, .5}, {0, 1}});
    case 2400: path.addEllipse(r); return path;
    case 2401: return half_ellipse(r, true);
    case 2402: return half_ellipse(r, false);
    case 2403:
        path.addEllipse(r);
        // The second ellipse is half as wide and half as high; under the odd-even rule it becomes
        // a hole, which the clips and fills then leave out.
        path.addEllipse(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
        return path;
    case 2500: return star(r, 4, 0.4);
    case 2501: return star(r, 5, 0.38);
    case 2502: return star(r, 6, 0.5);
    case 2503: return star(r, 8, 0.5);
    case 2504: return star(r, 16, 0.7);
    case 2600: return polygon(r, {{0, .3}, {.6, .3}, {.6, 0}, {1, .5}, {.6, 1}, {.6, .7}, {0, .7}});
    case 2601: return polygon(r, {{1, .3}, {.4, .3}, {.4, 0}, {0, .5}, {.4, 1}, {.4, .7}, {1, .7}});
    case 2602: return polygon(r, {{.3, 1}, {.3, .4}, {0, .4}, {.5, 0}, {1, .4}, {.7, .4}, {.7, 1}});
    case 2603: return polygon(r, {{.3, 0}, {.3, .6}, {0, .6}, {.5, 1}, {1, .6}, {.7, .6}, {.7, 0}});
    case 2604:
        return polygon(r, {{0, .5}, {.3, 0}, {.3, .3}, {.7, .3}, {.7, 0}, {1, .5}, {.7, 1}, {.7, .7}, {.3, .7}, {.3, 1}});
    case 2605:
        return polygon(r, {{.5, 0}, {1, .3}, {.7, .3}, {.7, .7}, {1, .7}, {.5, 1}, {0, .7}, {.3, .7}, {.3, .3}, {0, .3}});
    case 2700: return polygon(r, {{.5, 0}, {1, .5}, {.5, 1}, {0, .5}});
    case 2701: return star(r, 5, 1);
    // Turned by half the angle between two corners, so that a flat side and not a corner is at the
    // top; the octagon below does the same.
    case 2702: return star(r, 6, 1, std::numbers::pi / 6);
    case 2703: return star(r, 8, 1, std::numbers::pi / 8);
    case 2704:
        return polygon(r, {{.33, 0}, {.67, 0}, {.67, .33}, {1, .33}, {1, .67}, {.67, .67}, {.67, 1}, {.33, 1},
                           {.33, .67}, {0, .67}, {0, .33}, {.33, .33}});
    case 2705: return polygon(r, {{0, 0}, {1, 0}, {1, .7}, {.45, .7}, {.2, 1}, {.25, .7}, {0, .7}});
    default: path.addRect(r); return path;
    }
}

QColor colour(Colour c) { return to_qcolor(c); }

// The upper-left half of `area` (cut by the diagonal from its top-right to its bottom-left corner).
QPainterPath upper_left(const QRectF& area) {
    QPainterPath half;
    half.addPolygon(QPolygonF{area.topLeft(), area.topRight(), area.bottomLeft()});
    half.closeSubpath();
    return half;
}

// A bevel band: the outline stroked with twice `width`, clipped to `side` (inside or outside the
// outline), light on the upper-left half and dark on the lower-right half.
void bevel(QPainter& p, const QPainterPath& path, const QPainterPath& side, const QRectF& area, int style, int width,
           Colour highlight, Colour shadow) {
    // A negative width survives the limiting in L_EfxDraw3dShape and ends here, as do bevel3d_None
    // and unknown styles.
    if (width <= 0 || (style != bevel3d_Inset && style != bevel3d_Raised)) return;
    const Colour light = style == bevel3d_Raised ? highlight : shadow;
    const Colour dark = style == bevel3d_Raised ? shadow : highlight;
    const QPainterPath band = [&] {
        QPainterPathStroker stroker;
        // A stroke lies half on each side of its path: for a width of 3 the pen is 6 wide, and the
        // clip to `side` leaves 3.
        stroker.setWidth(2.0 * width);
        stroker.setJoinStyle(Qt::MiterJoin);
        return stroker.createStroke(path);
    }();
    for (bool upper : {true, false}) {
        p.save();
        // Replaces the clip, and the half is then intersected with it. The save and restore round
        // each pass keep the first half's clip from reaching the second pass or the next layer.
        p.setClipPath(side);
        const QPainterPath half = upper_left(area);
        if (upper) p.setClipPath(half, Qt::IntersectClip);
        else p.setClipPath(QPainterPath([&] { QPainterPath all; all.addRect(area); return all.subtracted(half); }()), Qt::IntersectClip);
        p.fillPath(band, colour(upper ? light : dark));
        p.restore();
    }
}

void background(QPainter& p, const QPainterPath& path, const QRectF& r, Colour c, const BitmapHandle* image,
                const Rct& source, int style) {
    p.save();
    p.setClipPath(path);
    // The opacity holds for the colour and the picture alike, until the restore below.
    if (style == bk3d_Translucent || style == bk3d_TranslucentImage) p.setOpacity(0.5);
    if (style == bk3d_Opaque || style == bk3d_Translucent) {
        p.fillRect(r, colour(c));
    } else if ((style == bk3d_Image || style == bk3d_TranslucentImage) && image && image->allocated()) {
        const QImage& picture = bitmap_image(*image);
        QRect from(source.left, source.top, source.right - source.left, source.bottom - source.top);
        // A source rectangle without area, such as one of all zeros, means the whole picture.
        if (from.isEmpty()) from = picture.rect();
        p.drawImage(r, picture, from);
    }
    p.restore();
}

// The line patterns paint only their lines, so the background stays visible between them, while a
// solid fill in an opaque colour hides it. Transparent and unknown styles return before painting.
void fill(QPainter& p, const QPainterPath& path, Colour c, int style) {
    Qt::BrushStyle pattern = Qt::NoBrush;
    switch (style) {
    case fill3d_Solid: pattern = Qt::SolidPattern; break;
    case fill3d_Horizontal: pattern = Qt::HorPattern; break;
    case fill3d_Vertical: pattern = Qt::VerPattern; break;
    case fill3d_Grid: pattern = Qt::CrossPattern; break;
    default: return;
    }
    p.fillPath(path, QBrush(colour(c), pattern));
}

void border(QPainter& p, const QPainterPath& path, Colour c, int style, int width) {
    if (style != border3d_Solid && style != border3d_Dotted) return;
    // The pen is centred on the outline, so half of its width falls outside the shape. A width of
    // 0 or less still gives a line one pixel wide; only the style turns the border off.
    QPen pen(colour(c), std::max(width, 1), style == border3d_Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.strokePath(path, pen);
}

}  // namespace

// Must list the same numbers as the cases of `outline`, plus 2000: a number with no case there
// would be drawn as a rectangle.
const std::vector<int>& shape3d_numbers() {
    static const std::vector<int> numbers = {2000, 2001, 2002, 2003, 2100, 2101, 2102, 2103, 2200, 2201, 2202,
                                             2203, 2300, 2301, 2302, 2303, 2304, 2305, 2400, 2401, 2402, 2403,
                                             2500, 2501, 2502, 2503, 2504, 2600, 2601, 2602, 2603, 2604, 2605,
                                             2700, 2701, 2702, 2703, 2704, 2705};
    return numbers;
}

void L_EfxDraw3dShape(Hdc dc, int shape, const Rct& rect, Colour background_colour, const BitmapHandle* background_image,
                      const Rct& background_rect, int background_style, Colour fill_colour, int fill_style,
                      Colour border_colour, int border_style, int border_width, Colour inner_highlight,
                      Colour inner_shadow, int inner_style, int inner_width, Colour outer_highlight,
                      Colour outer_shadow, int outer_style, int outer_width, int shadow_x, int shadow_y,
                      Colour shadow_colour) {
    QImage& target = dc_image(dc);
    const QRectF r = QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized();
    if (r.isEmpty()) return;
    // Nothing larger than the shape itself: a width or offset typed as 100000 must not make the
    // painter work over an area far beyond the page.
    const int limit = int(std::max(r.width(), r.height()));
    // Keeps the sign, since shadow offsets may point left or up: in a 200 x 100 rectangle 100000
    // becomes 200 and -100000 becomes -200.
    const auto limited = [limit](int v) { return std::clamp(v, -limit, limit); };
    border_width = limited(border_width), inner_width = limited(inner_width), outer_width = limited(outer_width);
    shadow_x = limited(shadow_x), shadow_y = limited(shadow_y);

    const QPainterPath path = outline(shape, r);
    // Room for what is drawn outside the outline: an outer bevel of 5 and a border of 3 give a
    // margin of 7. The 0 keeps negative widths from shrinking the area, and the extra 2 also holds
    // the one-pixel border drawn for a width of 0.
    const double margin = std::max({outer_width, border_width, 0}) + 2.0;
    const QRectF area = r.adjusted(-margin, -margin, margin, margin);
    QPainterPath outside = path;
    outside.addRect(area);  // the odd-even rule makes it the area outside the outline

    QPainter p(&target);
    // Painted first, so that the later layers cover it where they overlap; with a transparent
    // background and no solid fill it shows through the shape.
    if (shadow_x != 0 || shadow_y != 0) p.fillPath(path.translated(shadow_x, shadow_y), colour(shadow_colour));
    bevel(p, path, outside, area, outer_style, outer_width, outer_highlight, outer_shadow);
    background(p, path, r, background_colour, background_image, background_rect, background_style);
    fill(p, path, fill_colour, fill_style);
    bevel(p, path, path, area, inner_style, inner_width, inner_highlight, inner_shadow);
    border(p, path, border_colour, border_style, border_width);
    // Ends painting on the image before dc_refresh is called; otherwise the painter would stay
    // active until the function returns.
    p.end();
    // The shadow can reach past the shape's own area, so both places are reported, rounded
    // outwards to whole pixels and cut to the image.
    const QRectF drawn = area.united(area.translated(shadow_x, shadow_y));
    dc_refresh(dc, drawn.toAlignedRect() & target.rect());
}

}  // namespace platform
