#pragma once
// Where a moving text stands, or in which colour it blinks, at each step of its movement, and
// the parameters of the external movements listed in "lista_movimento_testo.lst". Each table has
// a value for the steps listed and none for any other step. Divisions drop the remainder.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Pnt;
using platform::Rct;

// Steps 1 to 10: the point where a spiralling text is drawn in a window of that client size.
std::optional<Pnt> numero_spirale(int step, int width, int height);
// Steps 1 to 10: the text's left and right, top 20 x step - 10 and bottom 20 x step + 10.
std::optional<Rct> numero_alto_basso(int step, int left, int right);
// Steps 1 to 10: the text's left and right, rising from the window's bottom.
std::optional<Rct> numero_basso_alto(int step, int left, int right, int bottom);
// Steps 1 to 10: x = width - 15 x (step - 1); y unchanged.
std::optional<Pnt> numero_destra_sinistra(int step, int width, int y);
// Steps 1 to 10: x = 15 x step; y unchanged.
std::optional<Pnt> numero_sinistra_destra(int step, int y);
// Steps 1 to 7: the blink colours white, light grey, grey, black, grey, magenta, blue.
std::optional<platform::Colour> numero_lampeggia(int step);

struct MovimentoEsterno {
    int effect = 2000, delay = 4, grain = 1;
    friend bool operator==(const MovimentoEsterno&, const MovimentoEsterno&) = default;
};

// The effect, delay and grain of the external movement named by `movement` (the text after "@";
// a ";" and what follows are ignored): the first line of the program folder's
// "lista_movimento_testo.lst" with that name. The file is read anew for every look-up and
// nothing of it stays loaded; a missing file, a name it does not hold, and a file that cannot be
// read to its end all give the program's values for a missing movement (`text_rules()`; the
// authoring program's are effect 2000, delay 4, grain 1).
MovimentoEsterno ricava_i_parametri(const std::string& movement);

}  // namespace text_controls
