// The new-or-update, take and put-back routines of the object lists, and the fixed lists.
#include "dialogs/object_lists.h"

#include <functional>

#include "editing/list_primitives.h"
#include "editing/records.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using editing::Oggetto;
using pagedb::Pattern;
using pagedb::Term;

// Turns a selection record back into the list element it was drawn from, or gives nothing when the
// record does not fit the type. The result must equal the stored element, since the lists are
// searched by equality.
template <class R>
using Rebuild = std::function<std::optional<R>(const Oggetto&)>;

// The old term of the first selection record of `kind` (of window `page` when given) that
// rebuilds into one.
template <class R>
std::optional<R> selected(const std::string& kind, std::optional<Window> page, const Rebuild<R>& rebuild) {
    for (const Term& fact : pagedb::database_stato().all(Pattern::any("struttura_unica_sel"))) {
        const Oggetto o = editing::entry_of(fact);
        if (o.kind != kind || (page && !(o.window == *page))) continue;
        // A record that does not rebuild is passed over and the search goes on, so a rebuild
        // function can also act as a filter on records of the same kind.
        if (auto record = rebuild(o)) return record;
    }
    return std::nullopt;
}

// The page's list `kind` without its first element equal to `old`, put back whole.
template <class R>
bool remove_from(const std::string& kind, const R& old) {
    // A missing list, one that does not convert and one without an equal element all give false
    // before anything is written. From [A, B, A], removing A leaves [B, A].
    auto fact = pagedb::database_pagina().first(Pattern::any(kind));
    if (!fact) return false;
    auto list = pagedb::from_list_fact<R>(*fact);
    if (!list) return false;
    auto rest = editing::cancella_elem(old, *list);
    if (!rest) return false;
    editing::metti_lista(kind, *rest);
    return true;
}

// "nuovo" means that an object is being added, "aggiorna" that the selected one is being replaced.
// Without the fact the optional is empty and equals neither, so the new-or-update routines fail.
std::optional<std::string> mode() { return editing::str_value(pagedb::database_stato(), "avi_condizione"); }

template <class R>
bool new_or_update(const std::string& sel_kind, std::optional<Window> page, const std::string& list_kind,
                   const Rebuild<R>& rebuild) {
    const auto m = mode();
    // A new object has no old element to take out, so this succeeds without looking at the
    // selection or the list.
    if (m == "nuovo") return true;
    if (m != "aggiorna") return false;
    auto old = selected<R>(sel_kind, page, rebuild);
    // The old element is only taken out here; on success the list is shorter by one until the
    // replacement is put in.
    return old && remove_from(list_kind, *old);
}

// The record rebuilt over the entry's own rectangle.
template <class R>
Rebuild<R> over_rect(std::optional<R> (*rebuild)(const Oggetto&, const platform::Rct&)) {
    return [rebuild](const Oggetto& o) { return rebuild(o, o.rect); };
}

// New-or-update for the kinds registered under the names the file search found (`files`): the
// edited object is the record registered as the selection's (`editing::togli_registrato`), and
// the names it was stored with are given back for the dialog to write again. `also`, when given,
// is a further step of the update, given the record as stored; it runs before the page's list
// changes, and when it fails the update fails with the list as it was.
template <class R>
std::optional<NomiRegistrati> new_or_update_found(const std::string& sel_kind, std::optional<Window> page,
                                                  const std::string& list_kind, const Rebuild<R>& rebuild,
                                                  const editing::CampiFile<R>& files,
                                                  const std::function<bool(const R&)>& also = {}) {
    const auto m = mode();
    // An empty map is success with no names to restore, unlike nullopt, which is failure; callers
    // must test the optional and not the map's size.
    if (m == "nuovo") return NomiRegistrati{};
    if (m != "aggiorna") return std::nullopt;
    const auto old = selected<R>(sel_kind, page, rebuild);
    auto taken = old ? editing::togli_registrato(list_kind, *old, files) : std::nullopt;
    // The steps run in order: find the selection, take its record out of a copy of the list, then
    // run `also`. The page's list is written only after all of them succeed.
    if (!taken || (also && !also(taken->record))) return std::nullopt;
    editing::metti_lista(list_kind, taken->rest);
    NomiRegistrati names;
    // The key is the name the selection carries and the value is the one in the stored record. A
    // picture found as "C:\corso\a.bmp" but stored as "a.bmp" gives the pair "C:\corso\a.bmp",
    // "a.bmp", which nome_da_scrivere later looks up.
    for (std::string R::*file : files) names[(*old).*file] = taken->record.*file;
    return names;
}

}  // namespace

