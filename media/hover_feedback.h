#pragma once
// The reader's hover feedback on texts with a link, colour links and image-map areas: entering
// one redraws the text in its link colour, runs the colour link's hover link, or shows the area's
// hover look; leaving it puts the page back. One object at a time counts as entered; the state is
// the state facts `prima_volta_di_pulsante` ("vero" while none is), `struttura_unica_1` (the
// text or area entered), `colore_prescelto` (the colour link entered) and `pittura_per_update`
// (the page area under the area's look). Leaving always restores the look and the flag, whether or
// not a link window was open to close.
#include <functional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// The move clauses, in the order the handler tries them: texts before picture buttons, colour
// links and areas after them.
bool entrato_nel_testo(Window w, const platform::Event& e);
bool uscito_dal_testo(Window w, const platform::Event& e);
bool entrato_nel_colore(Window w, const platform::Event& e);
bool entrato_nella_zona(Window w, const platform::Event& e);
bool uscito_dal_colore(Window w, const platform::Event& e);
bool uscito_dalla_zona(Window w, const platform::Event& e);
// The pointer left the window (e_mouseleave): the window gets a move to a point off every object
// of it, so what the pointer had entered there is left as by a move off it.
bool uscito_dalla_finestra(Window w, const platform::Event& e);

// What a text record needs to draw its text again: the text, its rectangle, style string,
// movement and font.
struct TestoRegistrato {
    std::string text;
    platform::Rct rect;
    std::string style, movement;
    platform::FontBytes font;
};
// Drawing a registered text in a colour where the page drew it. By default the text writers' own
// redraw, so the hover look covers the page's letters exactly and the text's own colour with its
// movement gives the page's look back.
struct HoverServices {
    std::function<void(Window, const TestoRegistrato&, platform::Colour)> disegna_testo;
};
HoverServices& hover_services();

// Puts the texts' clauses at the front of the page window's move group (34) and the colour-link
// and area clauses at its end.
void install_hover_feedback();

}  // namespace media
