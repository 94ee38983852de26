#include "platform/gui/picture.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/host_errors.h"

namespace platform {

namespace {

struct Pictures {
    std::map<std::uint32_t, QImage> images;
    std::uint32_t next_id = 1;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

QImage& image_of(Picture p) {
    auto it = pictures().images.find(p.id);
    if (it == pictures().images.end())
        raise_gui_error(kErrInvalidHandle, "picture " + std::to_string(p.id) + " does not exist");
    return it->second;
}

// Draws `image` into `dst` of the window with draw mode `mode`, keeping the window's own mode.
void blit_with_mode(Window w, const QImage& image, const QRect& dst, int mode) {
    Surface& s = win_rec(w).surface;
    const int kept = s.state().mode;
    s.state().mode = mode & 15;
    s.blit(image, dst);
    s.state().mode = kept;
}

}  // namespace

Picture pict_FromImage(const QImage& image) {
    Pictures& ps = pictures();
    const Picture p{ps.next_id++};
    ps.images.emplace(p.id, image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
    return p;
}

Picture pict_Load(const std::string& host_path) {
    const QString path = from_cp1252(host_path);
    if (!QFileInfo(path).isFile()) raise_error(kErrFileNotFound, "pict_Load", path);
    QImage image(path);
    if (image.isNull()) raise_gui_error(kErrInvalidData, "cannot decode picture " + host_path);
    return pict_FromImage(image);
}

Picture pict_Empty() { return pict_FromImage(QImage()); }

void pict_Destroy(Picture p) {
    image_of(p);
    pictures().images.erase(p.id);
}

bool pict_Exists(Picture p) { return pictures().images.count(p.id) > 0; }

PictSize pict_GetSize(Picture p) {
    const QImage& img = image_of(p);
    return PictSize{img.width(), img.height()};
}

void pict_Draw(Window w, Picture p, Pnt at, int mode) {
    const QImage& img = image_of(p);
    blit_with_mode(w, img, QRect(QPoint(at.x, at.y), img.size()), mode);
}

namespace {

// The part of `dst` that the picture pixels `part` of `src` land on when the whole of `src` is
// stretched over the whole of `dst`, in wide arithmetic so that no size overflows.
QRect landing(const QRect& part, const Rct& src, const Rct& dst) {
    const long double sx = (static_cast<long double>(dst.right) - dst.left) / (static_cast<long double>(src.right) - src.left);
    const long double sy = (static_cast<long double>(dst.bottom) - dst.top) / (static_cast<long double>(src.bottom) - src.top);
    const auto at = [](long double v) {
        constexpr long double kFar = std::numeric_limits<int>::max() / 2;
        return int(std::clamp<long double>(std::round(v), -kFar, kFar));
    };
    const int left = at(dst.left + (part.left() - src.left) * sx), top = at(dst.top + (part.top() - src.top) * sy);
    const int right = at(dst.left + (part.right() + 1 - src.left) * sx);
    const int bottom = at(dst.top + (part.bottom() + 1 - src.top) * sy);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

void pict_Draw(Window w, Picture p, const Rct& dst, const Rct& src, int mode) {
    const QImage& img = image_of(p);
    const QRect part = QRect(src.left, src.top, src.width(), src.height()) & img.rect();
    if (part.isEmpty() || dst.empty()) return;
    // Source pixels outside the picture draw nothing; the rest keep their place in `dst`.
    const QRect target = part == QRect(src.left, src.top, src.width(), src.height())
                             ? QRect(dst.left, dst.top, dst.width(), dst.height())
                             : landing(part, src, dst);
    if (target.isEmpty()) return;
    blit_with_mode(w, part == img.rect() ? img : img.copy(part), target, mode);
}

Picture pict_GetFromWin(Window w, const Rct& r) {
    const QImage& img = win_rec(w).surface.image();
    return pict_FromImage(img.copy(QRect(r.left, r.top, r.width(), r.height())));
}

Window pict_Open(const Rct& r) {
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Picture;
    rec->surface.resize(QSize(r.width(), r.height()));
    return win_register(std::move(rec));
}

Picture pict_Close(Window w) {
    WinRec& rec = win_rec(w);
    if (rec.type != w_Picture) raise_gui_error(kErrBadWindow, "window " + std::to_string(w.id) + " is not a picture window");
    const QImage image = rec.surface.image();
    win_Destroy(w);
    return pict_FromImage(image);
}

const QImage& pict_Image(Picture p) { return image_of(p); }

}  // namespace platform
