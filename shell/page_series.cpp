/*
 * Ties a page series to one window by keeping that window's handle as a single fact in the state
 * database, while the series' pages and position stay in the page database. Stepping and
 * forgetting share one window test, which ignores a recorded handle whose window is gone.
 */
#include "shell/page_series.h"

#include <optional>
#include <vector>

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// The series' window is a working fact of the state database, declared on first use.
pagedb::Database& store() {
    // The static initialiser declares the kind once, before the first query or write made through
    // store() can need it.
    static pagedb::Database& state = [] () -> pagedb::Database& {
        pagedb::database_stato().declare_kind("finestra_della_serie(window)");
        return pagedb::database_stato();
    }();
    return state;
}

// The series' window, when one was recorded and is still there.
std::optional<Window> series_window() {
    auto f = store().first(Pattern::any("finestra_della_serie"));
    if (!f || !platform::win_Exists(window_of(f->args()[0]))) return std::nullopt;
    return window_of(f->args()[0]);
}

bool one_of_its_pages(const std::string& page_file) {
    return pagedb::database_pagina().contains(Pattern{"nomi_pagine_stream_key", {std::nullopt, Term::string(page_file)}});
}

}  // namespace

void segna_la_finestra_della_serie(Window w) {
    std::vector<Term> window{window_term(w)};
    set_single(store(), Term::compound("finestra_della_serie", std::move(window)));
}

bool finestra_della_serie(Window w) {
    const auto recorded = series_window();
    return !recorded || *recorded == w;
}

// With pages A and B recorded, showing B keeps the series and showing C drops it, but C in another
// window changes nothing while the recorded window exists.
void lascia_la_serie(Window w, const std::string& page_file) {
    if (!finestra_della_serie(w) || one_of_its_pages(page_file)) return;
    auto& page = pagedb::database_pagina();
    page.remove_all("nomi_pagine_stream_key");
    page.remove_all("numero_per_stream_di_pagine_key");
    store().remove_all("finestra_della_serie");
}

}  // namespace shell
