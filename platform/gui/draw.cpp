#include "platform/gui/draw.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

Surface& surface(Window w) { return win_rec(w).surface; }

// Shape coordinates and pen widths are held to half the int range, the bound picture
// destinations are held to, so that sizes and the widening by the pen stay within range.
constexpr int kFar = std::numeric_limits<int>::max() / 2;
int held(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -kFar, kFar)); }

// The area a shape in `r` may touch, widened by the pen.
QRect shape_bounds(const Surface& s, QRect r) {
    const int grow = held(std::int64_t(std::max(s.state().pen.width, 1)) + 2);
    return r.normalized().adjusted(-grow, -grow, grow, grow);
}

// The rectangle with its corners sorted and held: shapes given right to left or bottom to top
// draw as that rectangle.
Rct sorted(const Rct& r) {
    return Rct{held(std::min(r.left, r.right)), held(std::min(r.top, r.bottom)), held(std::max(r.left, r.right)),
               held(std::max(r.top, r.bottom))};
}

// The rectangle Qt outlines on the pixels `r` (sorted) covers.
QRect outline(const Rct& r) { return QRect(r.left, r.top, r.width() - 1, r.height() - 1); }

// A thin line covers both of its end pixels whatever its direction (a flat cap would drop the
// start pixel of a line drawn right to left or upwards); the end point is then left out by the
// caller, so every line paints its first point and not its last.
constexpr Surface::ShapeTools kLines{true, false};
constexpr Surface::ShapeTools kFigures{};
constexpr Surface::ShapeTools kOutlines{false, false};

// Sets the pixel of the painter's device under the point `at` (in the painter's coordinates).
void set_device_pixel(QPainter& p, QPoint at, QRgb value) {
    auto* target = static_cast<QImage*>(p.device());
    const QPoint d = p.transform().map(at);
    if (target->rect().contains(d)) reinterpret_cast<QRgb*>(target->scanLine(d.y()))[d.x()] = value;
}

QRgb device_pixel(QPainter& p, QPoint at) {
    const auto* target = static_cast<const QImage*>(p.device());
    const QPoint d = p.transform().map(at);
    return target->rect().contains(d) ? reinterpret_cast<const QRgb*>(target->constScanLine(d.y()))[d.x()] : 0;
}

QPolygon polygon(const std::vector<Pnt>& points) {
    QPolygon poly;
    for (Pnt p : points) poly << QPoint(held(p.x), held(p.y));
    return poly;
}

QString text_of(const std::string& text, int length) {
    const std::string part = length < 0 ? text : text.substr(0, std::size_t(length));
    QString s = from_cp1252(part);
    s.remove('\r');
    return s;
}

double ray_angle(const QRectF& r, int x, int y) {
    return std::atan2(r.center().y() - y, x - r.center().x()) * 180.0 / M_PI;
}

// Whether Qt draws the window's text (editors, controls, toolbars), so that its widget takes the
// window's font. The task window and the windows drawn from their backing image (pages, dialogs)
// hold other windows, and Qt hands a widget's font down to every widget inside it: their font
// stays in their drawing state and never reaches the controls of their child windows.
bool qt_draws_text(const WinRec& rec) {
    return rec.canvas && rec.type != w_Task && !dynamic_cast<CanvasWidget*>(rec.canvas.data());
}

}  // namespace

void win_SetPen(Window w, const Pen& pen) { surface(w).state().pen = pen; }
Pen win_GetPen(Window w) { return surface(w).state().pen; }
void win_SetBrush(Window w, const Brush& brush) { surface(w).state().brush = brush; }
Brush win_GetBrush(Window w) { return surface(w).state().brush; }

void win_SetDrawMode(Window w, int mode) {
    if (mode < 0 || mode > 15) raise_gui_error(kErrInvalidParameter, "draw mode " + std::to_string(mode));
    surface(w).state().mode = mode;
}

int win_GetDrawMode(Window w) { return surface(w).state().mode; }
void win_SetForeColor(Window w, Colour c) { surface(w).state().fore = c; }
// Windows drawn by Qt widgets (editors, controls, toolbars) show their text in the font too.
void win_SetFont(Window w, const FontBytes& font) {
    WinRec& rec = win_rec(w);
    WindowFont& own = rec.surface.state().font;
    own.set(font);
    if (qt_draws_text(rec)) rec.canvas->setFont(own.resolved());
}
FontBytes win_GetFont(Window w) { return surface(w).state().font.bytes(); }
void win_SetClip(Window w, const Rct& r) { surface(w).state().clip = r; }

Rct win_GetClip(Window w) {
    const Surface& s = surface(w);
    return s.state().clip.value_or(from_qrect(QRect(QPoint(0, 0), s.size())));
}

Colour win_GetPixel(Window w, Pnt p) {
    const QImage& img = surface(w).image();
    if (!img.rect().contains(p.x, p.y)) return kColourInvalid;
    return from_qcolor(QColor(img.pixel(p.x, p.y)));
}

