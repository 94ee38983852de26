#pragma once
// The child windows that placed images open: scroll-image windows (modes "finestra" and, in
// author mode, "panorama") and banner windows ("alto_basso", "sinistra_destra" in reader mode).
// Each finds its picture in the `pittura` record named by its window text, the picture's file.
#include <functional>
#include <string>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// The banner constructor the image walk calls (slot form of the banner library's
// win_scorri_Create(page, place, file), which it holds from the start).
using BannerMaker = std::function<bool(Window page, const platform::Rct& place, const std::string& file)>;
BannerMaker& win_scorri_Create();

// True when `page` can hold child windows: an off-screen picture window (the reader's transition
// build) gets none, since it is closed into a picture right after the build.
bool takes_child_windows(Window page);

// Before a picture window is opened again for the same image: destroys the scroll-image and
// banner windows of `page` that show `file` over `place` (their records removed), and the
// picture records of that image (name `file`, running number `number`) with their pictures. So a
// rebuilt page holds one window per image however often it is painted.
void chiudi_finestre_precedenti(Window page, const std::string& file, const platform::Rct& place, int number);

// Enables the page-menu item `item` in author mode; nothing in other modes.
void abilita_voce(Window page, int item);

}  // namespace render
