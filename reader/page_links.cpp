// The page links '#', '-', '°', '!' and '@'.
#include "reader/page_links.h"

#include "pagedb/databases.h"
#include "platform/gui/event.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_loading.h"
#include "shell/services.h"
#include "shell/window_teardown.h"
#include "reader/clean_up.h"
#include "render/loading_steps.h"
#include "render/window_entries.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kArrowCursor = 1;
constexpr int kAnimatedButtonRestart = 400;
constexpr std::size_t kLongestCacheName = 255;

using pagedb::state;
using pagedb::page;

void vero(pagedb::Database& db, const char* flag) { shell::set_single(db, shell::str_fact(flag, "vero")); }
void set_integer(const char* kind, int value) { shell::set_single(state(), Term::compound(kind, {Term::integer(value)})); }

// The page file a link names, when it exists. A page too large to read is named in a note and
// not linked to: the window keeps its page, which in author mode would otherwise become an empty
// page that the next edit saves over the file.
std::optional<std::string> linked_file(const std::string& rest) {
    auto file = pagina_trovata(rest);
    if (!file || !se_esiste_si(*file) || shell::page_refused_for_size(*file)) return std::nullopt;
    return file;
}

// The flags that make the next build of the page its first one, shared by '-' and '°'.
void first_build_flags() {
    vero(page(), "prima_volta_pulsanti_animati");
    shell::services().cancella_pittura_vr();
    for (const char* flag : {"prima_volta_di_pulsante", "prima_volta_per_immagini", "prima_volta_per_avi"})
        vero(state(), flag);
    shell::set_single(state(), Term::compound("premuto_per_panorama",
                                              {Term::string("prima volta"), Term::integer(0), Term::integer(0)}));
    page().remove_all("immagine_panorama");
    vero(state(), "prima_volta_per_controlli");
}

void reset_exercise() {
    set_integer("colleziona", 0);
    set_integer("num_contr", 1);
    shell::set_single(state(), Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    state().remove_all("voto");
    shell::set_single(state(), shell::str_fact("disattiva_pulsante_esercizio", "si"));
}

// What every new visit of a page in `w` starts with: its next build is a first one, and the old
// page's registry entries, tabs and provisional paint go.
void fresh_visit(Window w) {
    first_build_flags();
    render::forget_window_objects(w);
    shell::cancella_pittura_provv();
    vero(state(), "prima_volta_di_creare");
}

// What '-' and '°' share: the page content goes, the window takes the linked page as its title,
// and its next build is a first one. False, with the content already gone, when the page is not
// found.
bool light_change(Window w, const std::string& rest) {
    shell::cancella_il_cancellabile();
    const auto file = linked_file(rest);
    if (!file) return false;
    platform::win_SetText(w, *file);
    fresh_visit(w);
    return true;
}

// The full page change after the title is set: everything of the old page goes.
bool reset_for_new_page(Window w, const std::string& file) {
    shell::set_single(state(), shell::str_fact("fermo_a", "0"));
    shell::cancella_il_cancellabile();
    if (!shell::trap([&] { shell::camb_dir(file); })) return false;
    render::forget_window_objects(w);
    cancella_pittura();
    shell::mciSendStringA("close all");
    shell::services().killTimerMCI(w);
    render::killtimermove(w);  // the old video's mark timer goes with its video
    page().remove_all("simil_produci");
    first_build_flags();
    for (const char* flag : {"prima_volta_per_albero", "prima_volta_per_rtf"}) vero(state(), flag);
    shell::services().cancella_timer(w);
    platform::cursor_Set(w, kArrowCursor);
    vero(page(), "prima_volta_del_suono");
    vero(state(), "solo_prima");
    reset_exercise();
    shell::distruggi_controlli();
    vero(state(), "prima_volta_per_controlli");
    shell::cancella_pittura_provv();
    vero(state(), "prima_volta_di_creare");
    shell::services().cancella_top();
    shell::distruggi_controlli();
    shell::services().destroy();
    vero(page(), "prima_volta_disegno_tabella");
    return true;
}

// The window rebuilds the page its title names, before the link returns.
void rebuild(Window w, const platform::Rct& r) { platform::win_SendEvent(w, platform::ev_update(r)); }

// The window rebuilds its new page after the rich-text boxes and trees of its old page went, so
// the new page's are made once and never stacked over the old ones. Those of the other windows
// (the tree beside a table whose tab changed the table's page) stay: their first-build flags,
// one pair for every window, are set for this build only and then given back their values.
void rebuild_with_fresh_boxes(Window w, const platform::Rct& r) {
    shell::distruggi_rtf_di(w);
    shell::distruggi_albero_di(w);
    constexpr const char* kFlags[] = {"prima_volta_per_rtf", "prima_volta_per_albero"};
    std::vector<std::optional<Term>> kept;
    for (const char* flag : kFlags) {
        kept.push_back(state().first(Pattern::any(flag)));
        vero(state(), flag);
    }
    rebuild(w, r);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        state().remove_all(kFlags[i]);
        if (kept[i]) state().add_end(*kept[i]);
    }
}

}  // namespace

