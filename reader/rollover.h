#pragma once
// Roll-over looks of linked buttons: a button whose pointer-in action is "<mouse movein L T R B>"
// presses the point (L + 6, T + 6) of the page while the pointer rests on it, after saving what
// the rectangle (L, T, R, B) shows; when the pointer leaves, the saved picture goes back.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// The rectangle of a roll-over entry: the token "movein" and four whole numbers (read as tokens,
// so a minus sign makes the entry unusable). Nothing for any other text.
std::optional<platform::Rct> movein_rect(const std::string& entry);

// The roll-over message of the interpreter: `action` is the whole action string, whose second
// token is "mouse"; the text after it is the roll-over entry.
bool roll_over(Window w, const std::string& action);

// With the flag `prima_volta_di_pulsante_collegato` "vero" and an entry: saves the picture of
// the rectangle, sets the flag "falso" and sends the window a left press at (L + 6, T + 6),
// handled before it returns. With the flag "falso" and a text starting with "movein": nothing.
// False otherwise.
bool analizza_il_resto(Window w, const std::string& rest);

// When `text` is an entry and a picture is saved: draws it back at (L, T), destroys and forgets
// it, and gives the rectangle; otherwise gives (0, 0, 0, 0) and changes nothing.
platform::Rct spedisci_update_movein(Window w, const std::string& text);

// Draws the picture saved under a button (`pittura_per_update`) back at (x, y), then destroys
// and forgets it; nothing without one.
void se_ancora_ce(Window w, int x, int y);

}  // namespace reader
