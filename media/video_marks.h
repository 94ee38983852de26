#pragma once
// Texts and pictures shown in step with a video. A video may name a mark file ("*.str"): one
// term `video`(position, item, x, y, text, action) a line. When the reader starts the video again
// its marks are read into the mark store (`video_2` records keyed by the video's path) and, when
// it has marks, the page window follows it on the 10 ms movement timer with the pending kind
// "stream_di_testi_su_video": every tick polls the video's position and shows each mark the
// position has reached or passed since the last poll, once, in the order of their positions, with
// the item display of voice streams. The following ends when the position reaches the length.
#include <string>

#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// Reads the marks of `mark_file` into the mark store under `video`, after dropping the marks the
// store held for that video. Nothing for "" or a missing file. A line that is not a term of the
// store is reported to the error sink and skipped; `video_2` lines are read and ignored.
void opera_controllo(const std::string& mark_file, const std::string& video);

// Starts following the video window `video_window` whose path is `video` when `mark_file` is not
// "" and the store holds marks of the video: the movement timer on the page window (the video
// window's parent), the kind pending there, and no position polled yet.
void start(Window video_window, const std::string& video, const std::string& mark_file);

// The step of the kind on the page window `w`: false when the followed video's position cannot
// be read. At a position not below the length the following ends: no kind pending and the
// movement timer stopped.
bool stream_di_testi_su_video(Window w);

// Registers the kind and fills the video windows' mark services.
void install_video_marks();

}  // namespace media