std::optional<NomiRegistrati> conditio(Window page) {
    return new_or_update_found("avi", page, "file_avi", over_rect(editing::avi_del_registro), editing::kFileVideo);
}
bool conditio_rtf(Window page) { return new_or_update("rtf", page, "file_rtf", over_rect(editing::rtf_del_registro)); }
bool conditio_alb(Window page) {
    return new_or_update("albero", page, "elenco_alberi", over_rect(editing::albero_del_registro));
}

std::optional<NomiRegistrati> conditio_link() {
    return new_or_update_found<pagedb::Pulsante>(
        "pulsanti", std::nullopt, "pulsanti",
        [](const Oggetto& o) { return o.s2.empty() ? editing::pulsante_del_registro(o, o.rect) : std::nullopt; },
        editing::kFilePulsante);
}

bool conditio_tab(Window page) {
    // This rebuild cannot fail, so the first table record of the window is the one taken, and the
    // update then depends on finding an equal table in the list.
    return new_or_update<pagedb::Tabella>("tabelle", page, "tabelle", [](const Oggetto& o) {
        return pagedb::Tabella{editing::from_rct(o.rect), o.strings};
    });
}

bool conditio_forme() {
    return new_or_update<pagedb::FormaL>("forme", std::nullopt, "forme_l", [](const Oggetto& o) {
        // Shape records that carry strings are left out, and the search goes on to the next one.
        return o.strings.empty() ? editing::forma_del_registro(o) : std::nullopt;
    });
}

std::optional<NomiRegistrati> conditio_img1(Window page) {
    // The window's text serves as the page file name, the key under which the page's tagged
    // pictures are kept.
    const std::string file = platform::win_GetText(page);
    auto& state = pagedb::database_stato();
    std::vector<pagedb::ImmagineP> tagged;
    if (mode() == "aggiorna") {
        // In an update the tagged list must exist and convert as a whole. Either failure returns
        // before the page's own list is touched, whereas dropping an unreadable element here would
        // lose it when the list is written back.
        const auto fact = state.first(Pattern{"immagini_assolute_p", {Term::string(file), {}}});
        if (!fact) return std::nullopt;
        for (const Term& t : fact->args()[1].items()) {
            auto p = pagedb::from_term<pagedb::ImmagineP>(t);
            if (!p) return std::nullopt;
            tagged.push_back(*p);
        }
    }
    // The page's copy loses the same picture, or nothing changes; the entries of the other pages
    // go too: they are built again when those pages load.
    std::optional<std::vector<pagedb::ImmagineP>> tagged_rest;
    const auto names = new_or_update_found<pagedb::Immagine>(
        "immagini semplici", std::nullopt, "immagini_assolute", over_rect(editing::immagine_del_registro),
        editing::kFileImmagine, [&](const pagedb::Immagine& stored) {
            // The stored record is compared, not the one rebuilt from the selection, because their
            // file names may differ and the tagged copy must match by equality. Returning false
            // makes new_or_update_found stop before it writes the list.
            tagged_rest = editing::cancella_elem(pagedb::ImmagineP{file, stored}, tagged);
            return tagged_rest.has_value();
        });
    // For a new object the callback never runs, so `tagged_rest` is empty and the empty name map
    // is returned with the facts unchanged. A failed update leaves here too.
    if (!names || !tagged_rest) return names;
    state.remove_all("immagini_assolute_p");
    std::vector<Term> items;
    for (const auto& p : *tagged_rest) items.push_back(pagedb::to_term(p));
    state.add_front(Term::compound("immagini_assolute_p", {Term::string(file), Term::list(std::move(items))}));
    return names;
}

std::string nome_da_scrivere(const NomiRegistrati& names, const std::string& field) {
    // A name that is not in the map is returned as it is. That covers new objects, whose map is
    // empty, and a file the author has changed in the dialog.
    const auto it = names.find(field);
    return it == names.end() ? field : it->second;
}

// A hot spot keyed by a colour is drawn under its own kind; it is stored in the same list.
bool conditio_coordinate(Window page) {
    const Rebuild<pagedb::Coord> rebuild = over_rect(editing::coord_del_registro);
    // The second kind is tried only when the first call fails, and a failed call has written
    // nothing, so at most one element is removed. In "nuovo" mode the first call already succeeds.
    return new_or_update("coordinate", page, "coordinate", rebuild) ||
           new_or_update("coordinate colore", page, "coordinate", rebuild);
}
bool conditio_puls_ani() {
    return new_or_update("pulsanti animati", std::nullopt, "p_animati", over_rect(editing::animato_del_registro));
}
bool conditio_controlli(Window page) {
    return new_or_update("controllo", page, "controlli_pagina", over_rect(editing::controllo_del_registro));
}

