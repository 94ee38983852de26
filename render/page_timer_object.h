#pragma once
// The page timer of a page (`timer_pagina`: delay, bar rectangle, click point, colour, vote). In
// author mode it is a marker rectangle registered as page object "timer pagina"; in reader mode
// it is a black bar, and the first build after the page was entered starts the page-turn timer,
// whose ticks (every delay div 10 ms) belong to the timed presentation engine.
#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Draws the timer. Author mode: a black-framed rectangle filled with the timer's colour, and the
// registry entry (window, "timer pagina", "", "", "", rectangle, [Delay, X, Y, Colour, Vote], no
// font). Reader mode, on the window itself (an off-screen build for a page transition draws and
// starts nothing), while `solo_prima` holds "vero": a black bar, `ritardo` := Delay div 10,
// `numero_per_timer_da_aggiornare` := 1, the pending work (window, "volta pagina") as the only
// `analizza_differita1`, `solo_prima` := "falso", and the page timer started. False otherwise.
bool disegna_timer(Window w, const pagedb::TimerPagina& timer);

// The page-rebuild step: the page's `timer_pagina` facts in order until one is drawn. Always true.
bool carica_timer(Window w);

}  // namespace render
