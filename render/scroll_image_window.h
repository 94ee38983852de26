#pragma once
// The scroll-image window: a child window of a page window over an image's page rectangle that
// shows part of the image's picture and scrolls over it in line steps of 10 pixels. It is made
// for a "finestra" image in both modes and for a "panorama" image in author mode. Its window
// text is the picture's `pittura` name; it paints from the newest record of that name, so window
// pixel (x, y) shows picture pixel (x + H, y + V) for the scroll positions H and V. Only line
// steps scroll: trough clicks and thumb drags leave the picture where it is. A window whose
// picture exceeds its client area by less than 10 pixels on an axis has no scroll bar there.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Creates the window of `mode` ("panorama", "niente", "due", "orizzontale", "verticale") at `rct`
// of `parent` with the text `name`, records it in `finestra_figlia_img` and loads its hot spots
// (the panorama map for "panorama", the sub-window map otherwise) from the parent's page file.
// The caller adds the `pittura` record first. False, creating nothing, for any other mode; a map
// that cannot be loaded leaves the window without hot spots.
bool win_scroll_img_Create(Window parent, const platform::Rct& rct, const std::string& name, const std::string& mode);

// The window's handler: create (scroll ranges), line steps, author-mode forwarding of mouse
// events to the page window, the reader's hover looks and link clicks, hot-spot marking, update
// (painting), menu commands to the parent; its hot spots are forgotten when it is destroyed.
platform::Handler win_scroll_img_eh();

// Enables every window recorded in `finestra_figlia_img` again (a reader's click on a hot spot
// disables its window); a window that cannot be enabled is skipped. Always succeeds.
void attiva_img_scroll();

// The maps of the window read from the page file named by the parent's title. The file is read
// into a store of its own, never into the page database, so the page's facts are not doubled.
// False when the file cannot be read or holds no `coordinate_figlia` (`coordinate_vr`) fact.
bool carica_le_coordinate_figlia(Window w, const std::string& name);
bool carica_le_coordinate_vr(Window w, const std::string& name);

}  // namespace render
