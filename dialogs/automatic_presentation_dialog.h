#pragma once
// The automatic presentation dialog 10451 "Senza controlli": a run of sound records (`suono` of
// the page's `suoni` list), each pairing a sound with a picture shown at a position. It opens
// when the author releases a rubber band in the insertion mode "automatico", the band's left and
// top edge standing as the position (x, y). "WAV" and "BMP" choose the two files; "Aggiungi"
// adds a line "sound+picture;x,y" and keeps the record it stands for, made from the fields;
// "Elimina" removes the selected line. "&Applica" appends the records, in line order, at the end
// of the page's `suoni` and saves the page; a position that is not a whole number gets the
// bad-input note and changes nothing. "&Cancella" closes through `distruggi1`.
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgSenzaControlli = 10451;
inline constexpr int kAutoWav = 10452, kAutoBmp = 10453, kAutoSuono = 10117, kAutoImmagine = 10118;
inline constexpr int kAutoX = 10454, kAutoY = 10065, kAutoAggiungi = 10339, kAutoElimina = 10340, kAutoLista = 10456;

// Opens the dialog over the page window; false, opening nothing, without the author's rectangle
// (`rettangolo_per_voduru`).
bool dlg_automatico_Create(Window page);

}  // namespace dialogs
