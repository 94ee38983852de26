#pragma once
// The modal dialog 10547 "marca AVI": plays a video in its frame box (the window class "custom1",
// a white box with a black frame where no video draws), lets the author pause it and attach a
// picture (or a phrase) to the paused position, and writes the marks to a mark file ("*.str",
// media/video_marks.h reads it): one line "video(" + mark line + ")" a mark, in the order added.
// The save dialog takes an existing file (replaced after its question, the old content kept as
// ".BAK") or a new name; cancelling it keeps the dialog and its marks. Apply closes the video.
// The page's menu item "Marca AVI" (10665) is greyed: the dialog comes only by the command number.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgMarcaAvi = 10547;

inline constexpr const char* kNoteFileNonScritto = "Il file % non si pu\xF2 scrivere";

// Registers the frame box class "custom1" (again, replacing an earlier one).
void avictrl_register();
// The frame box's handler: on update a white box with a black frame.
bool win_bmpctrlavi_eh(Window w, const platform::Event& e);

// Appends "video(" + line + ")" and a line feed for each line to the text of `precedente_stringa`.
void correggi_video(const std::vector<std::string>& lines);

// Opens the dialog over the page window; returns when it is closed.
bool dlg_marca_avi_Create(Window page);
bool dlg_marca_avi_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
