#pragma once
// Scrolling banners: in reader mode a picture with the display mode "alto_basso" or
// "sinistra_destra" scrolls by itself in a child window over its page rectangle, one pixel every
// 50 ms, upward or to the left, and starts again from the bottom or right edge when its end has
// gone by. The window text is the picture's `pittura` name; the record's place rectangle is where
// the picture part is drawn (D) and its view rectangle the part drawn (S). Each banner steps only
// its own record, in the direction it was made with, whatever other banners or scroll-image
// windows the page holds.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "render/picture_record.h"

namespace render {

using platform::Window;

// Creates the banner over `rect` of `parent` showing the record `name`, in the direction held in
// `alto_basso_destra_sinistra` at this moment ("alto_basso" upward, "sinistra_destra" leftward),
// starts its 50 ms timer, adds its `finestra_scorrimento` record at the front (earlier banners
// keep theirs) and paints it. Always true.
bool win_scorri_Create(Window parent, const platform::Rct& rect, const std::string& name);

// The banner's handler: create (timer), timer (one step in reader mode), author-mode mouse events
// to the page window, update, close request (kept open), size, menu commands to the parent.
platform::Handler win_scorri_eh();

// One upward (leftward) step of the banner's record: the source grows by a row (column) and the
// picture is drawn one pixel higher (further left); after the last row (column) the picture
// starts again at the window's bottom row (right column). False, with nothing changed, when the
// picture is no taller (wider) than the part already shown.
bool realizza_azione_tim1(Window w, const Pittura& record);
bool s_realizza_azione_tim1(Window w, const Pittura& record);

}  // namespace render
