// Drawing the page timer and starting it in reader mode.
#include "render/page_timer_object.h"

#include <string>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "render/image_windows.h"
#include "render/page_timers.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Term;

void frame(Window w, const pagedb::TimerPagina& timer, platform::Colour fill) {
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, fill});
    platform::draw_Rect(w, to_rct(timer.rect));
}

// The strings must keep the order Delay, X, Y, Colour, Vote, since a registry entry carries them
// by position only. The colour is written after the cast to the platform type, so the text matches
// the colour painted.
void marker(Window w, const pagedb::TimerPagina& timer) {
    frame(w, timer, static_cast<platform::Colour>(timer.color));
    registra({w, "timer pagina", "", "", "", to_rct(timer.rect),
              {std::to_string(timer.delay), std::to_string(timer.button.x), std::to_string(timer.button.y),
               std::to_string(static_cast<platform::Colour>(timer.color)), std::to_string(timer.vote)}});
}

// The facts are written before the timer starts: startTim takes its period from `ritardo` and
// starts nothing without it.
void start_page_turn(Window w, const pagedb::TimerPagina& timer) {
    frame(w, timer, 0);
    auto& page = pagedb::database_pagina();
    auto& state = pagedb::database_stato();
    // The division drops the remainder: a delay of 255 gives a period of 25 ms.
    shell::set_single(page, Term::compound("ritardo", {Term::integer(timer.delay / 10)}));
    shell::set_single(state, Term::compound("numero_per_timer_da_aggiornare", {Term::integer(1)}));
    shell::set_single(state, Term::compound("analizza_differita1",
                                            {shell::window_term(w), Term::string("volta pagina")}));
    // With this value disegna_timer refuses later builds, so redrawing the page does not restart a
    // running timer.
    shell::set_single(state, shell::str_fact("solo_prima", "falso"));
    startTim(w);
}

}  // namespace

bool disegna_timer(Window w, const pagedb::TimerPagina& timer) {
    if (pagedb::al()) {
        marker(w, timer);
        return true;
    }
    // An off-screen build (the picture of a page transition) starts nothing: the build on the
    // window itself that follows it starts the timer there.
    if (!pagedb::il() || !takes_child_windows(w)) return false;
    if (!shell::holds(pagedb::database_stato(), "solo_prima", "vero")) return false;
    start_page_turn(w, timer);
    return true;
}

bool carica_timer(Window w) {
    // The callback returns false to end the walk, which happens once a timer is drawn. A fact that
    // does not convert, or whose timer disegna_timer turns down, lets the walk go on to the next
    // one.
    pagedb::database_pagina().for_each(pagedb::Pattern::any("timer_pagina"), [&](const Term& fact) {
        auto timer = pagedb::from_term<pagedb::TimerPagina>(fact);
        return !(timer && disegna_timer(w, *timer));
    });
    return true;
}

}  // namespace render
