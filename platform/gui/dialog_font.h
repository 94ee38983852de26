#pragma once
// The font a dialog built from a template is drawn with, and the dialog units it gives. A
// template names its font (face and points); the dialog and all its controls are drawn with the
// face of the same metrics (faces.h) at that size, and the template's dialog units are worked
// out from that very font: a horizontal unit is a quarter of its average character width, a
// vertical unit an eighth of its height. So a label that fitted the template's font fits here.
#include <QFont>

#include "platform/gui/gui_types.h"
#include "platform/gui/resources.h"

namespace platform {

// The Qt font of a template font: its stand-in face, at the template's points on a 96-dpi screen.
QFont dialog_qfont(const DialogFont& font);

// The base units of a dialog font in pixels: x the average width of the letters A-Z and a-z,
// rounded; y the character height (ascent and descent).
Pnt dlg_BaseUnits(const DialogFont& font);

// A rectangle in dialog units of `font`, in pixels (left, top, right, bottom each converted).
Rct dlg_UnitsToPixels(const DialogFont& font, const Rct& units);

// The height of a closed drop-down list drawn with `font`: one line of text in its frame.
int dlg_ClosedComboHeight(const DialogFont& font);

}  // namespace platform
