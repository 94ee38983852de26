#pragma once
// Gradient fills of a rectangle, by the style numbers that the gradient list "gradiente.lst"
// gives its entries. The styles, by gradient kind:
//
//   kind "lineare"       1 left to right        2 top to bottom
//                        3 top-left corner to bottom-right corner
//                        4 bottom-left corner to top-right corner
//   kind "angolare"      11 from the top-left corner     12 from the top-right corner
//                        13 from the bottom-left corner  14 from the bottom-right corner
//                        (the start colour at the corner, the end colour at the far corner)
//   kind "rettangolare"  21 from the centre out to the edges in rectangles
//                        22 from the edges in to the centre
//   kind "ellittici"     31 from the centre out in ellipses touching the edges
//                        32 from the edges in to the centre
//   kind "conici"        41 round the centre, clockwise from twelve o'clock
//                        42 round the centre, clockwise from nine o'clock
//
// Any other style number fills like style 1.
#include "platform/gui/gui_types.h"
#include "platform/imaging/device_context.h"

namespace platform {

enum GradientStyle : int {
    grad_Horizontal = 1, grad_Vertical = 2, grad_DiagonalDown = 3, grad_DiagonalUp = 4,
    grad_CornerTopLeft = 11, grad_CornerTopRight = 12, grad_CornerBottomLeft = 13, grad_CornerBottomRight = 14,
    grad_RectangleOut = 21, grad_RectangleIn = 22,
    grad_EllipseOut = 31, grad_EllipseIn = 32,
    grad_ConeFromTop = 41, grad_ConeFromLeft = 42,
};

// Fills `rect` of the device context's window with a gradient of `style` from `start` to `end`
// in `steps` bands of plain colour (the first band in the start colour, the last in the end
// colour; fewer than 2 steps fill with the start colour). The fill is limited only by the
// window's backing image, not by its clip rectangle. Raises RunError(kErrBadWindow) when the
// window does not exist.
void L_EfxGradientFillRect(Hdc dc, const Rct& rect, int style, Colour start, Colour end, int steps);

}  // namespace platform