bool conditio_coordinate_figlia() {
    return new_or_update<pagedb::CoordFiglia>("coordinate figlia", std::nullopt, "coordinate_figlia",
                                              [](const Oggetto& o) -> std::optional<pagedb::CoordFiglia> {
                                                  // A record with a non-empty s1 is not taken as this
                                                  // type, and the search moves on; s2 and s3 go into
                                                  // the element unchanged.
                                                  if (!o.s1.empty()) return std::nullopt;
                                                  return pagedb::CoordFiglia{editing::from_rct(o.rect), o.s2, o.s3};
                                              });
}

bool conditio_coordinate_vr() {
    return new_or_update<pagedb::CoordVr>("coordinate VR", std::nullopt, "coordinate_vr",
                                          [](const Oggetto& o) -> std::optional<pagedb::CoordVr> {
                                              // Here both s1 and s3 must be empty, since the
                                              // element has room only for the rectangle and s2; a
                                              // record with more could not be rebuilt in full.
                                              if (!o.s1.empty() || !o.s3.empty()) return std::nullopt;
                                              return pagedb::CoordVr{editing::from_rct(o.rect), o.s2};
                                          });
}

// The list names in these readers are the ones the conditio functions above take elements from, so
// a name or element type changed in one place must be changed in the other.
std::vector<pagedb::Pulsante> prendi_i_pulsanti() { return editing::prendi_lista<pagedb::Pulsante>("pulsanti"); }
std::vector<pagedb::PulsantiAnimati> prendi_pulsanti_animati() {
    return editing::prendi_lista<pagedb::PulsantiAnimati>("p_animati");
}
std::vector<pagedb::FileRtf> prendi_rtf() { return editing::prendi_lista<pagedb::FileRtf>("file_rtf"); }
std::vector<pagedb::Controllo> prendi_controlli() { return editing::prendi_lista<pagedb::Controllo>("controlli_pagina"); }
std::vector<pagedb::Albero> prendi_alberi() { return editing::prendi_lista<pagedb::Albero>("elenco_alberi"); }
std::vector<pagedb::Tabella> prendi_tabelle() { return editing::prendi_lista<pagedb::Tabella>("tabelle"); }
std::vector<pagedb::FileAvi1> prendi_avi() { return editing::prendi_lista<pagedb::FileAvi1>("file_avi"); }
std::vector<pagedb::Coord> prendi_coordinate() { return editing::prendi_lista<pagedb::Coord>("coordinate"); }
std::vector<pagedb::CoordVr> prendi_coordinate_vr() { return editing::prendi_lista<pagedb::CoordVr>("coordinate_vr"); }
std::vector<pagedb::CoordFiglia> prendi_coordinate_figlia() {
    return editing::prendi_lista<pagedb::CoordFiglia>("coordinate_figlia");
}
std::vector<pagedb::FormaL> prendi_forme() { return editing::prendi_lista<pagedb::FormaL>("forme_l"); }

std::vector<pagedb::ImmagineP> prendi_immagini_assolute(const std::string& page_file) {
    auto& state = pagedb::database_stato();
    auto fact = state.first(Pattern{"immagini_assolute_p", {Term::string(page_file), {}}});
    if (!fact) {
        // Asking for a page with no entry also creates one, empty, so this reader can change the
        // state database. A later update through conditio_img1 then finds a fact for the page.
        state.add_front(Term::compound("immagini_assolute_p", {Term::string(page_file), Term::list({})}));
        return {};
    }
    std::vector<pagedb::ImmagineP> list;
    // Elements that do not convert are left out of the result, unlike in conditio_img1, where one
    // of them stops the update.
    for (const Term& t : fact->args()[1].items())
        if (auto p = pagedb::from_term<pagedb::ImmagineP>(t)) list.push_back(*p);
    return list;
}

