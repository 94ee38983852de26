#pragma once
// Picture buttons (`pulsanti`): each button's picture painted scaled to its rectangle with its
// white pixels left out, and the button entered in the object registry `struttura_unica` as
// "pulsanti" with the picture file as found, the page file (the window's title), the rectangle and
// 24 strings: the linked window's rectangle as four decimal texts, then the 20 state strings
// (Down, Up, Move in, Move out; each look, action, cursor, sound, text), where the reader's mouse
// handling and the author's editing find it.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

using platform::Window;

// Paints and registers the buttons in list order. Fails at the first button whose picture is not
// found, or that none of the painting cases takes (no "vero.pag" link and no `pagine_proibite`
// record); the buttons before it stay painted and registered, the later ones are neither. A
// found picture that cannot be read paints nothing and is still registered. A button whose Down
// or Up action names "vero.pag" (in any case) is the page's right answer: its rectangle becomes
// `cerca_rct`, so the last such button of the list wins. `dc` is the rebuild's device context;
// each paint takes one of its own.
bool disegna_i_pulsanti_1(Window w, const std::vector<pagedb::Pulsante>& buttons, platform::Hdc dc);

// The registry strings of a button: its linked window's rectangle, then its 20 state strings.
std::vector<std::string> stringhe_del_pulsante(const pagedb::Pulsante& button);

// Paints the part `picture` of the bitmap scaled into `place` of the window at once, white
// pixels transparent, on a device context of its own. False when the window is gone.
bool dipingi_scalato(Window w, const platform::BitmapHandle& bitmap, const platform::Rct& picture,
                     const platform::Rct& place);

}  // namespace render
