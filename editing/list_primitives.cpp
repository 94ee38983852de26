// The single list steps.
#include "editing/list_primitives.h"

#include "shell/facts.h"

namespace editing {

using pagedb::Pattern;
using pagedb::Term;

Sfondo prendi_lo_sfondo(const std::string& page) {
    auto& state = pagedb::database_stato();
    // Only the page name has to match; the two open places accept any colours and pictures.
    auto fact = state.first(Pattern{"sfondo_f", {Term::string(page), std::nullopt, std::nullopt}});
    if (!fact) {
        state.add_front(Term::compound("sfondo_f", {Term::string(page), Term::list({}), Term::list({})}));
        return {};
    }
    Sfondo out;
    // Items that do not read as a colour are skipped, so the result can be shorter than the stored
    // list. The pictures below are treated alike.
    for (const Term& t : fact->args()[1].items())
        if (auto c = pagedb::from_term<pagedb::Colore>(t)) out.colours.push_back(*c);
    for (const Term& t : fact->args()[2].items())
        if (auto i = pagedb::from_term<pagedb::Immagine>(t)) out.pictures.push_back(*i);
    return out;
}

std::optional<shell::DrawingDefaults> ritrova_spec() {
    auto fact = pagedb::database_stato().first(Pattern::any("setup_default_disegni"));
    if (!fact) return std::nullopt;
    const auto& a = fact->args();
    // The fact keeps its two strings first, while the record takes the integers first, hence the
    // order 2, 3, 0, 1, 4.
    return shell::DrawingDefaults{int(a[2].as_integer()), int(a[3].as_integer()), a[0].as_string(),
                                  a[1].as_string(), a[4]};
}

bool prima_di_puls(const std::string& action, const std::string& state, const std::vector<pagedb::Pulsante>& list,
                   pagedb::Pulsante button) {
    if (state == "down") button.down.action = action;
    else if (state == "up") button.up.action = action;
    else if (state == "movein") button.move_in.action = action;
    else return false;
    // Unlike `metti_lista`, this does not remove an earlier `pulsanti` fact. The caller must have
    // taken it out, or the page holds two.
    pagedb::database_pagina().add_front(pagedb::list_fact("pulsanti", unisci(button, list)));
    return true;
}

}  // namespace editing
