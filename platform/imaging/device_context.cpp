#include "platform/imaging/device_context.h"

#include "platform/gui/window_registry.h"
#include "platform/imaging/dc_target.h"

namespace platform {

Hdc GetDC(Window w) {
    win_rec(w);
    return Hdc{w};
}

void ReleaseDC(Window, Hdc) {}

QImage& dc_image(Hdc dc) { return win_rec(dc.window).surface.image(); }

void dc_refresh(Hdc dc, const QRect& area) {
    WinRec* rec = win_find(dc.window);
    if (rec && rec->canvas) rec->canvas->update(area);
}

}  // namespace platform
