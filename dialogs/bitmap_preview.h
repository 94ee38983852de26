#pragma once
// The picture preview box of the property dialogs: controls of the window class "custom"
// (control 10036 of the picture-button, mark-image and image dialogs). It shows the picture file
// recorded last (`ctrl_bmp`, one record for every box): at its own size and centred when smaller
// than the box, otherwise stretched over the box. The paint mode is the state fact `effetto`
// (Effect, Grain, Delay):
// - (425, 425, 425): plain;
// - (0, 0, 0): plain, and the picture's width and height go into the dialog's fields 10046 and
//   10069; a file that holds no picture to show empties the dialog's file field 10370 (the name
//   of a missing file stays there, and so does the name of a picture of a format that cannot be
//   shown on this computer, whose size reads 0 x 0);
// - anything else: the picture shows through that transition effect, with the size report.
// Without `effetto` the box paints nothing. The picture is read from disk at every paint.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kPreview = 10036, kPreviewWidth = 10046, kPreviewHeight = 10069, kPictureField = 10370;

// Registers the class "custom" with the box's handler (again, replacing an earlier one).
void bmpctrl_register();

// Makes `file` the picture of every preview box (the record names window `w`); no repaint.
void bmpctrl_SetBMPFile(Window w, const std::string& file, int flag = 1);

// The file of the current preview record, if any.
std::optional<std::string> bmpctrl_file();

// Replaces `effetto` (Effect, Grain, Delay).
void metti_effetto(int effect, int grain, int delay);

// The handler of the class "custom".
bool win_bmpctrl_eh(Window w, const platform::Event& e);

}  // namespace dialogs
