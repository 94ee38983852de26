#pragma once
// The two writers of one simple text. `operazione_scrittura` makes a text's first drawing: still
// in author mode; in reader mode with its movement (an external movement painted with an imaging
// effect, a still text, a picture filling the letters) or, for the placeholder texts "$", "°"
// and "%", with the current mark, the answer that gave it, or the average mark.
// `operazione_scrittura_2` draws a text again, still, when a page already shown in reader mode is
// painted again, showing the same values as the first drawing. Every drawing is the imaging
// layer's rotated 3-D text at the text's rectangle with its own font, colours, depths and angle.
#include <string>

#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// The writers' arguments: what the drawing pass takes from the text object and its
// style string.
struct Scrittura {
    int step = 1;
    Window window;
    platform::Rct rect;
    std::string movement;  // author mode: the whole field; reader mode: the part before ";"
    std::string link;
    std::string text;
    std::string style;
    platform::FontBytes font;
    platform::Colour colour = 0;
    int flags = 4096;
    int depth_x = 0, depth_y = 0;
    platform::Colour shadow = 0, highlight = 0;
    int angle = 0;  // tenths of a degree
};

// Draws the text still with the rotated 3-D text call at its rectangle, with its own colour,
// angle, flags, depths, shadow and highlight colours, on its window.
void disegna_fermo(const Scrittura& s);

// The first drawing. False when no case applies: a mode other than author or reader, or in
// reader mode a "%" text with no score record or a negative sum. A "%" text whose sum is 0 shows
// the note "Non hai risposto alle domande oppure la tua valutazione è pari a zero", draws nothing
// and succeeds.
bool operazione_scrittura(const Scrittura& s);

// The redraw: in reader mode a placeholder shows its value as at the first drawing; otherwise a
// movement holding ":" fills the letters with that picture (in author mode a "%" is then drawn as
// written); otherwise the text with "$" and "°" replaced as at the first drawing; "%" in reader
// mode shows the average, or nothing (and no note) while the sum is 0. False for "%" with no
// score record or a negative sum, and for "%" in author mode.
bool operazione_scrittura_2(const Scrittura& s);

// The text a placeholder shows in reader mode: "$" the mark of `voto`, "°" its answer name, each
// left as written without a `voto` fact; any other text itself.
std::string testo_mostrato(const std::string& text);

// A real number as "%lg" writes it (six significant digits).
std::string numero_lg(double value);

}  // namespace text_controls
