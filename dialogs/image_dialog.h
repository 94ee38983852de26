#pragma once
// The modal dialog 10554 "Immagini": a picture placed on the page (`immagine` in
// `immagini_assolute`). The author chooses the picture file (from disk or the clip art), its
// rectangle, one of thirteen display modes and a transition effect (effect number, delay, grain:
// typed, reset to none, taken from the program's "lista.lst" or from the effects picker); the
// preview box shows the picture and replays the effect. Apply checks the mode against the
// picture's size and type, puts the picture in front of the page's list and saves the page.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgImmagini = 10554;

inline constexpr const char* kNoteNomeFile = "Introduci il nome del file";
inline constexpr const char* kNoteModalita = "Cambia modalit\xE0,questa non \xE8 accettabile";
inline constexpr const char* kNotePanorama = "Con le immagini 'Panorama' puoi usare solo BITMAP (*.bmp)";

// The thirteen display modes in list order.
const std::vector<std::string>& modi_di_visualizzazione();

// An effect text "E D G" split into its three parts: the first word, the second word, and what
// follows the one character after the second word. Nothing when a part is missing.
struct TestoEffetto {
    std::string effect, delay, grain;
};
std::optional<TestoEffetto> dividi_effetto(const std::string& text);

// The check of a display mode against the rectangle's size (w, h), the picture's (pic_w, pic_h),
// the file name and the page window's client width: nothing when it passes, else the note.
std::optional<std::string> verifica_modo(const std::string& mode, int w, int h, int pic_w, int pic_h,
                                         const std::string& file, int client_width);

// Opens the dialog over the page window for the picture `file` in `mode` with `effect`, on the
// rectangle `rettangolo_per_voduru`; returns when it is closed. False, opening nothing, without
// that rectangle, for a mode not among the thirteen, or an effect text without three parts.
bool dlg_immagini1_Create(Window page, const std::string& file, const std::string& mode, const std::string& effect);
bool dlg_immagini1_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
