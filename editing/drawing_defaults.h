#pragma once
// The drawing defaults of the author's page: the current colour (10823 ";Scegli il nuovo
// Colore"), the font of the in-place text box (10620 "Font"), and the number of a colour shown in
// a note (10657 "Numero per colore"). The defaults are the state fact `setup_default_disegni`
// (option, option, colour, colour, font); the box's font is `font_presente` (page).
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Window;

bool scegli_colore(Window w, const platform::Event& e);
// The note shows the colour's number as its exact decimal integer.
bool numero_per_colore(Window w, const platform::Event& e);
// Only while an in-place text box is open.
bool scegli_font(Window w, const platform::Event& e);

}  // namespace editing
