/*
 * Holds a window's pixels and draws on them with the current pen, brush, font, clip and draw mode.
 * The general route draws on a layer that combine() merges by the draw mode; shorter routes write
 * straight to the image when the mode is dm_CopyPen and the pixels are RGB32. The image is made at
 * its first use. One painter stays open on it between shapes, with a record of its pen and brush,
 * and settle() is called before the image is replaced or a layer is merged.
 */
#include "platform/gui/surface.h"

#include <algorithm>

#include "platform/gui/font.h"
#include "platform/gui/image_memory.h"
#include "platform/gui/pixel_rows.h"
#include "platform/gui/raster_op.h"

namespace platform {

const QFont& WindowFont::resolved() const {
    if (!resolved_) resolved_ = qfont_from_bytes(bytes_);
    return *resolved_;
}

// Red is the lowest byte: 0x4080FF gives red 255, green 128 and blue 64.
QColor to_qcolor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

Colour from_qcolor(const QColor& c) { return vpi_ComposeRGB(c.red(), c.green(), c.blue()); }

// A Rct's right and bottom lie just outside it, a QRect's corners inside: left 10 and right 20
// become pixels 10 to 19.
QRect to_qrect(const Rct& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

Rct from_qrect(const QRect& r) { return Rct{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

namespace {

Qt::PenStyle qt_pen_style(int style) {
    switch (style) {
    case ps_Dash: return Qt::DashLine;
    case ps_Dot: return Qt::DotLine;
    case ps_DashDot: return Qt::DashDotLine;
    case ps_DashDotDot: return Qt::DashDotDotLine;
    case ps_Hollow: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle qt_brush_style(int pattern) {
    switch (pattern) {
    case pat_Hollow: return Qt::NoBrush;
    case pat_Horz: return Qt::HorPattern;
    case pat_Vert: return Qt::VerPattern;
    case pat_FDiag: return Qt::FDiagPattern;  // upper left to lower right
    case pat_BDiag: return Qt::BDiagPattern;  // lower left to upper right
    case pat_Cross: return Qt::CrossPattern;
    case pat_DiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

void set_pen_and_brush(QPainter& p, const Pen& given, const Brush& brush, Surface::ShapeTools tools = {}) {
    QPen pen(to_qcolor(given.colour));
    pen.setStyle(qt_pen_style(given.style));
    // Qt draws no pen of 32,768 pixels or more: a wider pen paints as the widest it draws, which
    // covers every pixel of a window within 16,383 pixels of the line.
    constexpr int kWidestPen = (1 << 15) - 1;
    // Widths of 1 and less become Qt's cosmetic width 0, which is one pixel under any scaling.
    pen.setWidth(given.width <= 1 ? 0 : std::min(given.width, kWidestPen));
    pen.setCapStyle(tools.square_thin_ends && given.width <= 1 ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    if (tools.fill) p.setBrush(QBrush(to_qcolor(brush.colour), qt_brush_style(brush.pattern)));
    else p.setBrush(Qt::NoBrush);
}

void set_tools(QPainter& p, const DrawState& s) {
    set_pen_and_brush(p, s.pen, s.brush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(s.font.resolved());
}

// Tells whether a painter holding the first set can draw with the second as it is. Brushes count
// just for filled shapes, so two outlines with different brushes compare equal.
bool same_tools(const Pen& a, const Brush& b, Surface::ShapeTools t, const Pen& c, const Brush& d, Surface::ShapeTools u) {
    return a.width == c.width && a.style == c.style && a.colour == c.colour && t.square_thin_ends == u.square_thin_ends &&
           t.fill == u.fill && (!t.fill || (b.pattern == d.pattern && b.colour == d.colour));
}

}  // namespace

Surface::Surface(QSize size, Colour background)
    : size_(size.expandedTo(QSize(1, 1))), background_(to_qcolor(background)) {}

// Const, yet it may make the image. Until then the surface stands for a plain area of its
// background, so resize() and erase() need not make one.
QImage& Surface::pixels() const {
    if (image_.isNull()) {
        image_ = new_image(size_, QImage::Format_RGB32);
        image_.fill(background_);
    }
    return image_;
}

void Surface::resize(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size == size_) return;
    size_ = size;
    if (!image_.isNull()) {
        // Comes before the image is replaced, since the kept painter draws into the old one.
        settle();
        QImage next = new_image(size, QImage::Format_RGB32);
        next.fill(background_);
        QPainter p(&next);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = std::move(next);
    }
    mark_changed(QRect(QPoint(), size_));
}

// Clears the whole surface, whatever the clip.
void Surface::erase() {
    settle();
    if (!image_.isNull()) image_.fill(background_);
    mark_changed(QRect(QPoint(), size_));
}

// Cut to the surface's size even when the clip reaches outside; the direct writes to memory rely
// on that.
QRect Surface::drawable() const {
    QRect area(QPoint(), size_);
    if (state_.clip) area &= to_qrect(*state_.clip);
    return area;
}

// `draw` uses surface coordinates, though the layer covers just the visible part: with bounds from
// x 10 and a clip from x 30, layer column 0 is surface column 30. The layer keeps the new pixels
// apart from the old, as the raster operations need both.
void Surface::paint(const QRect& bounds, const std::function<void(QPainter&)>& draw) {
    const QRect area = bounds & drawable();
    if (area.isEmpty()) return;
    settle();
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.translate(-area.topLeft());
        set_tools(p, state_);
        draw(p);
    }
    combine(layer, area.topLeft());
    mark_changed(area);
}

void Surface::take_tools(QPainter& p, ShapeTools tools) {
    // Records what the kept painter now holds, for paint_shape() to compare with the state at the
    // next shape.
    const ToolsTaken& now = shape_tools_.emplace(ToolsTaken{state_.pen, state_.brush, tools});
    set_pen_and_brush(p, now.pen, now.brush, tools);
}

void Surface::paint_shape(const QRect& bounds, ShapeTools tools, const std::function<void(QPainter&)>& draw) {
    const QRect area = bounds & drawable();
    // A shape cut by the clip or the surface's edge takes the layer, whose size confines it.
    if (state_.mode != dm_CopyPen || area != bounds || pixels().format() != QImage::Format_RGB32) {
        paint(bounds, [&](QPainter& p) {
            set_pen_and_brush(p, state_.pen, state_.brush, tools);
            draw(p);
        });
        return;
    }
    // No clip: the shape lies inside `bounds`, and they inside the drawable area.
    QPainter& p = kept_painter();
    const auto& held = shape_tools_;
    if (!held || !same_tools(held->pen, held->brush, held->tools, state_.pen, state_.brush, tools)) take_tools(p, tools);
    draw(p);
    mark_changed(area);
}

// Saves opening a painter for each shape. It is bound to the present image, which must not be
// replaced while it is open.
QPainter& Surface::kept_painter() {
    if (!shapes_) {
        shapes_ = std::make_unique<QPainter>(&pixels());
        shapes_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *shapes_;
}

// Hands `draw` the painter itself, so the draw mode and the clip do not apply, and the area is not
// marked as changed here.
void Surface::paint_direct(const std::function<void(QPainter&)>& draw) {
    if (pixels().format() != QImage::Format_RGB32) {
        settle();
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
    QPainter& p = kept_painter();
    shape_tools_.reset();  // `draw` sets its own pen and brush
    draw(p);
    // paint_shape() uses the same painter and expects plain surface coordinates.
    p.resetTransform();
    // A pen or brush may hold a picture: let it go rather than keep the picture shared.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

// False means that nothing was drawn and the caller must draw the rectangle another way. The rows
// are written without clipping, so the rectangle has to lie wholly inside drawable().
bool Surface::fill_plain_rect(const QRect& r) {
    const DrawState& s = state_;
    if (s.mode != dm_CopyPen || qt_pen_style(s.pen.style) != Qt::SolidLine || s.pen.width > 1 ||
        qt_brush_style(s.brush.pattern) != Qt::SolidPattern || r.width() < 2 || r.height() < 2 ||
        !drawable().contains(r) || pixels().format() != QImage::Format_RGB32)
        return false;
    const QRgb pen = to_qrgb(s.pen.colour), brush = to_qrgb(s.brush.colour);
    QImage& image = pixels();
    // This counts bytes, so the row is added before the cast and the column after: left 3, top 2
    // and 400 bytes a line start at byte 812.
    const qsizetype line = image.bytesPerLine();
    QRgb* const top_left = reinterpret_cast<QRgb*>(image.bits() + r.top() * line) + r.left();
    mark_changed(r);
    // An edge in the colour of the inside leaves one block of one colour.
    if (pen == brush) fill_rows(top_left, line, r.width(), r.height(), brush);
    else fill_framed_rows(top_left, line, r.width(), r.height(), brush, pen);
    return true;
}

// `area` must lie inside `target`. Just that part is made: with a target 1000 wide and 100 columns
// visible from 500, the picture is drawn at -500 on a part 100 wide.
QImage scaled_part(const QImage& source, const QRectF& target, const QRect& area) {
    if (target.size() == QSizeF(source.size())) return source.copy(area.translated(-target.topLeft().toPoint()));
    QImage part(area.size(), source.format());
    QPainter p(&part);
    // `part` starts uninitialised, so its pixels are replaced, not blended with.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(target.translated(-area.topLeft()), source, QRectF(source.rect()));
    return part;
}

void Surface::blit(const QImage& source, const QRect& target) {
    const QRect area = target & drawable();
    if (area.isEmpty() || source.isNull()) return;
    settle();
    mark_changed(area);
    // A picture at its own size is read where it lies; a scaled one only over `area`.
    const bool same_size = target.size() == source.size();
    const QImage scaled = same_size ? QImage() : scaled_part(source, QRectF(target), area);
    const QImage& from = same_size ? source : scaled;
    const QRect part = same_size ? area.translated(-target.topLeft()) : scaled.rect();
    // Opaque pixels in copy mode need no blending, so their rows are copied as they are.
    if (state_.mode == dm_CopyPen && from.format() == QImage::Format_RGB32 && pixels().format() == QImage::Format_RGB32) {
        copy_opaque(from, part, area.topLeft());
        return;
    }
    combine(from.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied), area.topLeft());
}

void Surface::blit_each(const QImage& source, const std::vector<QRect>& targets) {
    const bool opaque = state_.mode == dm_CopyPen && source.format() == QImage::Format_RGB32 &&
                        pixels().format() == QImage::Format_RGB32;
    if (!opaque) {
        for (const QRect& target : targets) blit(source, target);
        return;
    }
    // blit's own path for a picture at its own size, with the clip, the rows and the changed
    // area taken once for all the targets instead of once each.
    const QRect clip = drawable();
    settle();
    QRect changed;
    for (const QRect& target : targets) {
        if (target.size() != source.size()) {
            blit(source, target);
            continue;
        }
        const QRect area = target & clip;
        if (area.isEmpty()) continue;
        // Grows to the bounding rectangle, so the space between distant targets is marked too.
        changed |= area;
        copy_opaque(source, QRect(area.topLeft() - target.topLeft(), area.size()), area.topLeft());
    }
    mark_changed(changed);
}

// False means that nothing was drawn and the caller must tile another way; an area with nothing
// visible gives true.
bool Surface::tile_opaque(const QImage& tile, const QRect& covered) {
    if (state_.mode != dm_CopyPen || tile.isNull() || tile.format() != QImage::Format_RGB32 ||
        pixels().format() != QImage::Format_RGB32)
        return false;
    const QRect area = covered & drawable();
    if (area.isEmpty()) return true;
    settle();
    mark_changed(area);
    // The pattern starts at `covered`, not at the clip: covered from x 10, visible from x 35 and
    // tiles 16 wide give a phase of 25 % 16 = 9.
    const int tile_w = tile.width(), tile_h = tile.height();
    // Where the area's top left corner falls in its tile.
    const int phase_x = (area.left() - covered.left()) % tile_w, phase_y = (area.top() - covered.top()) % tile_h;
    // At most one tile height of rows is made first, in two pieces where it wraps. With tiles 16
    // high, phase 10 and an area 40 high, 6 rows come from tile rows 10 to 15 and 10 from rows 0
    // to 9.
    const int band = std::min(tile_h, area.height()), upper = std::min(tile_h - phase_y, band);
    // The first column may be a cut tile, up to 7 wide at phase 9. x steps on before from_x
    // returns to 0, so that order matters.
    for (int x = area.left(), from_x = phase_x; x <= area.right(); x += tile_w - from_x, from_x = 0) {
        const int width = std::min(tile_w - from_x, area.right() + 1 - x);
        copy_opaque(tile, QRect(from_x, phase_y, width, upper), QPoint(x, area.top()));
        if (band > upper) copy_opaque(tile, QRect(from_x, 0, width, band - upper), QPoint(x, area.top() + upper));
    }
    // Row `done + k` repeats row k whenever `done` is a whole number of tile heights: the rows
    // already made are copied below themselves, twice as many each time.
    QImage& image = pixels();
    const qsizetype line = image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(image.bits() + y * line) + area.left(); };
    for (int done = band; done < area.height();) {
        // For 40 rows and a band of 16, 16 are copied and then 8. Taking no more than `done` keeps
        // the rows read and written apart.
        const int rows = std::min(done, area.height() - done);
        copy_rows_opaque(row(area.top() + done), line, row(area.top()), line, area.width(), rows);
        done += rows;
    }
    return true;
}

// Neither clips nor checks formats: both images must be RGB32, `part` must lie inside the source
// and its copy inside the surface.
void Surface::copy_opaque(const QImage& source, const QRect& part, QPoint at) {
    QImage& image = pixels();
    const qsizetype from_line = source.bytesPerLine(), to_line = image.bytesPerLine();
    const auto* from = reinterpret_cast<const QRgb*>(source.constBits() + part.top() * from_line) + part.left();
    auto* to = reinterpret_cast<QRgb*>(image.bits() + at.y() * to_line) + at.x();
    copy_rows_opaque(to, to_line, from, from_line, part.width(), part.height());
}

void Surface::combine(const QImage& layer, QPoint at) {
    if (state_.mode == dm_CopyPen) {
        QPainter p(&pixels());
        p.drawImage(at, layer);
        return;
    }
    QImage& image = pixels();
    for (int y = 0; y < layer.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < layer.width(); ++x) {
            // A raster operation has no partial coverage, so a pixel at least half covered counts
            // as drawn and a fainter one is left alone.
            if (qAlpha(src[x]) < 128) continue;
            // Mode 6 is exclusive or: white over 0x123456 gives 0xEDCBA9. The operation also
            // changes the top byte, which is set back to 0xFF for RGB32.
            dst[x] = 0xFF000000u | (raster_op(state_.mode, src[x], dst[x]) & 0xFFFFFFu);
        }
    }
}

}  // namespace platform
