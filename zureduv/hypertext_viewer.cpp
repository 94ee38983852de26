/*
 * Registers the hypertext page kind and routes four exact action strings to their operations. Each
 * operation's result is simply whether the reader database holds a viewer record, so the window
 * passed in plays no part.
 */
#include "zureduv/hypertext_viewer.h"

#include "pagedb/databases.h"
#include "pagedb/types.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

// The viewer window of the page; the reader never records one.
bool viewer_open() { return database_lettore().contains(pagedb::Pattern::any("finestra_ipertestuale_uno")); }

}  // namespace

// The static local runs the declarations on the first call only. The domain comes first because
// the page kind's list is made of its terms.
void declare_hypertext_kinds() {
    static const bool declared = [] {
        pagedb::declare_domain("ipertesto", {"ipertesto(integer,string,integer,integer,integer,integer)"});
        pagedb::declare_page_kind("ipertesti([ipertesto])", pagedb::kContent);
        return true;
    }();
    (void)declared;
}

bool azione_ipertesto(const std::string& action) {
    return action == "<indice ipertesto>" || action == "<avanti ipertesto>" || action == "<indietro ipertesto>" ||
           action == "<cerca ipertesto>";
}

bool procedura_indice(Window) { return viewer_open(); }
bool procedura_avanti(Window) { return viewer_open(); }
bool procedura_indietro(Window) { return viewer_open(); }
bool procedura_cerca(Window) { return viewer_open(); }

// Here false means either an unknown string or no viewer record; azione_ipertesto tells the two
// apart.
bool esegui_azione_ipertesto(Window w, const std::string& action) {
    if (action == "<indice ipertesto>") return procedura_indice(w);
    if (action == "<avanti ipertesto>") return procedura_avanti(w);
    if (action == "<indietro ipertesto>") return procedura_indietro(w);
    if (action == "<cerca ipertesto>") return procedura_cerca(w);
    return false;
}

}  // namespace zureduv
