// The window exit and return keywords.
#include "reader/exit_return.h"

#include <map>
#include <optional>

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "reader/clean_up.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_loading.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;
using pagedb::state;

// Maps each exit keyword to a routine that clears page and state records, stops media where needed
// and then destroys a window. The routines share the small helpers for pictures, streams and
// first-time flags, and differ in which window goes: the one given, its parent, or one recorded in
// a database. Windows are looked up before they are destroyed, and a routine stops at the first
// failure without undoing earlier steps.
void clear_pictures() {
    page().remove_all("immagini_assolute");
    page().remove_all("sfondo");
}

void drop_stream_item() {
    // Only the deferred items for the sound stream are removed; other `analizza_differita` items
    // stay queued.
    state().for_each(Pattern{"analizza_differita", {{}, Term::string("stream_di_suoni")}},
                     [](const Term& item) { state().remove_first(item); });
}

void drop_stream() { page().remove_all("stream_suoni"); }

// The common opening of the exits that leave the page's content behind.
void clear_page_media() {
    clear_pictures();
    drop_stream_item();
    drop_stream();
}

// The MCI command closes every device this program has opened, not just the page's own.
void close_all_media() { shell::mciSendStringA("close all"); }

bool destroy_window(Window w) {
    return shell::trap([&] { platform::win_Destroy(w); });
}

std::optional<Window> first_window(pagedb::Database& db, const char* kind) {
    auto fact = db.first(Pattern::any(kind));
    if (!fact) return std::nullopt;
    return shell::window_of(fact->args()[0]);
}

void set_state(const char* kind, const char* value) { shell::set_single(state(), shell::str_fact(kind, value)); }

void forget_videos() {
    page().remove_all("rettangolo_per_avi");
    page().remove_all("numerostringa_per_avi");
}

// The window passed in is ignored: the one to close comes from `finestra_per_tabella`. Its record
// is removed only after the destroy succeeds, so a failed close can be tried again. The clearing
// above the lookup happens even when no such window is recorded.
bool uscita_figlia(Window) {
    clear_page_media();
    cancella_pittura();
    shell::services().cancella_pittura_vr();
    page().remove_all("tabelle");
    page().remove_all("prima_volta_disegno_tabella");
    state().remove_all("numero_per_tabella");
    auto table = first_window(page(), "finestra_per_tabella");
    if (!table) return false;
    forget_videos();
    if (!destroy_window(*table)) return false;
    page().remove_all("finestra_per_tabella");
    return true;
}

// The parent is destroyed, not `w` itself; a child window goes down with it.
bool uscita_principale(Window w) {
    clear_pictures();
    drop_stream_item();
    state().remove_all("serve_per_stream");
    drop_stream();
    close_all_media();
    cancella_pittura();
    shell::services().cancella_pittura_vr();
    return destroy_window(platform::win_GetParent(w));
}

