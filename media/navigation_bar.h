#pragma once
// The automatic navigation bar of a page (`automatic_tollbar`): a raised bar at the page's
// bottom left with a forward button ("avanti"), a back button ("indietro") or both. It is drawn
// and registered by the page rebuild in both modes; in reader mode a left press on a button shows
// it pressed and a left release on a button runs its page link.
//
// Geometry for the bar (L, T, R, B), H = B - T: the forward slot (L+1, T+1, L+1+H, B-1) and, 2
// pixels to its right, the back slot (L+H+3, T+1, L+2H+3, B-1); a bar of kind "indietro" leaves
// the first slot empty. Each arrow is a black triangle inside its slot.
#include <array>
#include <optional>
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Pnt;
using platform::Rct;
using platform::Window;

// The slot of button `kind` ("avanti" or "indietro") for the rectangle `r`, and its arrow
// triangle (m = t + 5 + (b - t - 10) / 2, truncated). Nothing for any other kind.
struct PulsanteBarra {
    Rct slot;
    std::array<Pnt, 3> arrow;
};
std::optional<PulsanteBarra> ricava_rct(const std::string& kind, const Rct& r);

// Draws the arrows of `kind` ("avanti", "indietro" or both, "avanti-indietro") for `r` as
// triangles filled black, outlined with the window's pen. False, drawing nothing, for any other
// kind.
bool disegna_azione(Window w, const Rct& r, const std::string& kind);

// Registers the bar in `struttura_unica` (kind "toolbar-automatico") and draws it: the bar
// filled in its fill style and framed in its line colour and width, a white and grey bevel, then
// the arrows on the inner rectangle. False for a kind other than the three, after the bar has
// been registered and framed.
bool disegna_il_tollbar_atomatico(Window w, const pagedb::AutomaticTollbar& bar);

// A press at `p`: the first button of the bar's kind whose slot holds `p` (edges included) is
// drawn pressed. False when no button holds the point.
bool disegna_BOT(Window w, Pnt p, const Rct& bar, const std::string& kind);

// A release at `p`: the button whose slot holds `p` (the back slot is tried first) has its slot
// invalidated and its link run on the window. Nothing when no button holds the point.
void disegna_bot_UP(Window w, Pnt p, const pagedb::AutomaticTollbar& bar);

// Puts the bar into the program: its drawing into the page rebuild's toolbar step, its press
// into the click-driven series' press, and the reader's release on a page with a bar, always
// taken, as the last release clause of the page window. Runs once.
void install_navigation_bar();

}  // namespace media
