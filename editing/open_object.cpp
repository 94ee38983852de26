// Opening an existing object.
#include "editing/open_object.h"

#include <algorithm>
#include <map>

#include "editing/inplace_text.h"
#include "editing/neighbours.h"
#include "editing/open_shape.h"
#include "editing/rubber_band.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/gui/dialog.h"
#include "platform/host/files.h"
#include "platform/host/shown_names.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace editing {

namespace {

using Opener = bool (*)(Window, const Oggetto&);

const char* const kMissingFile = "Attenzione ! Zona della pagina riferita a file inesistente :  ";

void for_update(const Oggetto& o) {
    set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", o.rect);
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
}

// A list control shows its four link controls, which its dialog's resource keeps hidden.
bool show_link_controls() {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dial_controlli"));
    if (!fact) return false;
    const Window dialog = shell::window_of(fact->args()[0]);
    for (int control : {10350, 10338, 10339, 10340})
        if (platform::win_Exists(dialog)) platform::win_SetState(platform::win_GetCtlHandle(dialog, control), {platform::wsf_Visible});
    return true;
}

bool animato(Window w, const Oggetto& o) {
    const auto word = prima_parola(o.s3);
    if (!word) return false;
    for_update(o);
    const std::size_t start = o.s3.find(*word) + word->size();
    std::string rest = o.s3.substr(start);
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    return neighbours().dlg_pulsanti_animati_Create(w, o.s1, o.s2, *word, rest);
}

bool controllo(Window w, const Oggetto& o) {
    for_update(o);
    if (!neighbours().dlg_specifiche_controlli_Create(w, o.s1, o.s2, o.s3, o.strings)) return false;
    return o.s1 != "lista" || show_link_controls();
}

bool timer(Window w, const Oggetto& o) {
    if (!o.s1.empty() || !o.s2.empty() || !o.s3.empty()) return false;
    for_update(o);
    if (o.strings.size() != 5) return false;
    const auto& e = o.strings;
    return neighbours().dlg_imer_create(w, e[0], e[1], e[2], e[3], e[4]);
}

bool trascinamento(Window w, const Oggetto& o) {
    if (!o.s2.empty() || o.strings.size() != 4) return false;
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
    const auto& e = o.strings;
    return neighbours().dlg_trascinamento_Create(w, e[0], e[1], o.s3, o.s1, e[2], e[3]);
}

bool rtf(Window w, const Oggetto& o) {
    for_update(o);
    if (o.strings.size() != 2) return false;
    return neighbours().dlg_file_rtf_Create(w, o.s1, o.s2, o.strings[1], o.strings[0]);
}

bool immagine(Window w, const Oggetto& o) {
    for_update(o);
    return diverso_modal(w, o.s1, o.s2, o.s3);
}

// A hot spot, also one keyed by a colour of the page ("colore N" in the link's place, its link
// text in the look's): the hot-spot dialog shows both strings as the page holds them.
bool hot_spot_opener(Window w, const Oggetto& o) {
    for_update(o);
    return neighbours().dlg_coordinate_Create(w, o.s1, o.s2);
}

const std::map<std::string, Opener>& openers() {
    static const std::map<std::string, Opener> table = {
        {"testo semplice", [](Window w, const Oggetto& o) { return apri_testo_esistente(w, o); }},
        {"pulsanti animati", animato},
        {"controllo", controllo},
        {"timer pagina", timer},
        {"avi",
         [](Window w, const Oggetto& o) {
             for_update(o);
             return neighbours().dlg_video_Create(w, o.s1, o.s2, o.s3);
         }},
        {"trascinamento", trascinamento},
        {"coordinate", hot_spot_opener},
        {"coordinate colore", hot_spot_opener},
        {"rtf", rtf},
        {"albero",
         [](Window w, const Oggetto& o) {
             for_update(o);
             return neighbours().dlg_albero_Create(w, o.s1, o.s3, o.s2);
         }},
        {"tabelle",
         [](Window w, const Oggetto& o) {
             for_update(o);
             return neighbours().dlg_tabella_Create(w, o.strings);
         }},
        {"forme", [](Window w, const Oggetto& o) { return apri_forma(w, o); }},
        {"immagini semplici", immagine},
        {"pulsanti",
         [](Window w, const Oggetto& o) {
             for_update(o);
             return neighbours().dlg_immagini_Create(w, o.s1, "", "", o.strings);
         }},
    };
    return table;
}

// Whether the file is found as the drawing code finds it; the empty name never is.
bool file_found(const std::string& name) {
    if (name.empty()) return false;
    const auto found = shell::tentativi(name);
    return found && shell::trap([&] { return platform::file_exists(*found); });
}

bool opened_without_file(const std::string& kind) {
    static const char* const kinds[] = {"testo semplice", "coordinate", "coordinate colore", "controllo",
                                        "forme",          "tabelle",    "timer pagina",      "trascinamento"};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// The kinds whose first string names a file, which the note names when it is missing. The
// others hold a link, a colour key, a shape or nothing there: no file to look for.
bool names_a_file(const std::string& kind) {
    static const char* const kinds[] = {"pulsanti animati", "avi", "rtf", "albero", "immagini semplici", "pulsanti",
                                        "stream_di_suoni"};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

}  // namespace

bool costruisci_dialogo(Window w, const Oggetto& o) {
    const auto it = openers().find(o.kind);
    return it != openers().end() && it->second(w, o);
}

// An object that names a file: the file is looked for as the drawing code looks for it, one that
// is not found is named in a note, and the editor still gets the name the object holds.
bool avanti_ancora(Window w, const Oggetto& o) {
    if (opened_without_file(o.kind)) return costruisci_dialogo(w, o);
    if (prima_parola(o.kind) == "disegni") return true;
    if (names_a_file(o.kind) && !file_found(o.s1)) platform::dlg_Note(kMissingFile + platform::shown_in_text(o.s1));
    return costruisci_dialogo(w, o);
}

bool diverso_modal(Window w, const std::string& file, const std::string& mode, const std::string& effect) {
    static const char* const modes[] = {"semplice", "stira", "finestra", "riempi rettangolo", "sprite",
                                        "panorama", "alto_basso", "sinistra_destra", "spirale", "A-B",
                                        "B-A", "D-S", "S-D"};
    if (std::find(std::begin(modes), std::end(modes), mode) == std::end(modes)) return false;
    return neighbours().dlg_immagini1_Create(w, file, mode, effect);
}

}  // namespace editing
