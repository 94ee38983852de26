// The selection facts.
#include "editing/selection_state.h"

#include <limits>

#include "pagedb/databases.h"
#include "platform/gui/rect_ops.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace editing {

using pagedb::Pattern;
using pagedb::Term;

// Fixes the layout of an entry fact: window, kind, three strings, rectangle, string list, font.
// The fact must have all eight arguments, as nothing is checked here, and the initialiser must
// follow the member order of `render::Entry`.
Oggetto entry_of(const Term& fact) {
    const auto& a = fact.args();
    Oggetto o{shell::window_of(a[0]), a[1].as_string(), a[2].as_string(), a[3].as_string(), a[4].as_string(),
              render::rct_of(a[5]), {}, a[7]};
    for (const Term& s : a[6].items()) o.strings.push_back(s.as_string());
    return o;
}

// There is one selection for all windows, so the pattern names `w`: an object selected in another
// window counts as none here.
std::optional<Oggetto> selezione(Window w) {
    Pattern mine{"struttura_unica_sel", {shell::window_term(w)}};
    mine.args.resize(8);
    auto fact = pagedb::database_stato().first(mine);
    if (!fact) return std::nullopt;
    return entry_of(*fact);
}

void seleziona(const Oggetto& o) {
    shell::set_single(pagedb::database_stato(), render::entry_fact(o, "struttura_unica_sel"));
}

std::optional<Rct> rct_fact(const pagedb::Database& db, const std::string& kind) {
    auto fact = db.first(Pattern::any(kind));
    if (!fact) return std::nullopt;
    return render::rct_of(fact->args()[0]);
}

void set_rct_fact(pagedb::Database& db, const std::string& kind, const Rct& r) {
    shell::set_single(db, Term::compound(kind, {render::rct_term(r)}));
}

std::optional<std::string> str_value(const pagedb::Database& db, const std::string& kind) {
    auto fact = db.first(Pattern::any(kind));
    if (!fact) return std::nullopt;
    return fact->args()[0].as_string();
}

// A missing fact or any value other than "vero" reads as no grab, with both offsets zero.
Presa premuto_per_trascina() {
    auto fact = pagedb::database_pagina().first(Pattern::any("premuto_per_trascina"));
    if (!fact || fact->args()[0].as_string() != "vero") return {};
    return {true, fact->args()[1].as_integer(), fact->args()[2].as_integer()};
}

void set_premuto_per_trascina(const Presa& p) {
    const auto fits = [](std::int64_t v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    };
    // An offset that does not fit drops the whole grab, not just one axis. With the press at x 10
    // and a left edge of -2147483648, dx is 2147483658, above the int limit of 2147483647, so
    // "falso", 0, 0 is written. Writing it also replaces any earlier grab.
    const Presa noted = fits(p.dx) && fits(p.dy) ? p : Presa{};
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("premuto_per_trascina", {Term::string(noted.grabbed ? "vero" : "falso"),
                                                              Term::integer(noted.dx), Term::integer(noted.dy)}));
}

std::optional<std::string> tipo_operazione() { return str_value(pagedb::database_pagina(), "tipo_operazione"); }

void set_tipo_operazione(const std::string& mode) {
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", mode));
}

// The selection is a separate fact, so it survives this.
void svuota_registro() { pagedb::database_stato().remove_all("struttura_unica"); }

// Copies the facts themselves, so later changes to the database do not reach what is kept.
KeptSelection::KeptSelection()
    : selected_(pagedb::database_stato().all(Pattern::any("struttura_unica_sel"))),
      zone_(rct_fact(pagedb::database_stato(), "zona_selezionata")) {}

// The present selection is removed first so that two never stand side by side; adding at the end
// keeps the saved order.
void KeptSelection::put_back() const {
    auto& state = pagedb::database_stato();
    state.remove_all("struttura_unica_sel");
    for (const Term& fact : selected_) state.add_end(fact);
    if (zone_) set_rct_fact(state, "zona_selezionata", *zone_);
}

Rct to_rct(const pagedb::Rct& r) { return {r.left, r.top, r.right, r.bottom}; }
pagedb::Rct from_rct(const Rct& r) { return {r.left, r.top, r.right, r.bottom}; }
Rct grown(const Rct& r, int by) { return platform::rect_Inflate(r, by, by); }

// Width and height are taken in 64 bits, since the difference of two ints can overflow an int.
// Moving 10 10 110 60 to left 2147483600 puts the right edge at 2147483700, beyond the limit, so
// nothing is returned. The narrowing at the end loses nothing because all four edges were checked.
std::optional<Rct> rect_at(const Rct& r, std::int64_t left, std::int64_t top) {
    const std::int64_t right = left + (std::int64_t{r.right} - r.left);
    const std::int64_t bottom = top + (std::int64_t{r.bottom} - r.top);
    for (std::int64_t edge : {left, top, right, bottom})
        if (edge < std::numeric_limits<int>::min() || edge > std::numeric_limits<int>::max()) return std::nullopt;
    return Rct{int(left), int(top), int(right), int(bottom)};
}

}  // namespace editing
