#pragma once
// Puts the window exit and return keywords, the panorama keywords, the history keywords, the
// roll-over message, the media keywords, "<run>", "<auto>" and sound-file actions into the
// interpreter's cases.
namespace reader {

void install_more_actions();

}  // namespace reader
