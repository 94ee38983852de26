// Creating from the rubber band.
#include "editing/create_from_band.h"

#include <functional>
#include <map>

#include "editing/inplace_text.h"
#include "editing/list_primitives.h"
#include "editing/neighbours.h"
#include "editing/replace_rect.h"
#include "editing/rubber_band.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_saving.h"

namespace editing {

namespace {

using pagedb::Term;

void set_state(const char* kind, const std::string& value) {
    shell::set_single(pagedb::database_stato(), shell::str_fact(kind, value));
}
void nuovo() { set_state("avi_condizione", "nuovo"); }

// The 24 strings of a new picture button: its link rectangle, then look, action, cursor, sound
// and text for mouse down, mouse up, pointer in and pointer out.
std::vector<std::string> button_state_strings() {
    std::vector<std::string> s = {"0", "0", "0", "0"};
    for (const char* look : {"niente", "niente", "inset", "niente"}) {
        const bool out = s.size() == 19;
        s.insert(s.end(), {look, "nessuna", out ? "freccia" : "mano", "", ""});
    }
    return s;
}

using Launch = std::function<bool(Window)>;

const std::map<std::string, Launch>& launchers() {
    static const std::map<std::string, Launch> table = {
        {"immagini", [](Window w) { return nuovo(), neighbours().dlg_immagini1_Create(w, "", "stira", "1000 1 1"); }},
        {"timer pagina", [](Window w) { return nuovo(), neighbours().dlg_imer_create(w, "15000", "", "", "64", "3"); }},
        {"lead", [](Window w) { return nuovo(), neighbours().dlg_forme_Create(w); }},
        {"coordinate", [](Window w) { return nuovo(), neighbours().dlg_coordinate_Create(w, "nessuna", "niente"); }},
        {"pulsanti",
         [](Window w) {
             nuovo();
             shell::set_single(pagedb::database_stato(), Term::compound("tipo_finestra_num", {Term::integer(1)}));
             return neighbours().dlg_immagini_Create(w, platform::program_folder() + "pulsanti\\avanti1.bmp", "", "",
                                          button_state_strings());
         }},
        {"testo semplice", [](Window w) { return apri_testo_nuovo(w); }},
        {"video", [](Window w) { return nuovo(), neighbours().dlg_video_Create(w, "", "", "down"); }},
        {"tabella", [](Window w) { return nuovo(), neighbours().dlg_tabella_Create(w, {}); }},
        {"albero", [](Window w) { return nuovo(), neighbours().dlg_albero_Create(w, "", "alto", "8"); }},
        {"allineamento", [](Window w) { return neighbours().dlg_allineamento_Create(w); }},
        {"controllo", [](Window w) { return nuovo(), neighbours().dlg_specifiche_controlli_Create(w, "bottone", "", "", {}); }},
        {"rtf", [](Window w) { return nuovo(), neighbours().dlg_file_rtf_Create(w, "", "", "no", "no"); }},
        {"con toolbar", [](Window w) { return set_state("arrivo_da1", "toolbar"), neighbours().dlg_toolbar_Create(w); }},
        {"suonomarcato", [](Window w) { return neighbours().dlg_suono_marcato_create(w); }},
        {"pulsanti animati",
         [](Window w) { return nuovo(), neighbours().dlg_pulsanti_animati_Create(w, "", "", "auto", "100"); }},
        {"automatico", [](Window w) { return nuovo(), neighbours().dlg_senza_controlli_Create(w); }},
    };
    return table;
}

// The band is wiped from the screen and forgotten.
bool wipe_band(Window w) {
    const auto band = rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!band) return false;
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    platform::win_Invalidate(w, grown(*band, 2));
    return true;
}

// The selected object takes the band as its rectangle; the page is saved and the old and new
// places repainted. A kind that cannot be resized leaves the registry and the selection alone.
bool stretch(Window w) {
    set_premuto_per_trascina({});
    const auto selected = selezione(w);
    const auto band = rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!selected || !band || band->empty()) return false;
    if (!cancella_ripristina(*selected, *band)) return false;
    const KeptSelection kept;
    svuota_registro();
    pagedb::database_stato().remove_all("rettangolo_per_update");
    const Rct covered = platform::rect_Union(grown(selected->rect, 13), grown(*band, 13));
    pagedb::database_stato().add_front(
        Term::compound("rettangolo_per_update", {render::rct_term(selected->rect), render::rct_term(covered)}));
    pagedb::database_stato().remove_all("struttura_unica_sel");
    pagedb::database_stato().remove_all("zona_selezionata");
    const auto defaults = ritrova_spec();
    if (defaults && shell::bubba(w, "", *defaults)) return true;
    kept.put_back();
    return false;
}

}  // namespace

bool diversifica(Window w, const std::string& mode) {
    if (mode.empty() || mode == "niente") return wipe_band(w);
    if (prima_parola(mode) == "disegni") {
        prendi_lista<pagedb::OggettoG>("disegni");
        const std::size_t after = mode.find("disegni") + 7;
        if (neighbours().metti(w, mode.substr(after))) return true;
    }
    if (mode == "stretch") return stretch(w);
    if (mode == "testo semplice")
        return pagedb::database_pagina().contains(pagedb::Pattern::any("rettangolo_per_voduru")) &&
               lancia_il_dialogo_relativo(w, mode);
    if (mode == "disegni") return false;
    const auto band = rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!band) return false;
    set_rct_fact(pagedb::database_stato(), "rettangolo_per_dialogo", *band);
    return lancia_il_dialogo_relativo(w, mode);
}

bool lancia_il_dialogo_relativo(Window w, const std::string& mode) {
    const auto it = launchers().find(mode);
    return it != launchers().end() && it->second(w);
}

// The page's own facts decide, not a search of its text, so a text that merely mentions a
// sequence fact refuses nothing. The text is read as the page's load reads it, every line that
// reads, so a sequence after a line that does not read still refuses.
bool eventuale_proibizione(Window w, const std::string& page_text, const std::string& kind) {
    pagedb::Database page(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    shell::trap([&] { pagedb::load_readable_text(page, page_text); });
    for (const char* sequence : {"stream_immagini", "stream_pagine", "stream_pagine_key"}) {
        if (page.count(sequence) == 0) continue;
        platform::dlg_Note("Non \xE8 possibile introdurre l'oggetto");
        return true;
    }
    if (kind == "img_timer") return neighbours().dlg_stream_di_immagini_Create(w);
    if (kind == "pagine_timer") return neighbours().dlg_stream_di_pagine_Create(w);
    if (kind == "pagine_readchar") return neighbours().dlg_stream_paginereadchar_Create(w);
    return false;
}

}  // namespace editing
