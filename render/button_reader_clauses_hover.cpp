// The pointer coming onto a picture button and leaving it.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/tokens.h"
#include "platform/gui/picture.h"
#include "render/button_actions.h"
#include "render/button_reader_clauses.h"
#include "render/irregular_buttons.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::state;

bool entered(const char* flag) { return shell::holds(state(), "prima_volta_di_pulsante", flag); }
void set_flag(const char* kind, const char* value) { shell::set_single(state(), shell::str_fact(kind, value)); }

bool moving(const platform::Event& e) { return e.kind == platform::e_mousemove && pagedb::il(); }

// White under the pointer in the picture of an irregular button.
bool off_the_shape(const PulsanteRegistrato& b, platform::Pnt p) {
    const platform::Pnt in_picture{p.x - b.rect.left, p.y - b.rect.top};
    return crea_finestra_nascosta(b.picture, in_picture, b.parte(kSu, kAzione)) == kColoreMancato;
}

// The Move in or Move out set: look, action, cursor, sound, pop-up text; a look or an action that
// fails ends it.
bool pointer_set(Window w, const PulsanteRegistrato& b, platform::Pnt p, StatoPulsante stato) {
    if (!azione_1(w, b.parte(stato, kGrafica), b.picture, b.rect)) return false;
    if (!azione_2(w, b.parte(stato, kAzione), p, b.rect)) return false;
    azione_3(w, b.parte(stato, kCursore));
    azione_4(b.parte(stato, kSuono));
    azione_5(w, b.parte(stato, kTesto));
    return true;
}

// Saves the page area under the button, replacing the area saved before, and remembers the button.
void remember(Window w, const PulsanteRegistrato& b) {
    shell::distruggi_pit_update();
    const platform::Picture under = platform::pict_GetFromWin(w, b.rect);
    state().add_front(Term::compound("pittura_per_update", {shell::picture_term(under)}));
    Term copy = Term::compound("struttura_unica_1", b.fact.args());
    shell::set_single(state(), std::move(copy));
}

// Paints the saved area back over the button and forgets it; false when none is saved.
bool restore(Window w, const platform::Rct& r) {
    const auto saved = state().first(Pattern::any("pittura_per_update"));
    if (!saved) return false;
    const platform::Picture picture = shell::picture_of(saved->args()[0]);
    platform::pict_Draw(w, picture, r, {0, 0, r.width(), r.height()}, platform::dm_CopyPen);
    shell::distruggi_pit_update();
    return true;
}

// The button entered now, when it is one of this window's page and no other object is entered.
std::optional<PulsanteRegistrato> entered_button(Window w) {
    const auto fact = state().first(Pattern::any("struttura_unica_1"));
    if (!fact || !entered("falso")) return std::nullopt;
    return pulsante_della_pagina(*fact, w);
}

// The text after the word "mouse" when it is the second word of a roll-over action.
std::optional<std::string> after_mouse(const std::string& action) {
    const auto first = pagedb::fronttoken(action);
    const auto second = first ? pagedb::fronttoken(first->rest) : std::nullopt;
    if (!second || second->text != "mouse") return std::nullopt;
    return std::string(second->rest);
}

// Takes the pop-up text down, runs the Move out set and paints the saved area back. A button
// whose Move in action is a roll-over also puts back what the roll-over saved, and the event ends
// there; otherwise it goes on to the following clauses.
bool leave(Window w, const PulsanteRegistrato& b, platform::Pnt p) {
    se_ce_testo(w);
    if (!pointer_set(w, b, p, kFuori) || !restore(w, b.rect)) return false;
    set_flag("prima_volta_di_pulsante", "vero");
    set_flag("prima_volta_di_pulsante_collegato", "vero");
    const auto rest = after_mouse(b.parte(kDentro, kAzione));
    if (!rest) return false;
    shell::services().spedisci_update_movein(w, *rest);
    return true;
}

}  // namespace

bool entrato_nel_pulsante(Window w, const platform::Event& e) {
    if (!moving(e) || !entered("vero")) return false;
    for (const PulsanteRegistrato& b : pulsanti_sotto(w, e.point)) {
        if (off_the_shape(b, e.point)) continue;
        remember(w, b);
        if (!pointer_set(w, b, e.point, kDentro)) continue;
        set_flag("prima_volta_di_pulsante", "falso");
        return true;
    }
    return false;
}

bool uscito_dal_pulsante_irregolare(Window w, const platform::Event& e) {
    if (!moving(e)) return false;
    const auto b = entered_button(w);
    return b && off_the_shape(*b, e.point) && leave(w, *b, e.point);
}

bool uscito_dal_pulsante(Window w, const platform::Event& e) {
    if (!moving(e)) return false;
    const auto b = entered_button(w);
    return b && !dentro(b->rect, e.point) && leave(w, *b, e.point);
}

}  // namespace render
