#pragma once
// The reader's build of a page: the 25 steps of the shared build, with the image-map zones after
// the picture buttons, the simple texts and the page-advance bar; and the page size, which warns
// when the page does not fit the screen.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Builds the page of `page_file` in the window (a page window or an off-screen picture).
void carica_la_pagina(Window w, const std::string& page_file);

// The page rectangle (0, 0, width, height): from a background of exactly one colour, else of
// exactly one picture, else 640 x 480, also for a missing file. A page larger than the screen
// shows the screen-size note once (`mess122`).
platform::Rct prendi_larg(const std::string& page_file);

// The screen check: the note "Queste pagine richiedono uno schermo 800 per 600 pixel. …" when the
// page of `width` x `height` does not fit a screen of `screen_width` x `screen_height`.
void mess122(int screen_height, int screen_width, int width, int height);

}  // namespace zureduv
