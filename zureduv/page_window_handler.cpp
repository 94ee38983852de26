#include "zureduv/page_window_handler.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "reader/page_links.h"
#include "render/window_entries.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "shell/page_painting.h"
#include "shell/page_series.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "zureduv/keys.h"
#include "zureduv/page_checks.h"

namespace zureduv {

namespace {

using pagedb::Term;
using platform::Event;
using ClauseGroups = std::vector<std::vector<platform::Clause>>;

constexpr int kReaderIcon = 10710;

bool create(Window w, const Event& e) {
    if (e.kind != platform::e_create) return false;
    pagedb::page_window_create_facts(shell::window_term(w));
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("rettangolo_vecchio_per_maniglie",
                                     {Term::compound("rct", {Term::integer(0), Term::integer(0), Term::integer(0),
                                                             Term::integer(0)})}));
    shell::trap([&] { platform::win_SetIcon(w, kReaderIcon); });
    return true;
}

// A page window acts on the frame; one made without the frame acts on itself. The keys of a window
// that its holder's page change closes (the voice stream's zone takes the focus when it opens) act
// on the holder, whose page the pupil sees.
bool keys(Window w, const Event& e) {
    const auto main = main_page_window();
    const Window frame = platform::vpi_GetTaskWin();
    const Window page = reader::finestra_della_pagina(w);
    return reader_key(KeyTarget{page, main && *main == page, frame ? frame : page}, e);
}

bool end_application(Window, const Event& e) {
    if (e.kind != platform::e_endapplication) return false;
    platform::dlg_Note("Fine");
    return true;
}

bool first_update() { return shell::holds(pagedb::database_pagina(), "prima_volta_di_update", "prima"); }

bool update(Window w, const Event& e) {
    if (e.kind != platform::e_update || !first_update() || !pagedb::il()) return false;
    return reload_page(w, e.rect);
}

bool size(Window, const Event& e) { return e.kind == platform::e_size; }

void exercise_frames(Window w) {
    const shell::Services& s = shell::services();
    s.disegna_rct_ese1(w);
    s.disegna_rct_ese2(w);
    s.disegna_rct_ese3(w);
}

// The page drawn off screen and painted into the window with its transition; false when the page
// has none (effect 1000) or the picture cannot be made.
bool paint_with_transition(Window w, const std::string& title) {
    // The build reads the page next: a page that plays none is not read for its transition first.
    if (plays_no_transition(title)) return false;
    const auto transition = consulta_bene(title);
    if (!transition || transition->effect == 1000) return false;
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    if (platform::win_GetText(w) != title) return false;
    const platform::Rct client = platform::win_GetClientRect(w);
    const auto off_screen = shell::trap([&] { return platform::pict_Open(client); });
    if (!off_screen) return false;
    platform::win_SetText(*off_screen, title);
    shell::carica_la_pagina(*off_screen, title);
    render::forget_entries(*off_screen);
    shell::services().eventuale_chiusura_pict_open(*off_screen);
    if (platform::win_Exists(*off_screen)) {
        const platform::Picture picture = platform::pict_Close(*off_screen);
        shell::services().efx_paint_picture(w, picture, client, transition->effect, transition->grain,
                                            transition->delay);
        platform::pict_Destroy(picture);
    }
    platform::win_ValidateRect(w, client);
    return true;
}

ClauseGroups& groups() {
    static ClauseGroups all = [] {
        ClauseGroups g(kReaderGroups);
        g[int(ReaderGroup::creazione)].push_back(create);
        g[int(ReaderGroup::tasti)].push_back(keys);
        g[int(ReaderGroup::fine_applicazione)].push_back(end_application);
        g[int(ReaderGroup::update)].push_back(update);
        g[int(ReaderGroup::dimensione)].push_back(size);
        return g;
    }();
    return all;
}

}  // namespace

std::vector<platform::Clause>& reader_page_clauses(ReaderGroup group) { return groups()[int(group)]; }

bool reload_page(Window w, const platform::Rct& update_rect) {
    shell::lascia_la_serie(w, platform::win_GetText(w));
    shell::cancella_il_cancellabile();
    // The window's build registers its objects again, so a repaint never adds a second entry for
    // one object.
    render::forget_entries(w);
    // The page's picture buttons are painted while the page may be left by its links.
    shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "non proibite"));
    const std::string title = platform::win_GetText(w);
    const bool transition = paint_with_transition(w, title);
    if (!transition) {
        shell::pulisci_se_pagina_nuova(w, title);
        platform::win_SetDrawMode(w, platform::dm_CopyPen);
        shell::cancella_il_cancellabile();
    }
    shell::carica_la_pagina(w, title);
    platform::win_ValidateRect(w, transition ? platform::win_GetClientRect(w) : update_rect);
    exercise_frames(w);
    if (transition || update_rect == platform::win_GetClientRect(w)) shell::services().elenco_link_avi(w);
    return true;
}

platform::Handler reader_page_handler() {
    const platform::Handler shared = shell::win_finestra_principale_eh();
    return platform::Handler([shared](Window w, const Event& e) {
        const ClauseGroups snapshot = groups();
        for (const auto& group : snapshot)
            for (const auto& clause : group) {
                if (clause(w, e)) return true;
                if (!platform::win_Exists(w)) return true;
            }
        return shared.run(w, e);
    });
}

}  // namespace zureduv
