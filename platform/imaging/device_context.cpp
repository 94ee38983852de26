/*
 * A device context carries only its window, so painting and refreshing look up that window's
 * surface afresh.
 */
#include "platform/imaging/device_context.h"

#include "platform/gui/window_registry.h"
#include "platform/imaging/dc_target.h"

namespace platform {

Hdc GetDC(Window w) {
    win_rec(w);
    return Hdc{w};
}

void ReleaseDC(Window, Hdc) {}

QImage& dc_image(Hdc dc) {
    QImage& image = win_rec(dc.window).surface.image();
    // Painters cast the rows to QRgb, so an image in another format is replaced in the surface
    // itself.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

void dc_paint(Hdc dc, const std::function<void(QPainter&)>& draw) { win_rec(dc.window).surface.paint_direct(draw); }

void dc_refresh(Hdc dc, const QRect& area) {
    // A window no longer found has nothing to refresh.
    if (WinRec* rec = win_find(dc.window)) rec->surface.mark_changed(area);
}

}  // namespace platform
