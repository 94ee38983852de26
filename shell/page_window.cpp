// The page window: its handler frame, its create clause and the constructor of every kind.
#include "shell/page_window.h"

#include <stdexcept>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"
#include "shell/page_painting.h"
#include "shell/services.h"

namespace shell {

namespace {

using pagedb::Term;
using platform::Event;

// Claims the creation event: as the first clause of group 1 it returns true, the handler stops
// there, and no later clause sees e_create. Work that one kind needs at its birth therefore goes
// in that kind's `made` step.
bool create_clause(Window w, const Event& e) {
    if (e.kind != platform::e_create) return false;
    pagedb::page_window_create_facts(window_term(w));
    platform::win_SetIcon(w, kAuthorIcon);
    return true;
}

// The active main page window that goes takes its record along, and the newest main page
// window still open becomes the active one, so that saves, menus and links never reach a window
// that is gone. Never handles the event.
bool forget_active_window(Window w, const Event& e) {
    if (e.kind != platform::e_destroy) return false;
    auto& windows = pagedb::database_finestre_prime();
    // The pattern names this very window, so closing a main page window that is not the active one
    // leaves the active record alone.
    if (!windows.contains(pagedb::Pattern{"finestra_prima_a", {window_term(w)}})) return false;
    windows.remove_all("finestra_prima_a");
    for (const Term& other : windows.all(pagedb::Pattern::any("finestra_prima"))) {
        const Window open = window_of(other.args()[0]);
        // The records include windows closed earlier, which win_Exists passes over. The closing
        // window has its own record here too and may still exist during e_destroy, so it is
        // excluded by comparison; otherwise it could be made active again.
        if (open != w && platform::win_Exists(open)) {
            services().attiva(open);
            // Records are added at the front, so the first living window found is the newest and
            // the search ends there.
            break;
        }
    }
    return false;
}

// The one clause table behind page_clauses and the handler. It is built on the first call, so a
// subsystem may append its clauses from anywhere without waiting for this file to be initialised.
ClauseGroups& groups() {
    static ClauseGroups all = [] {
        ClauseGroups g(kPageClauseGroups);
        g[0].push_back(create_clause);
        g[0].push_back(forget_active_window);
        fill_painting_groups(g);
        return g;
    }();
    return all;
}

}  // namespace

// Group 1 is index 0 and group 51 is index 50. The reference leads into the live table, while the
// handler works on a copy taken per event, so a clause appended during an event is first tried at
// the next one.
std::vector<platform::Clause>& page_clauses(int group) {
    if (group < 1 || group > kPageClauseGroups) throw std::out_of_range("page clause group");
    return groups()[static_cast<std::size_t>(group - 1)];
}

platform::Handler win_finestra_principale_eh() {
    return platform::Handler([](Window w, const Event& e) {
        const ClauseGroups snapshot = groups();  // clauses may add clauses or run this handler again
        for (const auto& group : snapshot)
            for (const auto& clause : group) {
                if (clause(w, e)) return true;
                // A clause may destroy the window and still return false. The event then counts as
                // handled, so that the remaining clauses are not run on a window that is gone.
                if (!platform::win_Exists(w)) return true;
            }
        return false;
    });
}

// Page window kinds: `ready` runs before the window is made (false: the constructor fails;
// `no_window`: it succeeds without a window), `made` after it.
namespace {

enum class Ready { go, fail, no_window };

// One row of the kind table, read by make_page_window. Both steps are plain function pointers, so
// the lambdas that fill them cannot capture anything and reach databases and services through free
// functions.
struct Kind {
    const char* name;
    platform::StyleFlags flags;
    int forced_type;  // 0: the caller's window type
    bool trapped;     // the creation runs under an error trap
    Ready (*ready)(const std::string& title, int window_type);
    void (*made)(Window w, const std::string& title);
};

using pagedb::page;
using pagedb::state;
Term window_fact(const char* kind, Window w) { return Term::compound(kind, {window_term(w)}); }

void show_page_now(Window w) {
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
}

// A missing `purchè_first`, or a value other than the two tested, is a failure, whereas "no" is a
// quiet success without a window.
Ready bar_allowed() {
    if (holds(state(), "purchè_first", "si")) return Ready::go;
    return holds(state(), "purchè_first", "no") ? Ready::no_window : Ready::fail;
}

const Kind kKinds[] = {
    {"prima", {3, 9, 4, 17}, 0, false,
     [](const std::string&, int type) { return type == platform::w_TopLevel ? Ready::go : Ready::fail; },
     [](Window w, const std::string& title) {
         // The front place matters: forget_active_window and cartella_di_lavoro both take the
         // first record as the newest.
         pagedb::database_finestre_prime().add_front(
             Term::compound("finestra_prima", {window_term(w), Term::string(title)}));
         services().attiva(w);
         platform::win_BringToTop(w);
         incolla_secondo_appunti(w);
     }},
    {"tabella", {1, 17, 18}, platform::w_Child, true,
     [](const std::string&, int) {
         // Runs before the new window exists and has its `finestra_per_tabella` record, so a sweep
         // over those records cannot reach it.
         services().se_ce_popup();
         return Ready::go;
     },
     [](Window w, const std::string& title) {
         platform::win_SetText(w, title);
         page().add_front(window_fact("finestra_per_tabella", w));
         platform::win_BringToTop(w);
         show_page_now(w);
     }},
    {"niente", {38, 18}, platform::w_Child, false, [](const std::string&, int) { return Ready::go; },
     [](Window w, const std::string&) {
         // Uses the same record kind as "tabella" but does not call se_ce_popup first, so this
         // window can stand beside earlier pop-ups.
         page().add_front(window_fact("finestra_per_tabella", w));
         platform::win_BringToTop(w);
         show_page_now(w);
     }},
    {"move", {1}, 0, false,
     [](const std::string&, int) {
         set_single(state(), str_fact("spedito", "vero"));
         return Ready::go;
     },
     [](Window w, const std::string&) {
         set_single(page(), window_fact("finestra_move", w));
         platform::win_BringToTop(w);
     }},
    {"altro", {1, 18}, 0, false,
     [](const std::string&, int) {
         // Runs whichever way the check below falls, so a refused "altro" has still called
         // cancella_top.
         services().cancella_top();
         return state().contains(pagedb::Pattern::any("numero_per_altro")) ? Ready::go : Ready::fail;
     },
     [](Window w, const std::string& title) {
         platform::win_BringToTop(w);
         page().add_front(Term::compound("finestre_top", {window_term(w), Term::string(title)}));
         platform::win_SetText(w, title);
     }},
    {"toolbar-contorno", {1, 18}, 0, false,
     [](const std::string& title, int) {
         // The answer is taken before ricava_nome_generico, which turns "si" into "no" when the
         // title contains a '1'. With "si" and the title "barra1", this bar is still made, and the
         // next bar-like kind finds "no" and makes no window.
         const Ready ready = bar_allowed();
         if (ready == Ready::go) services().ricava_nome_generico(title);
         return ready;
     },
     [](Window w, const std::string& title) {
         platform::win_BringToTop(w);
         platform::win_SetText(w, title);
         set_single(page(), window_fact("finestra_toolbar", w));
     }},
    {"stream-suoni", {1, 17}, 0, false, [](const std::string&, int) { return bar_allowed(); },
     [](Window w, const std::string& title) {
         platform::win_BringToTop(w);
         platform::win_SetFocus(w);
         platform::win_SetText(w, title);
         // Shares its record kind with "toolbar-contorno", so se_ce_toolbar and se_ce_fin_stream
         // go by the same record for both.
         set_single(page(), window_fact("finestra_toolbar", w));
     }},
    {"pulsanti-tabella", {1}, 0, false, [](const std::string&, int) { return bar_allowed(); },
     [](Window w, const std::string& title) {
         platform::win_BringToTop(w);
         platform::win_SetText(w, title);
         // One window a table: the records of windows that are gone go.
         state().for_each(pagedb::Pattern::any("finestra_tabella_pulsanti"), [](const Term& f) {
             if (!platform::win_Exists(window_of(f.args()[0]))) state().remove_first(f);
         });
         state().add_front(window_fact("finestra_tabella_pulsanti", w));
     }},
};

}  // namespace

// Finds the row by name and runs its steps in a fixed order: `ready`, creation, `made`. The
// `ready` step sees the caller's window type, even for a kind whose created type is forced.
bool make_page_window(Window parent, platform::Rct rect, const std::string& title, int window_type,
                      const std::string& kind, const PageWindowForm& form) {
    for (const Kind& k : kKinds) {
        if (kind != k.name) continue;
        const Ready ready = k.ready(title, window_type);
        if (ready != Ready::go) return ready == Ready::no_window;
        const int type = k.forced_type ? k.forced_type : window_type;
        // An empty `form.flags` keeps the row's style; otherwise the program derives its own from
        // it.
        const platform::StyleFlags flags = form.flags ? form.flags(kind, k.flags) : k.flags;
        auto create = [&] { return platform::win_Create(type, rect, title, form.menu, parent, flags, form.handler, 0); };
        Window w;
        // Trapping needs both the row's and the program's consent. With it, a failed creation
        // becomes a false result, though what `ready` did beforehand stays done.
        if (k.trapped && form.trap_tables) {
            auto made = trap(create);
            if (!made) return false;
            w = *made;
        } else {
            w = create();
        }
        // Reached only with a window in hand, so `made` never records one whose creation failed.
        k.made(w, title);
        return true;
    }
    return false;
}

bool shared::win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title,
                                            int window_type, const std::string& kind) {
    return make_page_window(parent, rect, title, window_type, kind,
                            PageWindowForm{kPageMenu, win_finestra_principale_eh(), nullptr, true});
}

std::optional<Window> finestra_principale() {
    const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
    if (!fact) return std::nullopt;
    const Window w = window_of(fact->args()[0]);
    // A record can outlive its window, so a stale one counts as no main page window.
    return platform::win_Exists(w) ? std::optional<Window>(w) : std::nullopt;
}

std::string cartella_finestra_principale() {
    const std::optional<Window> page = finestra_principale();
    return page ? folder_part(platform::win_GetText(*page)) : std::string();
}

std::string cartella_pagina_aperta() {
    const std::string folder = cartella_finestra_principale();
    return folder.empty() ? platform::current_folder() : folder;
}

std::string cartella_di_lavoro() {
    const std::string page = cartella_finestra_principale();
    if (!page.empty()) return page;
    // The records of the main page windows stay when they close, the newest first.
    if (const auto last = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima"))) {
        // Only the newest record is consulted: when its title names no folder, older records are
        // not tried and the start folder is used.
        const std::string folder = folder_part(last->args()[1].as_string());
        if (!folder.empty()) return folder;
    }
    const std::string start = platform::start_folder();
    // A drive root such as "C:\" already ends in a backslash; "C:\lavori" gets one added.
    return start.back() == '\\' ? start : start + "\\";
}

}  // namespace shell
