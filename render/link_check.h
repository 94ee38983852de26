#pragma once
// Two small operations of the page-update and link paths: ending the off-screen picture of a
// page that has no transition, and the existence check of a link's target page.
#include <string>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// A page rebuilt into the picture recording `recording` that holds no `animazione_sfondo`:
// the recording is closed and its picture destroyed. With a transition fact (any values) the
// recording stays open.
void eventuale_chiusura_pict_open(Window recording);

// True when `file` names an existing file. Otherwise the animated-button timer of the active
// window is started again (400 ms) and the answer is false.
bool se_esiste_si(const std::string& file);

}  // namespace render
