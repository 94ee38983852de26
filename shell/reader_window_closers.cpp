// Closing the windows that reader mode opens beside a page, by the records their openers keep.
#include <optional>

#include "pagedb/databases.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kClosePause = 60;  // ms, after a stream or button-table window goes

// Destroys the window that argument `at` of the record names, under an error trap.
bool destroy_recorded(const Term& fact, std::size_t at = 0) {
    return trap([&] { platform::win_Destroy(window_of(fact.args()[at])); });
}

// The first record of `kind` when its window was destroyed; nothing when there is no record or
// the destruction failed (the record then stays).
std::optional<Term> close_first(pagedb::Database& db, const char* kind) {
    auto fact = db.first(Pattern::any(kind));
    if (!fact || !destroy_recorded(*fact)) return std::nullopt;
    return fact;
}

}  // namespace

void se_ce_toolbar() {
    auto& page = pagedb::database_pagina();
    if (close_first(page, "finestra_toolbar")) page.remove_all("finestra_toolbar");
}

void se_ce_fin_stream() {
    auto& page = pagedb::database_pagina();
    if (!close_first(page, "finestra_toolbar")) return;
    page.remove_all("finestra_toolbar");
    platform::vpi_Sleep(kClosePause);
}

// Every table's window closes.
void se_ce_tabella() {
    auto& state = pagedb::database_stato();
    bool closed = false;
    while (auto fact = close_first(state, "finestra_tabella_pulsanti")) {
        state.remove_first(*fact);
        closed = true;
    }
    if (!closed) return;
    state.remove_all("finestra_tabella_pulsanti");
    platform::vpi_Sleep(kClosePause);
}

void se_ce_avi() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("finestra_figlia_per_avi"), [&](const Term& fact) {
        if (destroy_recorded(fact, 1))
            while (page.remove_first(fact)) {
            }
    });
}

// A page may show several scrolling windows (one record each, newest first): every one of them
// goes; a window that cannot be destroyed keeps its record.
void se_ce_scorr() {
    auto& state = pagedb::database_stato();
    state.for_each(Pattern::any("finestra_scorrimento"), [&](const Term& fact) {
        if (destroy_recorded(fact)) state.remove_first(fact);
    });
}

}  // namespace shell
