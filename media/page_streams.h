#pragma once
// Page and image streams in reader mode: the steps of the kinds "stream_di_pagine" (pages
// 1 … K, then the page timer stops), "stream_di_pagine_loop" (1 … K, 1 …, the sound again with
// page 1) and "stream_di_immagini_senza_suono" (each picture painted at the top-left corner, then
// the timer stops), and the presses that step a click-driven series: right goes back, left goes
// on (a press on a button of the page's automatic navigation bar goes to the bar first).
#include <cstdint>
#include <functional>
#include <string>

#include "pagedb/term.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// Starts `sound` in the background when `position` is 1 (a looping stream is back at its start).
bool esegui_suono_11(std::int64_t position, const std::string& sound);
// Moves the looping stream's counter after page `position` of `count` - 1 pages was shown: back
// to 1 after the last page, else one on. False (the counter stays) past the pages.
bool controlla_loop_pagine(std::int64_t position, std::int64_t count);

// The automatic navigation bar's press (its own owner fills it): the window, the point and the
// page's first `automatic_tollbar` fact; true when it took the press.
struct PageSeriesServices {
    std::function<bool(Window, platform::Pnt, const pagedb::Term&)> disegna_BOT;
};
PageSeriesServices& page_series_services();

// Registers the three kinds and appends the series presses to the page window's group 35.
void install_page_streams();

}  // namespace media
