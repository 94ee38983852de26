// Delete of the selected object, kind by kind.
#include "editing/delete.h"

#include <functional>

#include "editing/edit_menu.h"
#include "editing/list_primitives.h"
#include "editing/moving.h"
#include "editing/records.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "shell/handles.h"
#include "platform/gui/window.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Where the page is repainted after the removal.
enum class Area { object, window };

// One kind: the removal from the page database, false (nothing changed) when it cannot be made.
struct Clause {
    // Matched against the selection's kind. Two rows may share a kind, as "immagini semplici"
    // does; their removers then tell the cases apart.
    const char* kind;
    // Null for a kind deleted in whatever mode, and then only the receiving window's own selection
    // counts.
    const char* marking_mode;  // the marking mode the kind is deleted in; any window's selection
    Area area;
    // A false answer sends the search on to the next row, so a remover must refuse before it
    // changes anything.
    std::function<bool(Window, const Oggetto&)> remove;
};

// The list of the page's first fact `kind` without the first record equal to `record`; false
// when the page holds no such list or no such record.
template <class R>
bool remove_record(const char* kind, const std::optional<R>& record) {
    // The record is rebuilt from the selection's fields; without one there is nothing to compare
    // with the page's list.
    if (!record) return false;
    const auto fact = pagedb::database_pagina().first(Pattern::any(kind));
    // Each step passes an empty result on, so a missing fact, a fact that does not read as a list
    // of R and a list without the record all end in the same refusal. One record goes per call:
    // from A, B, A, deleting A leaves B, A.
    const auto list = fact ? pagedb::from_list_fact<R>(*fact) : std::nullopt;
    const auto rest = list ? cancella_elem(*record, *list) : std::nullopt;
    if (!rest) return false;
    // The only write comes after every check, which is what keeps the page unchanged on a refusal.
    metti_lista(kind, *rest);
    return true;
}

// Pictures, buttons and videos are registered with the names the file search found: the record
// registered as `record` is the one taken out.
template <class R>
bool remove_found(const char* kind, const std::optional<R>& record, const CampiFile<R>& files) {
    // Plain equality with the registered record is not enough here, since the registered file
    // names may differ from the stored ones; `files` tells the search which fields hold them.
    const auto taken = record ? togli_registrato(kind, *record, files) : std::nullopt;
    if (!taken) return false;
    metti_lista(kind, taken->rest);
    return true;
}

// True even when the database held no such fact, so that it can stand in a chain of conditions. As
// it cannot refuse, any guard must come before it in that chain.
bool remove_all(pagedb::Database& db, const char* kind) {
    db.remove_all(kind);
    return true;
}

// True when the selection carries nothing beyond its kind and rectangle.
bool no_strings(const Oggetto& o) { return o.s1.empty() && o.s2.empty() && o.s3.empty() && o.strings.empty(); }

// False when no main page window is recorded, so the automatic toolbar then cannot be deleted.
bool is_main_page_window(Window w) {
    const auto main = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    return main && shell::window_of(main->args()[0]) == w;
}

