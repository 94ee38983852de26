#include "platform/gui/picture.h"
#include "platform/gui/picture_tiles.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/host_errors.h"
#include "platform/imaging/picture_file.h"

namespace platform {

namespace {

// A picture's pixels and where they lie in it. A capture holds only the part of its rectangle
// that lies in the window (the rest of the picture is empty and draws nothing), so a rectangle that
// reaches far out of the window costs no memory; the offset puts the held pixels back in place.
// Offset and size are wide: a rectangle may span the whole int range.
struct Held {
    QImage image;
    std::int64_t dx = 0, dy = 0;      // of the held pixels in the picture
    std::int64_t width = 0, height = 0;  // of the whole picture
};

struct Pictures {
    std::map<std::uint32_t, Held> held;
    std::uint32_t next_id = 1;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

Held& held_of(Picture p) {
    auto it = pictures().held.find(p.id);
    if (it == pictures().held.end())
        raise_gui_error(kErrInvalidHandle, "picture " + std::to_string(p.id) + " does not exist");
    return it->second;
}

Picture hold(Held h) {
    Pictures& ps = pictures();
    const Picture p{ps.next_id++};
    if (!h.image.isNull()) h.image = h.image.convertToFormat(QImage::Format_RGB32);
    ps.held.emplace(p.id, std::move(h));
    return p;
}

// Edges of a rectangle in wide arithmetic; right and bottom lie just outside it.
struct Edges {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

Edges edges_of(const Rct& r) { return {r.left, r.top, r.right, r.bottom}; }

Edges common(const Edges& a, const Edges& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A window coordinate kept far enough from the ends of the int range that a Qt rectangle built
// on it cannot overflow; what lies that far out is off every surface anyway.
int on_screen(long double v) {
    constexpr long double kFar = std::numeric_limits<int>::max() / 2;
    return int(std::clamp<long double>(std::round(v), -kFar, kFar));
}

QRect qrect_of(const Edges& e) {
    return QRect(QPoint(on_screen(e.left), on_screen(e.top)), QPoint(on_screen(e.right) - 1, on_screen(e.bottom) - 1));
}

// Draws `image` into `dst` of the window with draw mode `mode`, keeping the window's own mode.
void blit_with_mode(Window w, const QImage& image, const QRect& dst, int mode) {
    Surface& s = win_rec(w).surface;
    const int kept = s.state().mode;
    s.state().mode = mode & 15;
    s.blit(image, dst);
    s.state().mode = kept;
}

// Whether tiles of the held pixels at `columns` x `rows` places `step_x` and `step_y` apart meet
// edge to edge, and all of them lie where window coordinates are kept as they are (on_screen).
bool side_by_side(const Held& h, Pnt first, int step_x, int step_y, long long columns, long long rows) {
    constexpr std::int64_t kFar = std::numeric_limits<int>::max() / 2;
    if (step_x != h.image.width() || step_y != h.image.height()) return false;
    const std::int64_t left = first.x + h.dx, top = first.y + h.dy;
    return left >= -kFar && top >= -kFar && columns <= (kFar - left) / step_x && rows <= (kFar - top) / step_y;
}

}  // namespace

Picture pict_FromImage(const QImage& image) { return hold(Held{image, 0, 0, image.width(), image.height()}); }

Picture pict_Load(const std::string& host_path) {
    const QString path = from_cp1252(host_path);
    if (!QFileInfo(path).isFile()) raise_error(kErrFileNotFound, "pict_Load", path);
    const QImage image = read_picture_file(path);
    if (image.isNull()) raise_gui_error(kErrInvalidData, "cannot decode picture " + host_path);
    return pict_FromImage(image);
}

Picture pict_Empty() { return pict_FromImage(QImage()); }

void pict_Destroy(Picture p) {
    held_of(p);
    pictures().held.erase(p.id);
}

bool pict_Exists(Picture p) { return pictures().held.count(p.id) > 0; }

PictSize pict_GetSize(Picture p) {
    const Held& h = held_of(p);
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    return PictSize{int(std::min(h.width, kMost)), int(std::min(h.height, kMost))};
}

void pict_Draw(Window w, Picture p, Pnt at, int mode) {
    const Held& h = held_of(p);
    if (h.image.isNull()) return;
    const std::int64_t left = at.x + h.dx, top = at.y + h.dy;
    blit_with_mode(w, h.image, qrect_of({left, top, left + h.image.width(), top + h.image.height()}), mode);
}

void pict_DrawTiles(Window w, Picture p, Pnt first, int step_x, int step_y, long long columns, long long rows,
                    int mode) {
    const Held& h = held_of(p);
    if (h.image.isNull() || columns <= 0 || rows <= 0) return;
    Surface& s = win_rec(w).surface;
    const int kept = s.state().mode;
    s.state().mode = mode & 15;
    if (side_by_side(h, first, step_x, step_y, columns, rows) &&
        s.tile_opaque(h.image, qrect_of({first.x + h.dx, first.y + h.dy, first.x + h.dx + columns * step_x,
                                         first.y + h.dy + rows * step_y}))) {
        s.state().mode = kept;
        return;
    }
    // One column at a time: the places of a column are as many as its rows.
    std::vector<QRect> targets;
    for (long long c = 0; c < columns; ++c) {
        targets.clear();
        const std::int64_t left = first.x + c * step_x + h.dx;
        for (long long r = 0; r < rows; ++r) {
            const std::int64_t top = first.y + r * step_y + h.dy;
            targets.push_back(qrect_of({left, top, left + h.image.width(), top + h.image.height()}));
        }
        s.blit_each(h.image, targets);
    }
    s.state().mode = kept;
}

namespace {

// The part of `dst` that the picture pixels `part` of `src` land on when the whole of `src` is
// stretched over the whole of `dst`, in wide arithmetic so that no size overflows.
QRect landing(const Edges& part, const Edges& src, const Edges& dst) {
    const long double sx = static_cast<long double>(dst.right - dst.left) / (src.right - src.left);
    const long double sy = static_cast<long double>(dst.bottom - dst.top) / (src.bottom - src.top);
    return QRect(QPoint(on_screen(dst.left + (part.left - src.left) * sx), on_screen(dst.top + (part.top - src.top) * sy)),
                 QPoint(on_screen(dst.left + (part.right - src.left) * sx) - 1,
                        on_screen(dst.top + (part.bottom - src.top) * sy) - 1));
}

// Where the held pixels lie in the picture.
Edges held_area(const Held& h) { return {h.dx, h.dy, h.dx + h.image.width(), h.dy + h.image.height()}; }

}  // namespace

void pict_Draw(Window w, Picture p, const Rct& dst, const Rct& src, int mode) {
    const Held& h = held_of(p);
    const Edges from = edges_of(src), to = edges_of(dst);
    const Edges part = common(from, held_area(h));
    if (part.empty() || to.empty()) return;
    // Source pixels outside the held ones draw nothing; the rest keep their place in `dst`.
    const QRect target = part.left == from.left && part.top == from.top && part.right == from.right &&
                                 part.bottom == from.bottom
                             ? qrect_of(to)
                             : landing(part, from, to);
    if (target.isEmpty()) return;
    const QRect pixels(QPoint(int(part.left - h.dx), int(part.top - h.dy)),
                       QPoint(int(part.right - h.dx) - 1, int(part.bottom - h.dy) - 1));
    blit_with_mode(w, pixels == h.image.rect() ? h.image : h.image.copy(pixels), target, mode);
}

namespace {

// The part of `r` inside `img` (a window's client area), in a picture of the size of `r`.
Picture capture_of(const QImage& img, const Rct& r) {
    const Edges asked = edges_of(r);
    const Edges inside = common(asked, {0, 0, img.width(), img.height()});
    Held h{QImage(), 0, 0, std::max<std::int64_t>(asked.right - asked.left, 0),
           std::max<std::int64_t>(asked.bottom - asked.top, 0)};
    if (!inside.empty()) {
        h.image = img.copy(qrect_of(inside));
        h.dx = inside.left - asked.left;
        h.dy = inside.top - asked.top;
    }
    return hold(std::move(h));
}

// The client area of a window on the screen as it shows: its canvas drawn with every child widget
// over it, at one pixel per client coordinate.
QImage shown_client(QWidget* canvas) {
    QImage shown = canvas->grab(canvas->rect()).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != canvas->size()) shown = shown.scaled(canvas->size());
    return shown;
}

}  // namespace

// Only the part of `r` inside the window is copied; the picture keeps the size of `r`.
Picture pict_GetFromWin(Window w, const Rct& r) { return capture_of(win_rec(w).surface.image(), r); }

Picture pict_GetShownFromWin(Window w, const Rct& r) {
    const WinRec& rec = win_rec(w);
    if (!rec.canvas) return pict_GetFromWin(w, r);
    return capture_of(shown_client(rec.canvas), r);
}

// A size that does not fit in a window coordinate is refused.
Window pict_Open(const Rct& r) {
    const Edges e = edges_of(r);
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    if (e.right - e.left > kMost || e.bottom - e.top > kMost)
        raise_gui_error(kErrInvalidParameter, "a picture window cannot be that large");
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Picture;
    rec->surface.resize(QSize(int(std::max<std::int64_t>(e.right - e.left, 0)), int(std::max<std::int64_t>(e.bottom - e.top, 0))));
    return win_register(std::move(rec));
}

Picture pict_Close(Window w) {
    WinRec& rec = win_rec(w);
    if (rec.type != w_Picture) raise_gui_error(kErrBadWindow, "window " + std::to_string(w.id) + " is not a picture window");
    const QImage image = rec.surface.image();
    win_Destroy(w);
    return pict_FromImage(image);
}

const QImage& pict_Image(Picture p) { return held_of(p).image; }

}  // namespace platform
