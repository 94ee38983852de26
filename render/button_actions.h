#pragma once
// The state actions of a picture button in reader mode. A button carries, for each mouse state
// (down, up, pointer in, pointer out), five strings: the look ("Grafica"), the action ("Azione"),
// the cursor ("Cursore"), the sound ("Suono") and the pop-up text ("Testo"). Each operation here
// turns one such string into its effect on the page window. None tests the mode: only the
// reader-mode mouse clauses call them.
#include <string>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"

namespace render {

using platform::Window;

// The hand cursor resource and the framework's standard arrow.
inline constexpr int kCursoreMano = 10816;
inline constexpr int kCursoreFreccia = 1;

// Applies the picture filter named by `word` ("inverti", "intensità", "contrasto", "saturazione",
// "hue", "emboss", "noise", "mosaico", "olio"; exact, cp1252 bytes) to `bitmap` in place. False
// for any other word.
bool luminario(const std::string& word, platform::BitmapHandle& bitmap);

// Paints the look `grafica` over the object in `rect`; `picture_file` is the button's picture as
// registered. Alternatives, the first that applies wins:
//   "" or "niente": nothing;
//   "inset" / "raised": a 1-pixel frame just inside `rect`, grey top-left and white bottom-right
//     (swapped for "raised"); the pens stay set on the window;
//   a text holding ":\": that picture file (found by the file search) at its natural size at the
//     rectangle's top-left corner, white transparent; when not found, the next alternatives;
//   three whole numbers "effect delay grain" with an existing `picture_file`: that picture painted
//     with the transition;
//   a filter word: `picture_file` (no file search) filtered and painted plainly; a file that
//     cannot be loaded paints nothing.
// False when no alternative applies (a look none of these forms).
bool azione_1(Window w, const std::string& grafica, const std::string& picture_file, const platform::Rct& rect);

// The look of an image-map hot spot under the pointer; `kind` must be "coordinate" (false
// otherwise). `testo` "picture;action" paints that picture (found by the file search) at its
// natural size at the rectangle's corner and runs the action at point (0, 0); a text holding
// ":\" alone paints that picture; any other text is a look of azione_1 with no button picture.
bool azione_11(Window w, const std::string& testo, const std::string& kind, const platform::Rct& rect);

// The frame look of a scroll-window hot spot: "niente" paints nothing; any other look is painted
// by azione_1 with no button picture, so frames and picture paths paint and other words fail.
bool disegna_tipo(Window w, const std::string& grafica, const platform::Rct& rect);

// Runs the action `azione` for a pointer at `point` over the object in `rect`: "nessuna" does
// nothing; "colour;action" runs the action only when the window's pixel under `point` has that
// colour, and does nothing otherwise; any other text is an action string. Before an action runs,
// the clicked answer is marked (introduci_quad). False when the action interpreter fails. A
// program with its own link step (`shell::program().azione_2`) runs that instead.
bool azione_2(Window w, const std::string& azione, platform::Pnt point, const platform::Rct& rect);

// "freccia" sets the arrow, "mano" the hand cursor; any other text changes nothing.
void azione_3(Window w, const std::string& cursore);

// Plays the wave file `suono` without waiting; nothing for the empty name or a missing file.
void azione_4(const std::string& suono);

// Shows the pop-up text "text;L T R B;size foreground background": saves the window's pixels under
// the box (`testo_da_updatare`, `pittura_per_testo`, replacing and destroying an earlier saved
// picture), then draws the box in the background colour with a black 1-pixel border and the text
// centred in the Swiss family. A malformed text shows and records nothing.
void azione_5(Window w, const std::string& testo);

// Puts back the page area under the pop-up text of `w` from the saved picture, and destroys and
// forgets that picture; the box record stays. Nothing when either is missing.
void se_ce_testo(Window w);

}  // namespace render