// Merges the picture into the page's tagged list and rewrites both copies from the result. The
// tagged list is the source: the page's plain list is replaced by its pictures, in the same order,
// and not merged separately.
void unisci_immagine(const std::string& page_file, const pagedb::Immagine& picture) {
    const auto tagged = editing::unisci(pagedb::ImmagineP{page_file, picture}, prendi_immagini_assolute(page_file));
    auto& state = pagedb::database_stato();
    // prendi_immagini_assolute has made sure that there is an entry for this page. The pattern
    // names the page file, so the entries of other pages stay.
    state.remove_first(Pattern{"immagini_assolute_p", {Term::string(page_file), {}}});
    std::vector<Term> items;
    std::vector<pagedb::Immagine> pictures;
    for (const auto& p : tagged) {
        items.push_back(pagedb::to_term(p));
        pictures.push_back(p.image);
    }
    state.add_front(Term::compound("immagini_assolute_p", {Term::string(page_file), Term::list(std::move(items))}));
    editing::metti_lista("immagini_assolute", pictures);
}

void xx(const std::string& tool_id) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("idc_selezionato_ora", tool_id));
}

std::string stringa_file_grafici() {
    // The two literals are joined by the compiler, so the semicolon that ends the first is what
    // separates "*.fpx" from "*.wmf".
    return "*.cmp;*.bmp;*.ico;*.cur;*.png;*.jtif;*.jfif;*.jpg;*.jpeg;*.tif;*.tiff;*.mpt;*.pcx;*.dcx;*.pcd;*.fpx;"
           "*.wmf;*.emf;*.psd;*.tga;*.eps;*.ras;*.wpg;*.pct;*.pic";
}

const std::vector<std::string>& dammi_tutti_i_link() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names{
        "nessuna", "pag.successiva", "pag.successiva con suono", "pag.successiva figlia", "pag.precedente",
        "pag.precedente figlia", "altra pagina", "domanda successiva", "punteggio", "grafico a torta",
        "grafico a istogrammi", "file vocale", "auto", "elimina link", "ultimo link visitato", "run",
        "pulsante irregolare", "http", "sincronizza realplayer", "suono", "video", "uscita", "panorama", "*forme",
        "*indice", "*segnalibro", "*memorizza"};
    return names;
}

const std::vector<std::string>& dammi_tutti_i_link1() {
    // The first list without "domanda successiva", "punteggio" and the two chart entries.
    // Positions therefore differ: counting from 0, "file vocale" is 11 there and 7 here, so an
    // index from one list must not be used in another.
    static const std::vector<std::string> names{
        "nessuna", "pag.successiva", "pag.successiva con suono", "pag.successiva figlia", "pag.precedente",
        "pag.precedente figlia", "altra pagina", "file vocale", "auto", "elimina link", "ultimo link visitato", "run",
        "pulsante irregolare", "http", "sincronizza realplayer", "suono", "video", "uscita", "panorama", "*forme",
        "*indice", "*segnalibro", "*memorizza"};
    return names;
}

const std::vector<std::string>& dammi_tutti_i_link3() {
    // Here "punteggio" is split into one entry for a true answer and one for a false answer, which
    // moves each later entry down by one against the first list: "file vocale" is at 12.
    static const std::vector<std::string> names{
        "nessuna", "pag.successiva", "pag.successiva con suono", "pag.successiva figlia", "pag.precedente",
        "pag.precedente figlia", "altra pagina", "domanda successiva", "punteggio per vero", "punteggio per falso",
        "grafico a torta", "grafico a istogrammi", "file vocale", "auto", "elimina link", "ultimo link visitato",
        "run", "pulsante irregolare", "http", "sincronizza realplayer", "suono", "video", "uscita", "panorama",
        "*forme", "*indice", "*segnalibro", "*memorizza"};
    return names;
}

std::vector<std::string> dammi_lista_speme(Window dialog, const std::string& control_type) {
    // Only the type "lista" has items to collect; for other types the list box is not read and the
    // result is empty.
    if (control_type != "lista") return {};
    const Window box = platform::win_GetCtlHandle(dialog, 10338);
    std::vector<std::string> items;
    for (int i = 0; i < platform::lbox_CountAll(box); ++i) items.push_back(platform::lbox_GetItem(box, i));
    return items;
}

// Drops the first character whatever it is: "ab" gives "b". The test for empty text is needed
// because substr(1) on an empty string throws.
std::string pulizia1(const std::string& text) { return text.empty() ? text : text.substr(1); }
// Drops one leading blank and no more: " ab" gives "ab", two blanks leave one, and "ab" is
// unchanged.
std::string pulizia2(const std::string& text) { return !text.empty() && text[0] == ' ' ? text.substr(1) : text; }

}  // namespace dialogs