bool ritorno_domanda(Window w) {
    const Window parent = platform::win_GetParent(w);
    const platform::Rct client = platform::win_GetClientRect(w);
    // The mapping needs `w` alive, so the covered area is worked out before the destroy. A client
    // area of 300 by 200 whose corner lies at 50,40 in the parent gives 50,40,350,240.
    const auto corners = platform::win_MapPoints(w, parent, {{client.left, client.top}, {client.right, client.bottom}});
    const platform::Rct covered{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    page().remove_all("prima_volta_del_suono");
    page().remove_all("finestra_per_tabella");
    cancella_pittura();
    set_state("prima_volta_di_pulsante", "vero");
    page().remove_all("finestre_top");
    if (!destroy_window(w)) return false;
    // Validating first drops the parent's pending repaint, so the update sent next redraws just
    // the area that `w` covered.
    platform::win_Validate(parent);
    platform::win_SendEvent(parent, platform::ev_update(covered));
    return true;
}

bool ritorno_principale(Window w) {
    // The parent is read now because `w` can no longer be asked once it is destroyed.
    const Window parent = platform::win_GetParent(w);
    clear_pictures();
    state().remove_all("sfondo_f");
    cancella_pittura();
    set_state("prima_volta_di_pulsante", "vero");
    set_state("prima_volta_per_rtf", "vero");
    // The accumulator goes back to empty text and zero counts, so nothing gathered before the
    // return carries over.
    shell::set_single(state(), Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    page().remove_all("prima_volta_del_suono");
    page().remove_all("finestra_per_tabella");
    shell::destroy();
    if (!destroy_window(w)) return false;
    // Unlike the return to the question, the whole client area of the parent is redrawn.
    platform::win_SendEvent(parent, platform::ev_update(platform::win_GetClientRect(parent)));
    return true;
}

bool int_uscita_figlia(Window w) {
    auto main = first_window(pagedb::database_finestre_prime(), "finestra_prima_a");
    // Without a recorded main window nothing happens and `w` stays open.
    if (!main) return false;
    platform::win_SetText(*main, "TEMP.pag");
    return destroy_window(w);
}

// Both exits clear the page's media records and close `w`; `mci` also closes the MCI devices and
// resets the sound flags. The flags are set before the destroy, so they hold even if it fails.
bool uscita_finestra(Window w, bool mci) {
    clear_page_media();
    page().remove_all("animazione_mia");
    shell::cancella_il_cancellabile();
    cancella_pittura();
    if (mci) {
        close_all_media();
        set_state("fermo_a", "0");
        shell::set_single(page(), shell::str_fact("prima_volta_del_suono", "vero"));
        set_state("purchè_first", "si");
    }
    return destroy_window(w);
}

bool uscita_toolbar(Window w) {
    auto second = first_window(page(), "finestra_secondaria");
    // This check comes before any clearing, so a toolbar exit without a second window changes
    // nothing.
    if (!second) return false;
    clear_page_media();
    shell::cancella_il_cancellabile();
    shell::set_single(state(), Term::compound("numero_per_argomento", {Term::integer(1)}));
    close_all_media();
    // The second window goes first, and `w` is destroyed only if that succeeded.
    return destroy_window(*second) && destroy_window(w);
}

// "<elimina link>" (`full`) and "<elimina link 2>".
bool elimina_link(bool full) {
    // The full form clears the page's media and pictures before it looks for the pop-up, so that
    // part is done even when the answer is false.
    if (full) {
        shell::distruggi_p_a();
        clear_page_media();
        cancella_pittura();
        shell::services().cancella_pittura_vr();
    }
    auto table = first_window(page(), "finestra_per_tabella");
    if (!table) return false;
    if (full) forget_videos();
    if (!destroy_window(*table)) return false;
    page().remove_all("finestra_per_tabella");
    set_state("prima_volta_di_pulsante", "vero");
    // These follow a successful close only; the short form leaves both out.
    if (full) {
        shell::distruggi_pit_update();
        shell::services().attiva_img_scroll();
    }
    return true;
}

using Exit = bool (*)(Window);

// The table is built once, on first use. The lambdas capture nothing, which lets them convert to
// the plain function pointer type; one that captured would not compile here.
const std::map<std::string, Exit>& exits() {
    static const std::map<std::string, Exit> table{
        {"<uscita dalla finestra figlia>", uscita_figlia},
        {"<uscita dalla finestra principale>", uscita_principale},
        {"<ritorno alla domanda>", ritorno_domanda},
        {"<ritorno alla finestra principale>", ritorno_principale},
        {"<INT-uscita da figlia>", int_uscita_figlia},
        {"<uscita dalla finestra>", [](Window w) { return uscita_finestra(w, false); }},
        {"<uscita dalla finestra_mci>", [](Window w) { return uscita_finestra(w, true); }},
        {"<uscita dal toolbar>", uscita_toolbar},
        {"<elimina link>", [](Window) { return elimina_link(true); }},
        {"<elimina link 2>", [](Window) { return elimina_link(false); }},
    };
    return table;
}

}  // namespace

bool uscita(Window w, const std::string& keyword) {
    // The match is exact, so a difference in case or spacing gives false and runs nothing.
    auto it = exits().find(keyword);
    return it != exits().end() && it->second(w);
}

}  // namespace reader
