#pragma once
// The font dialog between Qt fonts and the program's font records (font.h). The dialog opens on
// the record's face (its stand-in where this machine lacks the face), style and size; its answer
// changes in the record only what the user changed in the dialog, so a record left as it was comes
// back byte for byte, its face name included. Internal to the layer.
#include <QFont>

#include "platform/gui/gui_types.h"

namespace platform {

// The font the dialog opens on for the record `stored`: its Qt font, named by the style that its
// face lists for the record's weight and slant (the dialog looks its style up by that name).
QFont font_dialog_start(const FontBytes& stored);

// The record for the dialog's answer: `stored` with what differs between the font the dialog
// showed when it opened (`opened`) and the font it gave (`chosen`), each part on its own: the
// face, the weight, the slant, the size, underline and strike-out. Every other byte stays.
FontBytes font_dialog_answer(const FontBytes& stored, const QFont& opened, const QFont& chosen);

}  // namespace platform
