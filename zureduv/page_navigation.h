#pragma once
// The reader's page navigation: the numbered-page keywords (local pages here, web mode through
// the reader's web services) and the page links that replace a window's page ('#', '-') or open
// one in a child window ('&', ".pag").
#include <string>

#include "platform/gui/gui_types.h"
#include "reader/action_interpreter.h"

namespace zureduv {

using platform::Window;
using reader::Esito;

// "<pag.successiva con suono>", "<pag.successiva>", "<pag.successiva figlia>", "<pag.precedente>",
// "<pag.precedente figlia>": true when the link to the neighbour page ran.
bool pagina_vicina(Window w, const std::string& keyword);
// '#' + page: the full page change; not applying when the page is missing (after the note of
// se_esiste_si for an empty name).
Esito collegamento_pieno(Window w, const std::string& rest);
// '-' + page: the page change that keeps sounds playing: the old page's windows go as with '#'.
// From a pop-up, which goes with them, the page shows in the window holding it.
bool collegamento_con_suono(Window w, const std::string& rest);
// '&' and ".pag" forms: the page file up to its first ".pag" as written (a name written ".PAG"
// does not apply), opened in a "move" or "tabella" child window by the shared forms.
bool collegamento_figlia(Window w, const std::string& action, bool move);

}  // namespace zureduv
