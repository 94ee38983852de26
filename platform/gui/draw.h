#pragma once
// Drawing on a window or picture window. Every call writes into the window's backing image at
// once, with the window's own pen, brush, font, fore colour, clip and draw mode, which persist
// between calls. Coordinates are client coordinates.
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

void win_SetPen(Window w, const Pen& pen);
Pen win_GetPen(Window w);
void win_SetBrush(Window w, const Brush& brush);
Brush win_GetBrush(Window w);
// Draw modes 0..15 (see DrawMode); other numbers raise RunError(kErrInvalidParameter).
void win_SetDrawMode(Window w, int mode);
int win_GetDrawMode(Window w);
// The colour of text.
void win_SetForeColor(Window w, Colour c);
void win_SetFont(Window w, const FontBytes& font);
FontBytes win_GetFont(Window w);
// Limits all later drawing to `r` until the clip is set again.
void win_SetClip(Window w, const Rct& r);
Rct win_GetClip(Window w);

// The colour of a pixel, or kColourInvalid outside the client area.
Colour win_GetPixel(Window w, Pnt p);
// Fills the whole client area (limited by the clip) with `c`.
void win_Clear(Window w, Colour c);
// Erases the whole client area, whatever the clip, to the window's own background: the colour
// its client area had when the window was made, as the window system erases a window before it
// paints it. The drawing state (clip, pen, brush) stays.
void win_Erase(Window w);
// Moves what is drawn inside `r` by (dx, dy); the part it uncovers is queued for update.
void win_Scroll(Window w, const Rct& r, int dx, int dy);

// A line from `a` to `b`; the pixel at `b` is not painted, so a line from a point to itself
// paints nothing.
void draw_Line(Window w, Pnt a, Pnt b);
// Lines through the points; the last point is left out, unless an earlier line paints it.
void draw_Polyline(Window w, const std::vector<Pnt>& points);
// A closed polygon, outlined with the pen and filled with the brush by the even-odd rule.
void draw_Polygon(Window w, const std::vector<Pnt>& points);
// The shapes in `r` take its corners sorted, whatever the direction it was given in. The outline
// runs on the outermost pixels inside `r` (right and bottom are outside); a pen wider than one
// pixel is centred on that outline, so half of it lies outside `r`. The brush fills the inside.
void draw_Rect(Window w, const Rct& r);
void draw_Ellipse(Window w, const Rct& r);
void draw_RoundRect(Window w, const Rct& r, int corner_width, int corner_height);
// The part of the ellipse in `r` from the ray towards (x1, y1) counter-clockwise to the ray
// towards (x2, y2); pen only. Equal rays give the whole ellipse.
void draw_Arc(Window w, const Rct& r, int x1, int y1, int x2, int y2);
// Text with its top-left corner at `at`, in the fore colour and the window's font.
void draw_Text(Window w, Pnt at, const std::string& text);
// Text inside `r`, clipped to it; `length` -1 takes the whole text. Lines break only at line
// breaks; `flags` are TextFlag values.
void draw_TextInRect(Window w, const Rct& r, const std::string& text, int length, int flags);
// The size that text takes in the window's font (width of the widest line, height of all lines).
Pnt win_GetTextExtent(Window w, const std::string& text);

}  // namespace platform
