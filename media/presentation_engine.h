#pragma once
// The presentation engine: what a reader page does by itself on its timers. A behaviour that runs
// on a window is its pending kind, the state fact `analizza_differita1`(window, kind); at most one
// kind is pending in the program. Each kind has one step function, run by `continua_differita`.
//
// Each timer event is taken by the timer's owner: the page timer (`timermov`) runs the page timer
// and the page and image streams, the 1 ms polling timer (`timermci`) the voice stream, the 10 ms
// movement timer (`timermove`) the texts over a video, the animated-button timer (`timervr1`) the
// animated buttons and the pan timer (`timervr`) the panorama. So a behaviour advances at its own
// timer's pace only, and the animated buttons never take the place of the pending kind.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// One step (or the end) of a kind on a window: false when it had nothing to do.
using KindStep = std::function<bool(Window)>;
// Puts the step of `kind` into the engine (each owner registers its kinds at install).
void register_kind(const std::string& kind, KindStep step);

// The pause between the press and the release of the click that a page timer makes when it runs
// out (0 by default; the reader program waits 1 ms, as a hand's click takes a moment).
void set_page_turn_pause(std::int64_t ms);

// Runs one step of `kind` on `w`; false when the kind did nothing or is no registered kind.
bool continua_differita(Window w, const std::string& kind);

// Makes `kind` the only pending kind, on `w`.
void make_pending(Window w, const std::string& kind);
// Removes every pending kind.
void clear_pending();
// Whether `kind` is pending on `w`.
bool is_pending(Window w, const std::string& kind);

// The timer clause of page windows in reader mode (group 30): true when the timer is one of the
// engine's and its kinds ran.
bool tick(Window w, const platform::Event& e);

// The page-turn timer's kind "volta pagina": the bar grows one tenth from the bottom; after the
// tenth step the timer stops, the page's vote is counted where a score is kept, the exercise
// buttons are unlocked and the window gets a left click at the timer's point.
bool volta_pagina(Window w);

// The animated buttons' step: their tick counter moves on and they are drawn again; false
// without animated buttons or when the drawing fails.
bool pulsanti_animati(Window w);

// The colour of an Italian colour name ("rosso", "bianco", "nero", "grigio", "giallo", "ciano",
// "verde", "blu"; exact case); nothing for any other name.
std::optional<platform::Colour> dammi_il_colore(const std::string& name);

}  // namespace media
