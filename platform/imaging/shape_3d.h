#pragma once
// 3-D shapes: a numbered outline fitted into a rectangle, drawn with a background seen through
// its fill, a fill pattern, a border, an inner and an outer bevel and a drop shadow. The shape
// numbers are this program's own (the catalogue "forme.lst" names them):
//
//   2000 rectangle          2001 rounded rectangle     2002 rectangle with cut corners
//   2003 rectangle with a notched top-right corner
//   2100 parallelogram leaning right    2101 parallelogram leaning left
//   2102 parallelogram leaning down     2103 parallelogram leaning up
//   2200 trapezoid, long side at the bottom   2201 long side at the top
//   2202 long side at the left                2203 long side at the right
//   2300 triangle pointing up   2301 pointing down   2302 right-angled, right angle bottom-left
//   2303 right-angled, right angle bottom-right      2304 pointing left   2305 pointing right
//   2400 ellipse   2401 upper half ellipse   2402 lower half ellipse   2403 ring
//   2500 star of 4 points   2501 of 5   2502 of 6   2503 of 8   2504 of 16
//   2600 arrow right   2601 left   2602 up   2603 down   2604 both ways across   2605 both ways up and down
//   2700 rhombus   2701 pentagon   2702 hexagon   2703 octagon   2704 cross   2705 speech balloon
//
// Any other number draws the rectangle. The rectangle is taken with its corners in either order;
// an empty one draws nothing.
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace platform {

// Background styles: what shows inside the outline where the fill leaves room.
enum Shape3dBackground : int { bk3d_Transparent = 0, bk3d_Opaque = 1, bk3d_Translucent = 2, bk3d_Image = 3,
                               bk3d_TranslucentImage = 4 };
// Fill styles: the pattern painted in the fill colour over the background.
enum Shape3dFill : int { fill3d_Solid = 0, fill3d_Transparent = 1, fill3d_Horizontal = 2, fill3d_Vertical = 3,
                         fill3d_Grid = 6 };
// Border styles and bevel styles.
enum Shape3dBorder : int { border3d_Transparent = 0, border3d_Solid = 1, border3d_Dotted = 2 };
enum Shape3dBevel : int { bevel3d_None = 0, bevel3d_Inset = 1, bevel3d_Raised = 2 };

// Every shape number the call draws, in number order.
const std::vector<int>& shape3d_numbers();

// Draws shape `shape` in `rect` on the device context's window, in this order: the drop shadow
// (the outline moved by shadow_x, shadow_y, in the shadow colour; none when both are 0), the
// outer bevel (a band of outer_width round the outline: highlight on the upper-left half, shadow
// on the lower-right half for "raised", the other way round for "inset"), the background inside
// the outline (the background colour, half-blended for translucent; for the image styles
// `background_rect` of `background` stretched over the shape's rectangle, half-blended for the
// translucent image; an image style without an image shows no background), the fill pattern, the
// inner bevel (a band of inner_width inside the outline) and the border (pen of border_width,
// solid or dotted). Widths and offsets are limited to the rectangle's larger side; unknown style
// codes draw nothing for their part. The clip region of the original call is always none and is
// left out. Raises RunError(kErrBadWindow) when the window does not exist.
void L_EfxDraw3dShape(Hdc dc, int shape, const Rct& rect, Colour background_colour, const BitmapHandle* background,
                      const Rct& background_rect, int background_style, Colour fill_colour, int fill_style,
                      Colour border_colour, int border_style, int border_width, Colour inner_highlight,
                      Colour inner_shadow, int inner_style, int inner_width, Colour outer_highlight,
                      Colour outer_shadow, int outer_style, int outer_width, int shadow_x, int shadow_y,
                      Colour shadow_colour);

}  // namespace platform
