#pragma once
// "Timer": the page timer of a page (`timer_pagina`: delay, bar rectangle, click point, colour,
// vote), in a modeless dialog beside the page. While it is open a click on the page writes the
// click's position into the "Punto pulsante" fields. "&Applica" replaces the page's timer and
// saves the page; "&Cancella" and the close box end the dialog and the page-pick mode.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgTimer = 10161;
inline constexpr int kTimerLeft = 10162, kTimerTop = 10163, kTimerRight = 10164, kTimerBottom = 10165;
inline constexpr int kTimerDelay = 10166, kTimerX = 10168, kTimerY = 10169, kTimerColourButton = 10133;
inline constexpr int kTimerColour = 10170, kTimerVote = 10171;

// Opens the dialog with the rectangle of `rettangolo_per_voduru` and the five texts; returns at
// once. False when there is no such rectangle.
bool dlg_imer_create(platform::Window page, const std::string& delay, const std::string& x, const std::string& y,
                     const std::string& colour, const std::string& vote);
bool dlg_imer_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
