#pragma once
// The page window's command "Transizione" (10628) and its guard: a page holding an object that
// cannot be painted with a transition (child windows, moving pictures and texts, videos,
// controls, trees, tables, sound streams, rich-text files) has its transition switched off and
// no dialog; any other page opens the transition dialog with its own values or the defaults.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kCmdTransizione = 10628;
inline constexpr int kPaginaProibita = 30000, kPaginaPermessa = 1;
inline constexpr const char* kNoteTransizioneProibita =
    "Questa pagina non pu\xF2 avere una transizione: contiene finestre, panorami, immagini o testi in movimento, "
    "video, controlli, alberi, tabelle, suoni a flusso o testi RTF.";

// Looks through the page file's text for what cannot take a transition. On a match switches the
// transition off (editing::costanzo) and gives kPaginaProibita; otherwise sets `pagine_proibite` to
// "non proibite" and gives kPaginaPermessa. `page_file` is not used.
int fai_ulteriorecontrollo(const std::string& page_file, const std::string& page_text);

// The command as a page-window clause. A page that cannot take a transition gets the note
// kNoteTransizioneProibita instead of the dialog.
bool transizione(platform::Window w, const platform::Event& e);

}  // namespace dialogs
