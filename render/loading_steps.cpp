// The page-rebuild steps of the advance bar, the automatic navigation bar, the 3-D shapes and the
// picture buttons.
#include "render/loading_steps.h"

#include "pagedb/databases.h"
#include "render/advance_bar.h"
#include "render/own_dc.h"
#include "render/picture_buttons.h"
#include "render/shapes_3d.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Calls `draw` with each record of the page fact `kind` that reads as R, until one is drawn.
template <class R, class Draw>
void first_drawn(const char* kind, Draw&& draw) {
    pagedb::database_pagina().for_each(Pattern::any(kind), [&](const Term& fact) {
        auto record = pagedb::from_term<R>(fact);
        return !(record && draw(*record));
    });
}

// The same for a fact holding a list of R.
template <class R, class Draw>
void first_list_drawn(const char* kind, Draw&& draw) {
    pagedb::database_pagina().for_each(Pattern::any(kind), [&](const Term& fact) {
        auto items = pagedb::from_list_fact<R>(fact);
        return !(items && draw(*items));
    });
}

}  // namespace

LoadingStepServices& loading_step_services() {
    static LoadingStepServices table{
        [](Window, const pagedb::AutomaticTollbar&) { return false; },
        disegna_le_forme,
    };
    return table;
}

bool carica_avanzamento(Window w) {
    first_drawn<pagedb::Avanzamento>("avanzamento", [&](const pagedb::Avanzamento& bar) {
        return disegna_avanzamento(w, bar);
    });
    return true;
}

bool carica_il_toolbar(Window w) {
    first_drawn<pagedb::AutomaticTollbar>("automatic_tollbar", [&](const pagedb::AutomaticTollbar& bar) {
        return loading_step_services().disegna_il_tollbar_atomatico(w, bar);
    });
    return true;
}

bool carica_le_forme(Window w) {
    first_list_drawn<pagedb::FormaL>("forme_l", [&](const std::vector<pagedb::FormaL>& shapes) {
        return with_dc(w, [&](platform::Hdc dc) { return loading_step_services().disegna_le_forme(w, shapes, dc); });
    });
    return true;
}

bool carica_i_pulsanti_1(Window w) {
    first_list_drawn<pagedb::Pulsante>("pulsanti", [&](const std::vector<pagedb::Pulsante>& buttons) {
        return with_dc(w, [&](platform::Hdc dc) { return disegna_i_pulsanti_1(w, buttons, dc); });
    });
    return true;
}

}  // namespace render
