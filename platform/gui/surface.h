#pragma once
// The backing image of a window or picture window with its drawing state. Drawing calls write
// into the image at once; a window's paint event only copies it to the screen.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

// A window's font: the record bytes, as the program sets and reads them back, with the Qt font
// resolved from them at the first drawing call after they are set, so that later drawing calls
// do not resolve the face again.
class WindowFont {
public:
    const FontBytes& bytes() const { return bytes_; }
    void set(const FontBytes& bytes) {
        bytes_ = bytes;
        resolved_.reset();
    }
    const QFont& resolved() const;

private:
    FontBytes bytes_;
    mutable std::optional<QFont> resolved_;
};

struct DrawState {
    Pen pen;
    Brush brush;
    WindowFont font;
    Colour fore = 0;
    int mode = dm_CopyPen;
    std::optional<Rct> clip;  // persists until set again
};

// The part `area` of `source` scaled to fill `target` (nearest pixel), as an image of area's size.
// Only the pixels of `area` are worked out, so a target of any size costs at most `area`; the
// target is given as real numbers, so its far edges may lie anywhere.
QImage scaled_part(const QImage& source, const QRectF& target, const QRect& area);

class Surface {
public:
    explicit Surface(QSize size, Colour background = 0xFFFFFF);

    // The image, with every shape drawn so far in it (see paint_shape).
    QImage& image() {
        settle();
        return pixels();
    }
    const QImage& image() const {
        settle();
        return pixels();
    }
    QSize size() const { return size_; }
    DrawState& state() { return state_; }
    const DrawState& state() const { return state_; }

    // Grows or shrinks the image, keeping what is drawn; new parts get the background colour.
    void resize(QSize size);

    // Fills the whole image with the background colour it was made with; the state stays.
    void erase();

    // Draws with `draw` into a transparent layer limited to `bounds`, then combines the layer
    // with the image under the clip and the draw mode: pixels left transparent are not touched.
    // The painter comes with the pen, brush and font of the state set.
    void paint(const QRect& bounds, const std::function<void(QPainter&)>& draw);

    // How a shape takes the state's pen and brush.
    struct ShapeTools {
        bool square_thin_ends = false;  // a thin pen covers both end pixels of a line
        bool fill = true;               // false: the brush is not used
    };

    // As paint, for the outlines and fills of shapes, which lie wholly inside `bounds`. When the
    // draw mode copies the pen and `bounds` lie wholly in the drawable area, the shape is drawn
    // straight into the image: aliased drawing in opaque colours leaves each layer pixel either
    // opaque or untouched, so this gives the pixels the layer would without making and combining
    // one. (A shape cut by the clip keeps to paint: the painter starts a clipped line elsewhere.)
    // The painter comes with the pen and brush as `tools` say and without the font; `draw` must
    // not change them. It may write single pixels of the painter's device (found through the
    // painter's transform). The painter stays open on the image for the next shape (opening one
    // costs more than many a shape) until the image is handed out or drawn on otherwise.
    void paint_shape(const QRect& bounds, ShapeTools tools, const std::function<void(QPainter&)>& draw);

    // Draws with `draw` straight into the image (made 32 bits per pixel first), without clip or
    // draw mode, through the painter kept open between shapes, so that a page of many texts opens
    // one. The painter comes without transform, in its default render hints, with pen, brush and
    // font unspecified (`draw` sets what it uses); after `draw` its transform is reset and its
    // pen and brush are let go, so the next shape or `draw` finds it as it expects.
    void paint_direct(const std::function<void(QPainter&)>& draw);

    // A rectangle outlined with a thin solid pen and filled with a solid brush, set into the
    // pixels `r` covers without a painter: the edge in the pen colour, the inside in the brush
    // colour. False, drawing nothing, for any other pen, brush or draw mode, for rectangles
    // narrower or lower than 2 pixels and for rectangles not wholly inside the drawable area
    // (the painter's clipping of thin outlines is left to the painter).
    bool fill_plain_rect(const QRect& r);

    // Copies `source` with the draw mode into `target` (clip applies), scaling it to fit; only
    // the part that lands in the drawable area is scaled.
    void blit(const QImage& source, const QRect& target);
    // blit of `source` into each of `targets` in turn, for a row of tiles: the clip is taken and
    // the painter closed once for all of them.
    void blit_each(const QImage& source, const std::vector<QRect>& targets);
    // `tile` at its own size side by side over `covered`, whose top left corner is a tile's: the
    // pixels blit_each of every place would give, copied as rows instead of tile by tile (the
    // rows of the first tile's height, then those rows again further down). Only for opaque
    // copies (copy draw mode, `tile` and the image 32 bits per pixel); false, drawing nothing,
    // otherwise.
    bool tile_opaque(const QImage& tile, const QRect& covered);

    // The area where drawing lands: the image, limited by the clip.
    QRect drawable() const;

    // The part of the image changed since the screen was last told; taking it empties it. Every
    // write of the image marks what it changed, so that the window's screen copy follows drawing
    // done outside a paint (from mouse, key and timer events).
    void mark_changed(const QRect& r) { changed_ |= r & QRect(QPoint(), size_); }
    QRect take_changed() { return std::exchange(changed_, QRect()); }

private:
    // The image, made and filled with the background colour at the first call: many windows
    // (controls, a frame's hidden client window) are never drawn on nor shown, and an image of a
    // whole window costs hundreds of pages of memory to make.
    QImage& pixels() const;
    // Closes the painter kept open between shapes.
    void settle() const {
        shapes_.reset();
        shape_tools_.reset();
    }
    // The painter kept open on the image, opened if it is not.
    QPainter& kept_painter();
    // Gives the painter the state's pen and brush as `tools` say, unless it has them already.
    void take_tools(QPainter& p, ShapeTools tools);
    void combine(const QImage& layer, QPoint at);
    // Copies `part` of an opaque RGB32 `source` to `at` of the image (an RGB32 image).
    void copy_opaque(const QImage& source, const QRect& part, QPoint at);

    QSize size_;
    mutable QImage image_;  // null until pixels() makes it: until then every pixel is the background
    mutable std::unique_ptr<QPainter> shapes_;  // open on image_ between shapes, or null
    struct ToolsTaken {
        Pen pen;
        Brush brush;
        ShapeTools tools;
    };
    mutable std::optional<ToolsTaken> shape_tools_;  // what shapes_ holds
    QRect changed_;
    DrawState state_;
    QColor background_;
};

QColor to_qcolor(Colour c);
// The opaque pixel of `c`, as to_qcolor(c).rgb() gives it, without making the colour.
inline QRgb to_qrgb(Colour c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
Colour from_qcolor(const QColor& c);
QRect to_qrect(const Rct& r);
Rct from_qrect(const QRect& r);

}  // namespace platform
