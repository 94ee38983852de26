// The shape facts of a shape being edited.
#include "editing/open_shape.h"

#include <map>

#include "editing/neighbours.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using Names = std::map<int, const char*>;

// Prepares a stored shape for the shapes dialog by rewriting facts, then opens that dialog. The
// entry's third string is parsed into a `forma_l` term; its colours, styles and sizes go as
// numbers to `c_forme` and `pari_passo` in the state database and, with the styles as words, to
// `default_per_forme` in the shape catalogue. These tables supply the words. The facts are
// replaced step by step, so the later checks run after the earlier facts have already changed.
const Names kBackground = {{0, "trasparente"}, {1, "opaco"}, {2, "translucido"}, {3, "immagine"}, {4, "immag. trasl."}};
// Styles 4 and 5 have no word here, so a shape with fill style 4 makes name_of return nothing and
// apri_forma return false.
const Names kFill = {{0, "solido"}, {1, "trasparente"}, {2, "orizzontale"}, {3, "verticale"}, {6, "quadretti"}};
const Names kBorder = {{0, "trasparente"}, {1, "solido"}, {2, "punti"}};
const Names kInnerOuter = {{0, "nessuno"}, {1, "inset"}, {2, "raised"}};

// An unlisted number gives nothing, not a substitute word: 3 is unknown in kBorder, which knows 0
// to 2.
std::optional<std::string> name_of(const Names& names, int n) {
    const auto it = names.find(n);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

Term colour(int c) { return Term::integer(c); }
Term integer(int n) { return Term::integer(n); }

// The shape's picture and drawing parameters replace those of `pari_passo`; its two rectangles
// stay.
void update_pari_passo(const pagedb::FormaL& p) {
    auto& state = pagedb::database_stato();
    Pattern first{"pari_passo", {Term::string("")}};
    // Resizing to 22, the size of the fact built below, adds 21 unset arguments, so only the first
    // argument decides the match.
    first.args.resize(22);
    const auto old = state.first(first);
    // Without a matching fact nothing is updated and the caller is not told; apri_forma goes on.
    if (!old) return;
    const auto& a = old->args();
    // Arguments 2 and 4 are the two rectangles, taken over from the old fact; the other twenty
    // describe the shape.
    state.add_front(Term::compound(
        "pari_passo",
        {Term::string(p.carried), integer(p.shape), a[2], colour(p.background_color), a[4], integer(p.background_style),
         colour(p.fill_color), integer(p.fill_style), colour(p.border_color), integer(p.border_style),
         integer(p.border_width), colour(p.inner_highlight), colour(p.inner_shadow), integer(p.inner_style),
         integer(p.inner_width), colour(p.outer_highlight), colour(p.outer_shadow), integer(p.outer_style),
         integer(p.outer_width), integer(p.shadow_x), integer(p.shadow_y), colour(p.shadow_color)}));
    state.remove_first(*old);
}

// The catalogue entry (family, name) of shape number `number`, read again from "forme.lst".
std::optional<std::pair<std::string, std::string>> catalogue_entry(int number) {
    auto& shapes = pagedb::database_forme();
    // Drops the `forma` facts of an earlier reading, which would otherwise stay beside the newly
    // loaded ones.
    shapes.remove_all("forma");
    const std::string list = platform::program_folder() + "forme.lst";
    // Reading and parsing both run inside the trap, so a run-time error in either means no entry.
    if (!shell::trap([&] { pagedb::load_text(shapes, platform::read_text(list)); })) return std::nullopt;
    auto entry = shapes.first(Pattern{"forma", {std::nullopt, Term::integer(number), std::nullopt}});
    if (!entry) return std::nullopt;
    return std::make_pair(entry->args()[0].as_string(), entry->args()[2].as_string());
}

}  // namespace

bool apri_forma(Window w, const Oggetto& o) {
    set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", o.rect);
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
    // A shape entry keeps everything in s3; content in another field means it is no shape.
    if (!o.s1.empty() || !o.s2.empty() || !o.strings.empty()) return false;
    const auto term = shell::trap([&] { return pagedb::string_to_term(o.s3, pagedb::type_named("forma_l")); });
    const auto p = term ? pagedb::from_term<pagedb::FormaL>(*term) : std::nullopt;
    if (!p) return false;
    auto& state = pagedb::database_stato();
    shell::set_single(state, Term::compound("c_forme", {colour(p->fill_color), colour(p->background_color),
                                                        colour(p->border_color), colour(p->inner_highlight),
                                                        colour(p->inner_shadow), colour(p->outer_highlight),
                                                        colour(p->outer_shadow), colour(p->shadow_color)}));
    update_pari_passo(*p);
    auto& catalogue = pagedb::database_forme();
    const auto defaults = catalogue.first(Pattern::any("default_per_forme"));
    const auto background = name_of(kBackground, p->background_style);
    const auto fill = name_of(kFill, p->fill_style);
    const auto border = name_of(kBorder, p->border_style);
    const auto inner = name_of(kInnerOuter, p->inner_style);
    const auto outer = name_of(kInnerOuter, p->outer_style);
    // All five style words and the old defaults are needed before the catalogue file is read.
    if (!defaults || !background || !fill || !border || !inner || !outer) return false;
    const auto entry = catalogue_entry(p->shape);
    if (!entry) return false;
    shell::set_single(state, shell::str_fact("idc_selezionato_ora", entry->first));
    std::vector<Term> fields = {Term::string("idc_" + entry->first), Term::string(entry->second),
                                Term::string(*background), Term::string(*fill), Term::string(*border),
                                Term::string(*inner), Term::string(*outer)};
    for (int n : {p->border_width, p->inner_width, p->outer_width, p->shadow_x, p->shadow_y})
        fields.push_back(Term::string(std::to_string(n)));
    // Seven words and five numbers fill arguments 0 to 11; arguments 12 to 19 come from the old
    // fact, 20 in all. A field added above shifts this boundary, so the start index must follow
    // it.
    for (std::size_t i = 12; i < 20; ++i) fields.push_back(defaults->args()[i]);
    catalogue.add_front(Term::compound("default_per_forme", std::move(fields)));
    catalogue.remove_first(*defaults);
    // The dialog takes its settings from the facts, so it is created only when the last one is in
    // place.
    return neighbours().dlg_forme_Create(w);
}

}  // namespace editing
