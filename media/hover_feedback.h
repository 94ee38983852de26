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

// Drawing a simple text (text, rectangle, style string, colour, font record) in a colour, which
// the text objects' owner fills with its rotated 3-D text. The least form draws the text plainly.
struct HoverServices {
    std::function<void(Window, const std::string& text, const platform::Rct&, const std::string& style,
                       platform::Colour, const platform::FontBytes&)>
        disegna_testo;
};
HoverServices& hover_services();

// Puts the texts' clauses at the front of the page window's move group (34) and the colour-link
// and area clauses at its end.
void install_hover_feedback();

}  // namespace media
