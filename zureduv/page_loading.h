#pragma once
// The reader's build of a page: the 25 steps of the shared build, with the image-map zones after
// the picture buttons, the simple texts and the page-advance bar; the page size, which warns
// when the page does not fit the screen; and the note of a page that did not read whole.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/term_text.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Builds the page of `page_file` in the window (a page window or an off-screen picture).
void carica_la_pagina(Window w, const std::string& page_file);

// The page rectangle (0, 0, width, height): from a background of exactly one colour, else of
// exactly one picture, else 640 x 480, also for a missing file. A page larger than the screen
// shows the screen-size note once (`mess122`).
platform::Rct prendi_larg(const std::string& page_file);

// The reader's note about a page file of which lines did not read: the pupil is told only what
// shows, that part of the page cannot be shown (the lines are the teacher's to mend).
std::string unread_lines_note(const std::string& page_file, const std::vector<pagedb::UnreadLine>& unread);

// The screen check: the note "Queste pagine richiedono uno schermo 800 per 600 pixel. …" when the
// page of `width` x `height` does not fit a screen of `screen_width` x `screen_height`.
void mess122(int screen_height, int screen_width, int width, int height);

}  // namespace zureduv
