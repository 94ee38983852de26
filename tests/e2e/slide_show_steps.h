// Steps shared by the scenarios of the reader's folder slide show (F7).
#pragma once

#include <X11/keysym.h>

#include <algorithm>
#include <vector>

#include "tests/e2e/dialog_units.h"
#include "tests/e2e/x_session.h"

namespace e2e {

inline constexpr const char* kSlideShowSetUp = "Visualizza le immagini di una cartella";

// F7 on the page window, which has the keyboard; then, in the set-up dialog, "Tasti freccia" when
// `by_keys`, "DIR..." with the folder its folder dialog starts in (the course's folder) taken by
// Return, and "&Applica". True once the set-up dialog has gone and the show has started.
inline bool start_slide_show(Display* d, bool by_keys) {
    key(d, XK_F7);
    const XWindow setup = wait_for_window(d, kSlideShowSetUp);
    if (!setup) return false;
    const DialogArea dialog = dialog_area(d, setup, kSlideShowSetUp);
    if (by_keys) click(d, control(dialog, 168, 123, 52, 9));
    const std::vector<XWindow> before = find_windows(d, "");
    const auto folder_dialog = [&]() -> XWindow {
        for (XWindow w : find_windows(d, ""))
            if (std::find(before.begin(), before.end(), w) == before.end()) return w;
        return 0;
    };
    click(d, control(dialog, 36, 12, 30, 11));
    if (!wait_until([&] { return folder_dialog() != 0; })) return false;
    const bool taken = wait_until(
        [&] {
            if (const XWindow w = folder_dialog()) {
                focus(d, w);
                key(d, XK_Return);
            }
            return folder_dialog() == 0;
        },
        kPatience, std::chrono::milliseconds(500));
    if (!taken) return false;
    return press_until(
        d, kSlideShowSetUp, [&] { click(d, control(dialog, 165, 180, 55, 13)); },
        [&] { return find_windows(d, kSlideShowSetUp).empty(); });
}

}  // namespace e2e
