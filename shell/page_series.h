#pragma once
// The click-driven page series a page window runs: its numbered pages (`nomi_pagine_stream_key`)
// and the position shown (`numero_per_stream_di_pagine_key`) in the page database, and the window
// it runs in (`finestra_della_serie`, a working fact of the state database). A series lasts while its window shows one of its pages: any
// other page shown in that window (a link, a page opened by a key, a tab, the way back to the
// index) ends it, so that its presses and arrow keys step nothing on the pages that follow.
#include <string>

#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

// Records `w` as the window the series just numbered runs in.
void segna_la_finestra_della_serie(Window w);

// True when `w` may step the series: it is the series' window, or no window of the series is
// recorded or still there.
bool finestra_della_serie(Window w);

// Before `w` is built for `page_file`: when `w` may step the series (above) and `page_file` is
// none of its pages, the series' pages, position and window are forgotten.
void lascia_la_serie(Window w, const std::string& page_file);

}  // namespace shell
