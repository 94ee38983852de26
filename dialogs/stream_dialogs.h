#pragma once
// The three dialogs of a page's timed sequence, one page fact each, always built new:
// - 10457 "stream di immagini": pictures shown one after another (`stream_immagini`(Delay, Pictures));
// - 10463 "Stream di pagine": pages shown one after another with a sound
//   (`stream_pagine`(Delay, "semplice" or "loop", Sound, Pages));
// - 10470 "stream pagine:readchar": pages the reader turns with the keys, with a sound
//   (`stream_pagine_key`(Sound, Pages)).
// "Aggiungi" appends the files chosen (several at once) and shows "&Applica" and "Elimina"; the
// sound button puts the chosen sound in its field. "&Applica" replaces the page's fact of the
// dialog's kind and saves the page (`applica`); a delay that is not a number above 0, or (page
// streams) a sound field that is empty or names no file, gets the bad-input note and changes
// nothing. "&Cancella" closes through `distruggi1`; the close box only closes.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgStreamImmagini = 10457, kDlgStreamPagine = 10463, kDlgStreamPagineKey = 10470;
// Controls of the family: the delay, the kind of a page stream, the sound fields, the lists, the
// add and remove buttons.
inline constexpr int kStreamRitardo = 10459, kStreamTipo = 10468, kStreamSuono = 10466, kStreamSuonoKey = 10472;
inline constexpr int kStreamListaImmagini = 10461, kStreamListaPagine = 10469, kStreamListaPagineKey = 10473;
inline constexpr int kStreamAggiungiImmagini = 10460, kStreamAggiungiPagine = 10339, kStreamElimina = 10340;
inline constexpr int kStreamScegliSuono = 10465, kStreamScegliSuonoKey = 10471;

// Each opens its dialog modally over the page window and returns when it has closed.
bool dlg_stream_di_immagini_Create(Window page);
bool dlg_stream_di_pagine_Create(Window page);
bool dlg_stream_paginereadchar_Create(Window page);

}  // namespace dialogs
