#pragma once
// The modal dialog 10479 "File RTF": a rich-text object of the page (`file_rtf` in the page fact
// `file_rtf`): the rich-text file shown in a rectangle of the page, an optional background
// picture and the two scroll bars. "&Edita" opens the file in an editor window of the rich-text
// control over the dialog; there the author writes links through the "Link" dialog (Ctrl+K) and
// saves with Ctrl+S, and a click on a link phrase shows its text and code in a note. "&Applica"
// and "&Cancella" first offer to save an editor's text that changed ("Vuoi registrare le
// modifiche ?"), so that the page shows what was typed.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgFileRtf = 10479;
inline constexpr const char* kNoteFileNonEsiste = "Il File non esiste";

// The note that shows a link phrase and its code.
std::string testo_evidenziato(const std::string& phrase, const std::string& code);

// Opens the dialog over the page window for the rich-text file `file` with the background picture
// `background` and the scroll bars `vertical` and `horizontal` ("no" or "si"), on the rectangle
// `rettangolo_per_voduru`; returns when it is closed. False, opening nothing, without that
// rectangle or for a scroll-bar value other than "no" and "si".
bool dlg_file_rtf_Create(Window page, const std::string& file, const std::string& background,
                         const std::string& vertical, const std::string& horizontal);
bool dlg_file_rtf_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
