// The window destroyers, the picture destroyers and the modeless dialogs of a page's teardown.
#include "shell/window_teardown.h"

#include <functional>

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/media_calls.h"

namespace shell {

void ammazza() {
    auto& page = pagedb::database_pagina();
    for (const char* kind : {"finestra_figlia_per_avi", "albero_da_ricordare", "finestra_controllo",
                             "finestra_editort", "finestra_per_tabella", "finestra_figlia_img"})
        page.remove_all(kind);
    pagedb::database_stato().remove_all("finestra_bella_rtf");
}

using pagedb::Database;
using pagedb::Pattern;
using pagedb::Term;

namespace {

// Destroys the window held in argument `at` of a record; a run-time error goes to the sink.
bool destroy_recorded_window(const Term& fact, std::size_t at) {
    return trap([&] { platform::win_Destroy(window_of(fact.args()[at])); });
}

// The shape of every window destroyer: each record of `kind` in store order, its window
// destroyed under a trap and, when that worked, the record removed (the whole record, or with
// `by_window_alone` the first record naming that window).
// `inside`, when given, chooses the records whose window is destroyed.
void destroy_windows(Database& db, const char* kind, std::size_t window_at, bool by_window_alone = false,
                     const std::function<bool(Window)>& inside = {}) {
    db.for_each(Pattern::any(kind), [&](const Term& fact) {
        if (inside && !inside(window_of(fact.args()[window_at]))) return;
        if (!destroy_recorded_window(fact, window_at)) return;
        if (!by_window_alone) {
            db.remove_first(fact);
            return;
        }
        Pattern same_window{kind, std::vector<std::optional<Term>>(fact.args().size())};
        same_window.args[window_at] = fact.args()[window_at];
        db.remove_first(same_window);
    });
}

// Destroys the picture of every record of `kind` (untrapped) and removes the record.
void destroy_pictures(Database& db, const char* kind) {
    db.for_each(Pattern::any(kind), [&](const Term& fact) {
        platform::pict_Destroy(picture_of(fact.args()[0]));
        db.remove_first(fact);
    });
}

// Whether `w` is `page` or lies inside it (a child window of it, or of one of those). A window
// that is gone lies nowhere.
bool lies_inside(Window w, Window page) {
    while (w && platform::win_Exists(w)) {
        if (w == page) return true;
        w = platform::win_GetParent(w);
    }
    return false;
}

}  // namespace

void distruggi_tutto_tutto() {
    mciSendStringA("close all");
    destroy_windows(pagedb::database_pagina(), "finestra_figlia_per_avi", 1);
}

void distruggi_albero() { destroy_windows(pagedb::database_pagina(), "albero_da_ricordare", 0); }
void distruggi_rtf() { destroy_windows(pagedb::database_stato(), "finestra_bella_rtf", 0); }
void distruggi_albero_di(Window page) {
    destroy_windows(pagedb::database_pagina(), "albero_da_ricordare", 0, false,
                    [page](Window w) { return lies_inside(w, page); });
}
void distruggi_rtf_di(Window page) {
    destroy_windows(pagedb::database_stato(), "finestra_bella_rtf", 0, false,
                    [page](Window w) { return lies_inside(w, page); });
}
void distruggi_controlli() { destroy_windows(pagedb::database_pagina(), "finestra_controllo", 0); }
void distruggi_scroll() { destroy_windows(pagedb::database_pagina(), "finestra_figlia_img", 0, true); }
void distruggi_scorr() { destroy_windows(pagedb::database_stato(), "finestra_scorrimento", 0); }

void distruggi_pit_update() {
    auto& state = pagedb::database_stato();
    auto fact = state.first(Pattern::any("pittura_per_update"));
    if (!fact) return;
    platform::pict_Destroy(picture_of(fact->args()[0]));
    state.remove_all("pittura_per_update");
}

void distruggi_p_a() { pagedb::database_animazione().remove_all("animazione_i"); }
void distruggi_pic_di_testo() { destroy_pictures(pagedb::database_stato(), "pittura_per_testo"); }
void cancella_pittura_provv() { destroy_pictures(pagedb::database_stato(), "pittura_provvisoria"); }

void distruggi_dialogo_modeless() {
    pagedb::database_stato().for_each(Pattern::any("finestra_modeless"),
                                      [](const Term& fact) { destroy_recorded_window(fact, 0); });
}

}  // namespace shell