void win_Clear(Window w, Colour c) {
    Surface& s = surface(w);
    QPainter p(&s.image());
    p.fillRect(s.drawable(), to_qcolor(c));
    s.mark_changed(s.drawable());
}

void win_Erase(Window w) { surface(w).erase(); }

void win_Scroll(Window w, const Rct& r, int dx, int dy) {
    Surface& s = surface(w);
    const QRect area = to_qrect(r) & s.image().rect();
    if (area.isEmpty()) return;
    const QImage part = s.image().copy(area);
    {
        QPainter p(&s.image());
        p.setClipRect(area);
        p.drawImage(area.topLeft() + QPoint(dx, dy), part);
    }
    s.mark_changed(area);
    const QRegion uncovered = QRegion(area) - QRegion(area.translated(dx, dy));
    for (const QRect& u : uncovered) queue_update(win_rec(w), from_qrect(u));
}

void draw_Line(Window w, Pnt a, Pnt b) {
    if (a == b) return;  // a line that ends where it starts paints nothing
    draw_Polyline(w, {a, b});
}

// The last segment goes first and its end pixel is cleared; the earlier segments then paint over
// it, so the last point stays unpainted unless an earlier segment covers it.
void draw_Polyline(Window w, const std::vector<Pnt>& points) {
    if (points.size() < 2) return;
    Surface& s = surface(w);
    const QPolygon poly = polygon(points);
    s.paint_shape(shape_bounds(s, poly.boundingRect()), kLines, [&](QPainter& p) {
        const QPoint end = poly.back(), before = poly[poly.size() - 2];
        const QRgb under = device_pixel(p, end);
        if (end != before) p.drawLine(before, end);
        set_device_pixel(p, end, under);
        if (poly.size() > 2) p.drawPolyline(poly.constData(), int(poly.size()) - 1);
    });
}

void draw_Polygon(Window w, const std::vector<Pnt>& points) {
    if (points.size() < 2) return;
    Surface& s = surface(w);
    const QPolygon poly = polygon(points);
    s.paint_shape(shape_bounds(s, poly.boundingRect()), kFigures,
                  [&](QPainter& p) { p.drawPolygon(poly, Qt::OddEvenFill); });
}

void draw_Rect(Window w, const Rct& given) {
    const Rct r = sorted(given);
    Surface& s = surface(w);
    if (s.fill_plain_rect(to_qrect(r))) return;
    s.paint_shape(shape_bounds(s, to_qrect(r)), kFigures, [&](QPainter& p) { p.drawRect(outline(r)); });
}

void draw_Ellipse(Window w, const Rct& given) {
    const Rct r = sorted(given);
    Surface& s = surface(w);
    s.paint_shape(shape_bounds(s, to_qrect(r)), kFigures, [&](QPainter& p) { p.drawEllipse(outline(r)); });
}

void draw_RoundRect(Window w, const Rct& given, int corner_width, int corner_height) {
    const Rct r = sorted(given);
    Surface& s = surface(w);
    s.paint_shape(shape_bounds(s, to_qrect(r)), kFigures, [&](QPainter& p) {
        p.drawRoundedRect(outline(r), corner_width / 2.0, corner_height / 2.0);
    });
}

void draw_Arc(Window w, const Rct& given, int x1, int y1, int x2, int y2) {
    const Rct r = sorted(given);
    Surface& s = surface(w);
    const QRect box = outline(r);
    const double start = ray_angle(box, x1, y1);
    double span = ray_angle(box, x2, y2) - start;
    while (span <= 0) span += 360.0;
    s.paint_shape(shape_bounds(s, to_qrect(r)), kOutlines, [&](QPainter& p) {
        p.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    });
}

void draw_Text(Window w, Pnt at, const std::string& text) {
    Surface& s = surface(w);
    const FontRecord rec = font_record_from_bytes(s.state().font.bytes());
    s.paint(s.image().rect(), [&](QPainter& p) {
        p.setPen(to_qcolor(s.state().fore));
        p.translate(at.x, at.y);
        p.rotate(-rec.escapement / 10.0);
        p.drawText(QPoint(0, QFontMetrics(p.font()).ascent()), text_of(text, -1));
    });
}

void draw_TextInRect(Window w, const Rct& r, const std::string& text, int length, int flags) {
    Surface& s = surface(w);
    int align = (flags & dt_Center) ? Qt::AlignHCenter : (flags & dt_Right) ? Qt::AlignRight : Qt::AlignLeft;
    align |= (flags & dt_VCenter) ? Qt::AlignVCenter : (flags & dt_Bottom) ? Qt::AlignBottom : Qt::AlignTop;
    const QRect box = to_qrect(r);
    // The layer covers `box` only, so the text is cut off at its edges.
    s.paint(box, [&](QPainter& p) {
        p.setPen(to_qcolor(s.state().fore));
        p.drawText(box, align | Qt::TextExpandTabs, text_of(text, length));
    });
}

Pnt win_GetTextExtent(Window w, const std::string& text) {
    const QFontMetrics m(surface(w).state().font.resolved());
    const QRect b = m.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text_of(text, -1));
    return Pnt{b.width(), b.height()};
}

}  // namespace platform
