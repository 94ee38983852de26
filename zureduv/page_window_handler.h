#pragma once
// The handler of every reader page window: the reader's own clauses (create, the keys of the
// frame, the timers of web mode and of the slide show, "Fine", the page reload on every repaint,
// size) before the shared page window's clauses, of which the reader runs the reader-mode ones:
// its mode is never author mode and it has no menu, so no author or menu clause ever applies.
// Other parts of the reader add their clauses to the groups here.
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// The reader's clause groups, in the order the handler tries them.
enum class ReaderGroup {
    creazione,             // create
    tasti,                 // the frame's keys on a page window
    timer_web,             // web polling and reconnection
    timer_presentazione,   // the folder slide show's timer
    fine_applicazione,     // a started program ended
    update_presentazione,  // a slide-show picture is current
    update,                // the page reload, with or without a transition
    dimensione,            // size
};
inline constexpr int kReaderGroups = 8;

std::vector<platform::Clause>& reader_page_clauses(ReaderGroup group);

// The handler every reader page window gets.
platform::Handler reader_page_handler();

// Rebuilds the page of the window from its title: the page reset, then with the page's
// transition (built off screen, painted with the effect, built again on the window) or without
// one; the exercise frames and, after a repaint of the whole window, the video links again.
bool reload_page(Window w, const platform::Rct& update_rect);

}  // namespace zureduv
