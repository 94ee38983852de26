#pragma once
// The reader's videos and page animations. Videos are the shared video windows, opened once per
// page visit, each device chosen by the file's final extension; a repaint of a video window shows
// only what its own device drew, so uncovering one video never restarts or stops another. A frame
// of a page animation (`animazione_ii`) is drawn with its sound; a frame that is no picture is
// skipped and reported once.
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// The page's videos, numbered from `n` (aliases "movie"N): while `prima_volta_per_avi` holds
// "vero", each one opened and placed in its window; the page is then marked painted and the flag
// set to "falso". False on later builds (the open windows stay) and at a video that cannot be
// opened (no device for its final extension, an unknown mode), the earlier ones staying open.
bool disegna_gli_avi(Window w, const std::vector<pagedb::FileAvi1>& videos, int n);

// Draws frame `frame` of the window's page animation with its top-left corner at (x, y) and plays
// the frame's sound. False when the window has no such frame, and for a frame whose bytes are no
// picture (reported once for that window and frame, never again at later ticks).
bool disegna_animazione_mia(Window w, int other, int x, int y, int frame);

// Puts the video builder into the services table.
void install_reader_video();

}  // namespace zureduv
