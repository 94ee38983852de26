#pragma once
// The modal dialog 10401 "video": a video window of the page (`file_avi1` in `file_avi`). The
// author chooses the video file and, optionally, its mark file ("*.str"), the play type and the
// top-left corner; the right and bottom edges stay those of the rectangle the dialog was opened
// on. Apply puts the video in front of the page's list and saves the page.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgVideo = 10401;

// The play types in list order: "down", "move", "automatico", "*loop".
const std::vector<std::string>& tipi_di_video();

// Opens the dialog over the page window for `video` with its mark file `mark` and play type
// `type`, on the rectangle `rettangolo_per_voduru`; returns when it is closed. False, opening
// nothing, without that rectangle or for a play type not among the four.
bool dlg_video_Create(Window page, const std::string& video, const std::string& mark, const std::string& type);
bool dlg_video_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
