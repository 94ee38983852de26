// The key-driven page sequence.
#include "reader/key_sequence.h"

#include <cstdint>
#include <optional>
#include <string>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "reader/page_links.h"
#include "shell/facts.h"
#include "shell/page_series.h"
#include "shell/page_window.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Turns Right and Left key presses into steps through numbered pages kept in the page database.
// The handler picks the direction, and the step looks up the current number and the neighbour's
// name, turns the page and only then stores the new number.
constexpr int kArrowKeyClauses = 27;  // after the author's arrow keys (26)

using pagedb::page;

std::optional<std::int64_t> shown_number() {
    auto f = page().first(Pattern::any("numero_per_stream_di_pagine_key"));
    if (!f) return std::nullopt;
    return f->args()[0].as_integer();
}

std::optional<std::string> page_numbered(std::int64_t n) {
    auto f = page().first(Pattern{"nomi_pagine_stream_key", {Term::integer(n), std::nullopt}});
    if (!f) return std::nullopt;
    return f->args()[1].as_string();
}

}  // namespace

bool passo_della_serie(Window w, int delta) {
    const auto n = shown_number();
    if (!n || !shell::finestra_della_serie(w)) return false;
    // At page 3 a delta of -1 looks for number 2. The ends need no range check: a number without a
    // record stops the step before anything changes.
    const auto target = page_numbered(*n + delta);
    if (!target) return false;
    volta_pagina(w, *target);
    // Stored after the turn, the number is the starting point of the next step.
    shell::set_single(page(), Term::compound("numero_per_stream_di_pagine_key", {Term::integer(*n + delta)}));
    return true;
}

bool frecce_della_serie(Window w, const platform::Event& e) {
    if (e.kind != platform::e_keydown || !pagedb::il()) return false;
    if (e.key == platform::k_Right) return passo_della_serie(w, +1);
    if (e.key == platform::k_Left) return passo_della_serie(w, -1);
    // Other keys are declined, leaving them to later cases.
    return false;
}

void install_key_sequence() {
    // The flag keeps the case from being added twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    shell::page_clauses(kArrowKeyClauses).push_back(frecce_della_serie);
}

}  // namespace reader
