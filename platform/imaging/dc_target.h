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

// Marks `area` of the backing image as changed, so that the screen shows it again once the
// delivery or pause under way ends, as for every other drawing call (nothing for windows that are
// gone). A page of many pictures thus asks the screen for one area, not one per picture.
void dc_refresh(Hdc dc, const QRect& area);

}  // namespace platform