// The rows are tried from the top and the first whose remover succeeds ends the search. A new kind
// needs a row here, with guards that refuse selections whose fields do not fit its record.
const std::vector<Clause>& clauses() {
    using pagedb::database_pagina;
    // Built at the first call and kept for the rest of the run, so the removers must capture
    // nothing that belongs to one call.
    static const std::vector<Clause> table = {
        {"coordinate figlia", "marcatura sottofinestra", Area::object,
         [](Window, const Oggetto& o) {
             // The mark is found by value: its rectangle and its strings s2 and s3 must all equal
             // those of a stored record.
             return o.s1.empty() &&
                    remove_record("coordinate_figlia", std::optional{pagedb::CoordFiglia{from_rct(o.rect), o.s2, o.s3}});
         }},
        {"coordinate VR", "marcatura panorama", Area::object,
         [](Window, const Oggetto& o) {
             // This record has room for one string only, so a selection with s3 or further strings
             // filled is refused instead of being matched on part of its fields.
             return o.s1.empty() && o.s3.empty() && o.strings.empty() &&
                    remove_record("coordinate_vr", std::optional{pagedb::CoordVr{from_rct(o.rect), o.s2}});
         }},
        {"toolbar-automatico", nullptr, Area::object,
         [](Window w, const Oggetto& o) {
             // The window test stands before the removal because the removal takes the whole fact
             // and cannot fail.
             return no_strings(o) && is_main_page_window(w) && remove_all(database_pagina(), "automatic_tollbar");
         }},
        {"trascinamento", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("drag", drop_del_registro(o)); }},
        {"coordinate", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("coordinate", coord_del_registro(o, o.rect)); }},
        {"timer pagina", nullptr, Area::object,
         [](Window, const Oggetto&) { return remove_all(database_pagina(), "timer_pagina"); }},
        {"stream_di_suoni", nullptr, Area::window,
         [](Window, const Oggetto& o) {
             // Two databases are changed: the state fact goes first, then the page's own. Both
             // removals answer true, so once the guards pass neither is skipped.
             return o.s3.empty() && o.strings.empty() && remove_all(pagedb::database_stato(), "serve_per_stream") &&
                    remove_all(database_pagina(), "stream_suoni");
         }},
        {"toolbar", nullptr, Area::window,
         [](Window, const Oggetto&) { return remove_all(database_pagina(), "avanzamento"); }},
        {"finestra-toolbar", nullptr, Area::window,
         [](Window, const Oggetto&) { return remove_all(database_pagina(), "avanzamento"); }},
        // Only the selected table: the page's other tables stay.
        {"tabelle", nullptr, Area::window,
         [](Window, const Oggetto& o) {
             // Rectangle and strings together identify the table, so two tables with the same
             // strings in different places are told apart.
             return remove_record("tabelle", std::optional{pagedb::Tabella{from_rct(o.rect), o.strings}});
         }},
        {"albero", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("elenco_alberi", albero_del_registro(o, o.rect)); }},
        {"rtf", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("file_rtf", rtf_del_registro(o, o.rect)); }},
        {"pulsanti", nullptr, Area::object,
         [](Window, const Oggetto& o) {
             // The guard on s2 runs first, so a selection with that field filled never reaches the
             // search by file name.
             return o.s2.empty() &&
                    remove_found("pulsanti", pulsante_del_registro(o, o.rect), kFilePulsante);
         }},
        {"testo semplice", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("testo_semplice", testo_del_registro(o, o.rect)); }},
        {"pulsanti animati", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("p_animati", animato_del_registro(o, o.rect)); }},
        {"controllo", nullptr, Area::object,
         [](Window, const Oggetto& o) {
             return remove_record("controlli_pagina", controllo_del_registro(o, o.rect));
         }},
        {"immagini semplici", nullptr, Area::object,
         [](Window, const Oggetto& o) {
             // An ordinary picture repaints only its own rectangle. A panorama is refused here and
             // falls to the next row.
             return o.s2 != "panorama" && remove_found("immagini_assolute", immagine_del_registro(o, o.rect),
                                                       kFileImmagine);
         }},
        {"immagini semplici", nullptr, Area::window,
         [](Window, const Oggetto& o) {
             // The same removal for a panorama, kept as a separate row because the whole client
             // area has to be repainted.
             return o.s2 == "panorama" && remove_found("immagini_assolute", immagine_del_registro(o, o.rect),
                                                       kFileImmagine);
         }},
        {"avi", nullptr, Area::object,
         [](Window, const Oggetto& o) {
             return remove_found("file_avi", avi_del_registro(o, o.rect), kFileVideo);
         }},
        {"disegni", nullptr, Area::object,
         [](Window, const Oggetto& o) { return remove_record("disegni", disegno_del_registro(o, o.rect)); }},
        {"forme", nullptr, Area::object,
         [](Window, const Oggetto& o) {
             // A selection with extra strings is refused before its record is built.
             return o.strings.empty() && remove_record("forme_l", forma_del_registro(o));
         }},
    };
    return table;
}

// The selection of the clause: of this window, or of any window for the marks.
std::optional<Oggetto> selection_for(Window w, const Clause& c) {
    // Without a marking mode the selection must be the one held by `w`.
    if (!c.marking_mode) return selezione(w);
    const auto fact = pagedb::database_stato().first(Pattern::any("struttura_unica_sel"));
    if (!fact) return std::nullopt;
    // The window named in the fact is not compared with `w`: in a marking mode the mark may have
    // been selected in another window.
    return entry_of(*fact);
}

// False when no mode is stored, so the marks cannot be deleted then.
bool in_mode(const char* mode) {
    const auto fact = pagedb::database_stato().first(Pattern::any("voduru_zureduv"));
    return fact && fact->args()[0].as_string() == mode;
}

}  // namespace

// Runs the first row that fits the selection and then hands the area to repaint to
// continua_attiva. Deleting a panorama, for example, passes the first "immagini semplici" row,
// whose remover refuses it, and succeeds in the second with the client rectangle as area.
bool elimina(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdElimina) return false;
    for (const Clause& c : clauses()) {
        // Tested before the selection is read, because these rows accept the selection of any
        // window and the mode is their only limit.
        if (c.marking_mode && !in_mode(c.marking_mode)) continue;
        const auto selected = selection_for(w, c);
        // The remover must stay last in this condition: it changes the page, so it may run only
        // once the kind is known to match.
        if (!selected || selected->kind != c.kind || !c.remove(w, *selected)) continue;
        // `selected` is a copy, so its rectangle is still good after the object has left the page.
        const Rct area = c.area == Area::window ? platform::win_GetClientRect(w) : selected->rect;
        // Called only after the removal, so that the page is saved without the object. Its answer
        // is not used: the command counts as handled once the object is gone.
        continua_attiva(w, area);
        return true;
    }
    // No row applied and the page is unchanged; the command is left unhandled.
    return false;
}

}  // namespace editing
