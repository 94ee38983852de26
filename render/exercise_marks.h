#pragma once
// Exercise marks on a reader's page window and the score accumulated by scored links. A click on
// an answer whose action is a scored link (a text holding "|") frames the answer in red and the
// page's right answer (`cerca_rct`, the button linking to "vero.pag") in green; a completion
// exercise shows its right answer under the answer field. The marks are state facts, drawn again
// after every rebuild of the page. Frames are drawn with a hollow brush, so they never cover the
// answer whatever brush the window held; the window's brush is left as it was.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// For an action holding "|": records (w, rect) as the only `quadrato_rosso_per_ese`, frames rect
// in red and, when `cerca_rct` holds one, the right answer in green. Other actions change nothing.
void introduci_quad(Window w, const std::string& action, const platform::Rct& rect);

// The colour-guarded form of a button action, "Colour;Action": when the pixel under `point` has
// exactly that colour, the answer is marked (introduci_quad) and Action is run by the action
// interpreter, whose result is given. Any other colour is not this answer: nothing is marked,
// nothing runs, and the result is true. Nothing when `action` is not of this form (no ";", or no
// number before it): the caller treats it as a plain action.
std::optional<bool> azione_con_colore(Window w, const std::string& action, platform::Pnt point,
                                      const platform::Rct& rect);

// After a rebuild of the reader's page: the red frame of the chosen answer of this window, the
// green frame of the right answer when an answer of this window was chosen, and the right answer
// of a completion exercise ("Risposta giusta : " and the answer, Times New Roman 10 points, blue,
// in the answer field's height 4 pixels below it) in the window that holds its field only.
void disegna_rct_ese1(Window w);
void disegna_rct_ese2(Window w);
void disegna_rct_ese3(Window w);

// Adds a scored link's score to the accumulator under the name of the page the answer belongs
// to: the page window's title, followed by " | " and the shown page of the rich-text control when
// the page has one (its window text is only that page's number, the same on every question).
// False when no accumulator exists.
bool per_accumulazione(Window w, double score);

}  // namespace render
