#pragma once
// The pop-up text dialog 10216 "Testo" over the picture-button dialog: the text a button shows for
// one mouse state, its character size, text and background colours, and the box it shows in,
// just below the button's rectangle (`rettangolo_per_voduru`) and centred under it, as wide as the
// text in that size plus 20 pixels and as high as the text. "&Accetta" writes
// "Text;Left Top Right Bottom;Size TextColour BackgroundColour" into field 10395 of the
// picture-button dialog and closes. A text holding ";" (which would end the text early when the
// reader splits the string) gets a note and the dialog stays open; a size that is not a whole
// number above 0, a colour that is not a whole number, or no author's rectangle gets the bad-input
// note and the dialog closes; either way nothing is written.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Rct;
using platform::Window;

inline constexpr int kDlgTesto = 10216;
inline constexpr int kTestoTesto = 10065, kTestoCar = 10217, kTestoColore = 10046, kTestoSfondo = 10220;
inline constexpr int kTestoColoreT = 10133, kTestoColoreSf = 10219, kTestoAzione = 10395;
inline constexpr const char* kNotePuntoEVirgola = "Il testo non pu\xF2 contenere il punto e virgola (;)";

// The pop-up box for a text measuring `width` x `height` pixels under the button rectangle `button`.
Rct riquadro_popup(const Rct& button, int width, int height);

// The box of `text` in Times New Roman of `size` points under the author's rectangle
// (`rettangolo_per_voduru`); nothing when `size` is not a whole number above 0 or there is no
// author's rectangle.
std::optional<Rct> calcola_ablp(Window w, const std::string& text, const std::string& size);

// Opens the dialog over the picture-button dialog; returns when it has closed.
void dlg_testo_da_azione_create(Window button_dialog);

}  // namespace dialogs
