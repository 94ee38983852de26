#pragma once
// Three small operations used by the reader and the page sequences: the rectangle of a page
// link ("10 20 300 200"), the plain look given back to the text box highlighted before, and the
// hot spot outside the page that turns to the next page.
#include <optional>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace editing {

// Four numbers separated by white space: the first three a run of digits each (no sign), the
// fourth an optional minus sign and digits, blanks around it, nothing else. Nothing otherwise.
std::optional<platform::Rct> dammi_il_rettangolo(std::string_view text);

// The text box recorded in `rettangolo_testo_penultimo` drawn in its plain look on `w`: a light
// grey box, its text in dark grey centred from 4 pixels below the top, and a white line along the
// bottom, the left side and 4 pixels below the top. Nothing without such a box. The text takes
// the window's current font.
void riscrivi(platform::Window w);

// The hot spot (-10, -10, -1, -1) "<pag.successiva>" "crea pagina con up" in front of the page's
// `coordinate` list (made when missing). An equal hot spot already there is not looked for.
void metti_coordinate();

// With a delay in `ritardo_per_up`: the page timer becomes (delay, -100, -100, -80, -80, -5, -5,
// 64, 3); without one nothing changes.
void metti_timer();

}  // namespace editing