std::optional<std::string> pagina_trovata(const std::string& name) {
    auto file = shell::tentativi(name);
    if (!file || *file == name || file->empty() || !shell::folder_part(*file).empty()) return file;
    if (!shell::trap([&] { return platform::file_exists(*file); })) return file;
    const auto folder = shell::trap([] { return platform::current_folder(); });
    if (!folder) return file;
    return *folder + (folder->ends_with('\\') ? "" : "\\") + *file;
}

std::optional<std::string> existing_page(const std::string& name) {
    auto file = pagina_trovata(name);
    if (!file || file->empty() || !shell::trap([&] { return platform::file_exists(*file); })) return std::nullopt;
    return file;
}

bool se_esiste_si(const std::string& file) {
    if (!file.empty() && shell::trap([&] { return platform::file_exists(file); })) return true;
    if (auto timer = page().first(Pattern::any("timervr1"))) {
        const Window w = shell::window_of(timer->args()[0]);
        shell::trap([&] { platform::timer_Kill(static_cast<int>(timer->args()[1].as_integer())); });
        page().remove_all("timervr1");
        if (auto id = shell::trap([&] { return platform::timer_Set(w, kAnimatedButtonRestart); }))
            page().add_end(Term::compound("timervr1", {shell::window_term(w), Term::integer(*id)}));
    }
    return false;
}

bool lascia_la_pagina(Window w, const std::string& file) {
    if (!reset_for_new_page(w, file)) return false;
    shell::services().killtimervr1(w);
    // The streams of the page that is gone stop with it: the window's pending kinds go.
    while (state().remove_first(Pattern{"analizza_differita1", {shell::window_term(w), {}}})) {
    }
    return true;
}

bool chiusa_col_cambio_di_pagina(Window w) {
    const Term window = shell::window_term(w);
    return page().contains(Pattern{"finestra_per_tabella", {window}}) ||
           page().contains(Pattern{"finestre_top", {window, {}}});
}

Window finestra_della_pagina(Window w) {
    for (;;) {
        const bool closes = chiusa_col_cambio_di_pagina(w) ||
                            page().contains(Pattern{"finestra_toolbar", {shell::window_term(w)}});
        const Window holder = closes ? platform::win_GetParent(w) : Window{};
        if (!holder) return w;
        w = holder;
    }
}

Esito collegamento_pieno(Window w, const std::string& rest) {
    // The pop-up goes with the page it stands on: its link shows the page in the window that
    // holds it, whose page change closes the pop-up.
    if (chiusa_col_cambio_di_pagina(w)) return collegamento_pieno(platform::win_GetParent(w), rest);
    const auto file = linked_file(rest);
    if (!file) return Esito::non_applica;
    platform::win_SetText(w, *file);
    const platform::Rct r = platform::win_GetClientRect(w);
    if (!lascia_la_pagina(w, *file)) return Esito::non_applica;
    // A window that the teardown closed gets nothing more.
    if (!platform::win_Exists(w)) return Esito::fatto;
    // The window whose page changed is the one rebuilt, also when it is a child window; the
    // link still needs an active page window to stand on.
    if (!pagedb::database_finestre_prime().contains(Pattern::any("finestra_prima_a"))) return Esito::fallito;
    rebuild(w, r);
    return Esito::fatto;
}

void volta_pagina(Window w, const std::string& file) {
    shell::cancellare_ole();
    fresh_visit(w);
    for (const char* flag : {"prima_volta_per_rtf", "prima_volta_per_albero", "solo_prima"}) vero(state(), flag);
    for (const char* flag : {"prima_volta_del_suono", "prima_volta_disegno_tabella"}) vero(page(), flag);
    shell::services().cancella_top();
    shell::se_non_destroy();
    platform::win_SetText(w, file);
    rebuild(w, platform::win_GetClientRect(w));
}

bool collegamento_con_suono(Window w, const std::string& rest) {
    platform::win_SetFocus(w);
    const platform::Rct r = platform::win_GetClientRect(w);
    if (!light_change(w, rest)) return false;
    vero(state(), "solo_prima");
    shell::services().cancella_top();
    shell::distruggi_controlli();
    shell::se_non_destroy();
    vero(page(), "prima_volta_disegno_tabella");
    rebuild_with_fresh_boxes(w, r);
    return true;
}

bool collegamento_stessa_figlia(Window w, const std::string& rest) {
    const platform::Rct r = platform::win_GetClientRect(w);
    if (!light_change(w, rest)) return false;
    // The form controls of the old page go with their flag, set by the change.
    shell::distruggi_controlli();
    shell::se_non_destroy();
    rebuild_with_fresh_boxes(w, r);
    return true;
}

void ricostruisci_alberi_e_testi(Window w) { rebuild_with_fresh_boxes(w, platform::win_GetClientRect(w)); }

bool collegamento_al_padre(Window w, const std::string& rest) {
    return azione_ipertestuale(platform::win_GetParent(w), "#" + rest);
}

bool collegamento_cache(Window w, const std::string& rest) {
    if (rest.size() > kLongestCacheName) return false;
    const std::size_t cut = rest.find_last_of("\\:");
    const std::string name = cut == std::string::npos ? rest : rest.substr(cut + 1);
    const auto folder = shell::trap([] { return platform::program_folder(); });
    return folder && azione_ipertestuale(w, "#" + *folder + "cache\\" + name);
}

}  // namespace reader
