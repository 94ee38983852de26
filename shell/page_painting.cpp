// The page window's painting and last clauses. A page window keeps no drawing of its page: every
// update clears the page content and rebuilds the page from the file named by the title.
#include "shell/page_painting.h"

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "shell/page_loading.h"
#include "shell/page_series.h"
#include "shell/services.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;
using platform::Window;

// The page each page window built last: a working fact of the state database, declared on
// first use.
pagedb::Database& built_pages() {
    static pagedb::Database& state = []() -> pagedb::Database& {
        pagedb::database_stato().declare_kind("pagina_costruita(window,string)");
        return pagedb::database_stato();
    }();
    return state;
}

bool first_update() { return holds(pagedb::database_pagina(), "prima_volta_di_update", "prima"); }
bool reader_update_applies(const Event& e) { return e.kind == platform::e_update && first_update() && mode_is("zureduv"); }

void pages_allowed() { set_single(pagedb::database_stato(), str_fact("pagine_proibite", "non proibite")); }

void exercise_marks_and_links(Window w) {
    const Services& s = services();
    s.disegna_rct_ese1(w);
    s.disegna_rct_ese2(w);
    s.disegna_rct_ese3(w);
    s.elenco_link_avi(w);
}

bool author_update(Window w, const Event& e) {
    if (e.kind != platform::e_update || !mode_is("voduru")) return false;
    services().elimina_ptt();
    if (!first_update()) return false;
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    shell::cancella_il_cancellabile();
    pages_allowed();
    carica_la_pagina(w, platform::win_GetText(w));
    services().metti_il_rettangolo(w);
    services().disegna_la_scia(w);
    return true;
}

// The page's transition: the first animazione_sfondo(Effect, Delay, Step) whose effect is not 1000.
struct Transition {
    int effect, delay, step;
};
std::optional<Transition> page_transition() {
    for (const Term& fact : pagedb::database_pagina().all(Pattern::any("animazione_sfondo"))) {
        const auto& a = fact.args();
        if (a[0].as_integer() != 1000)
            return Transition{int(a[0].as_integer()), int(a[1].as_integer()), int(a[2].as_integer())};
    }
    return std::nullopt;
}

// The page is built in full on an off-screen picture window, painted into the window with its
// transition, then built again on the window so that its live objects belong to the window. The
// picture goes straight to the painter: the user's clipboard is never touched.
bool reader_update_with_transition(Window w, const Event& e) {
    if (!reader_update_applies(e)) return false;
    const std::string title = platform::win_GetText(w);
    lascia_la_serie(w, title);
    shell::cancella_il_cancellabile();
    if (!trap([&] { load_page_file(title); })) return false;
    services().se_temporanea(title);
    const auto transition = page_transition();
    if (!transition) return false;
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    const platform::Rct client = platform::win_GetClientRect(w);
    const auto off_screen = trap([&] { return platform::pict_Open(client); });
    if (!off_screen) return false;
    platform::win_SetText(*off_screen, title);
    carica_la_pagina(*off_screen, title);
    services().eventuale_chiusura_pict_open(*off_screen);
    // A rebuilt page without a transition has had its recording closed already: this update
    // paints no transition and only builds the page on the window.
    if (platform::win_Exists(*off_screen)) {
        const platform::Picture picture = platform::pict_Close(*off_screen);
        services().efx_paint_picture(w, picture, client, transition->effect, transition->step, transition->delay);
        platform::pict_Destroy(picture);
    }
    platform::win_ValidateRect(w, client);
    carica_la_pagina(w, title);
    exercise_marks_and_links(w);
    return true;
}

bool reader_update(Window w, const Event& e) {
    if (!reader_update_applies(e)) return false;
    pulisci_se_pagina_nuova(w, platform::win_GetText(w));
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    lascia_la_serie(w, platform::win_GetText(w));
    shell::cancella_il_cancellabile();
    pages_allowed();
    services().killtimervr1(w);
    services().killtimervr(w);
    carica_la_pagina(w, platform::win_GetText(w));
    exercise_marks_and_links(w);
    return true;
}

bool end_application(Window, const Event& e) { return e.kind == platform::e_endapplication; }

bool size_changed(Window w, const Event& e) {
    if (e.kind != platform::e_size) return false;
    platform::toolbar_resize(w);
    return true;
}

// A command no earlier clause handled goes to the parent; from a child page window it climbs
// through the page windows above it up to the task window.
bool to_parent(Window w, const Event& e) {
    if (e.kind != platform::e_menu) return false;
    const Window parent = platform::win_GetParent(w);
    if (!parent) return false;
    platform::win_SendEvent(parent, e);
    return true;
}

}  // namespace

void pulisci_se_pagina_nuova(Window w, const std::string& page_file) {
    pagedb::Database& store = built_pages();
    const Term record = Term::compound("pagina_costruita", {window_term(w), Term::string(page_file)});
    if (store.contains(Pattern::exactly(record))) return;
    for (const Term& old : store.all(Pattern::any("pagina_costruita"))) {
        const Window built = window_of(old.args()[0]);
        if (built == w || !platform::win_Exists(built)) store.remove_first(old);
    }
    store.add_end(record);
    platform::win_Erase(w);
}

void fill_painting_groups(ClauseGroups& groups) {
    groups[47].push_back(end_application);
    groups[48].push_back(author_update);
    groups[48].push_back(reader_update_with_transition);
    groups[48].push_back(reader_update);
    groups[49].push_back(size_changed);
    groups[50].push_back(to_parent);
}

}  // namespace shell
