#pragma once
// What the imaging calls reach through a device context: the window's backing image and its
// copy on the screen. Internal to the imaging calls.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/imaging/device_context.h"

namespace platform {

// The backing image of the device context's window, 32 bits per pixel (Format_RGB32). Raises RunError(kErrBadWindow) when the
// window is gone.
QImage& dc_image(Hdc dc);

// Draws with `draw` straight into that backing image through the painter its window keeps open
// between drawing calls (see Surface::paint_direct): no transform, pen, brush and font to be set
// by `draw`. Raises RunError(kErrBadWindow) when the window is gone.
void dc_paint(Hdc dc, const std::function<void(QPainter&)>& draw);

// Asks the screen to show `area` of the backing image again (nothing for picture windows and
// windows that are gone).
void dc_refresh(Hdc dc, const QRect& area);

}  // namespace platform
