#pragma once
// The readouts of the page window's help line (`fin_help`): the pointer position in the boxes
// "X=%4" (250, 6, 300, 20) and "Y=%4" (300, 6, 350, 20), and a rectangle as
// "A=% B=% L=% P=%" (left, top, right, bottom) in the box (480, 6, 800, 20). A box is cleared with
// the help line's pen and brush, then written in black with the help line's font. Without a help
// line nothing is drawn and the readouts answer false.
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Rct;

inline constexpr Rct kRectangleBox{480, 6, 800, 20};
inline constexpr Rct kLeftRectangleBox{480, 6, 640, 20};
inline constexpr Rct kPointerBoxes{250, 6, 350, 20};

// Sets the help line's pen: 1 pixel, dashed, the help line's colour RGB(129, 136, 217).
void cambia_colore(platform::Window help);
// The rectangle readout, in `box` (kRectangleBox).
bool mostra_rettangolo(const Rct& r, const Rct& box = kRectangleBox);
// The pointer readout: both pointer boxes cleared, then "X=%4" and "Y=%4".
bool mostra_puntatore(int x, int y);
// Paints over `box` of the help line with its pen and brush.
bool copri_riquadro(const Rct& box);

}  // namespace editing
