#pragma once
// The marking of the selected object: a thin black frame just outside its rectangle and four
// black 6 x 6 handles outside its corners. Before drawing it the window area under it is kept
// (`pittura_per_individuazione`), so that the marking can be taken away by painting that area
// back. The handle rectangles are recorded for the resize presses: `rettangolo_stretch`
// (bottom-right), `_a` (top-left), `_l` (top-right), `_p` (bottom-left), each (object, handle).
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Rct;
using platform::Window;

// The area kept under the marking of `r`: 10 pixels out on the left, right and bottom, 13 on top.
Rct area_sotto_maniglie(const Rct& r);

// Keeps the area under the marking of `r`, draws the frame and the handles, records the handles.
void crea_maniglie(Window w, const Rct& r);
// After a repaint: the pending dialog rectangle as a dotted outline, then the marking of the
// selected zone. Nothing without a `rettangolo_per_dialogo`.
void metti_il_rettangolo(Window w);
// Paints the kept area back at the top-left of the area kept around `r` and releases it; nothing
// when no area is kept.
void altro_ancora(Window w, const Rct& r);
// Forgets the kept area, releasing its picture.
void elimina_ptt();
// Forgets the selection, and the band rectangle.
void elimina_selez1();
void elimina_selez2();

}  // namespace editing
