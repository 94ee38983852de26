// Steps shared by the scenarios of the reader's folder slide show (F7).
#pragma once

#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/dialog_units.h"
#include "tests/e2e/x_session.h"

namespace e2e {

inline constexpr const char* kSlideShowSetUp = "Visualizza le immagini di una cartella";

// How a show is set up in its dialog.
struct SlideShowSetUp {
    bool by_keys = false;     // "Tasti freccia", else the timer
    std::string seconds;      // typed into "ogni ... sec."; empty: the dialog's own
    std::string folder;       // typed into the folder dialog; empty: the folder it starts in
    bool cancel = false;      // "&Cancella" once the folder is chosen, else "&Applica"
};

// F7 on the page window, which has the keyboard; then, in the set-up dialog, "Tasti freccia" or
// the seconds as `how` says, "DIR..." with the folder typed into its folder dialog (or the one it
// starts in, the current folder) taken by Return, and "&Applica" or "&Cancella". True once the
// set-up dialog has gone.
inline bool set_up_slide_show(Display* d, const SlideShowSetUp& how) {
    key(d, XK_F7);
    const XWindow setup = wait_for_window(d, kSlideShowSetUp);
    if (!setup) return false;
    const DialogArea dialog = dialog_area(d, setup, kSlideShowSetUp);
    if (how.by_keys) click(d, control(dialog, 168, 123, 52, 9));
    if (!how.seconds.empty()) {
        click(d, control(dialog, 65, 135, 16, 11));
        chord(d, XK_Control_L, XK_a);
        type_name(d, how.seconds);
    }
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
                if (!how.folder.empty()) {
                    chord(d, XK_Control_L, XK_a);
                    type_name(d, how.folder);
                }
                key(d, XK_Return);
            }
            return folder_dialog() == 0;
        },
        kPatience, std::chrono::milliseconds(500));
    if (!taken) return false;
    const ScreenPoint button = how.cancel ? control(dialog, 165, 196, 55, 13) : control(dialog, 165, 180, 55, 13);
    return press_until(
        d, kSlideShowSetUp, [&] { click(d, button); }, [&] { return find_windows(d, kSlideShowSetUp).empty(); });
}

// A show started over the folder the folder dialog starts in, advanced by keys or by the timer.
inline bool start_slide_show(Display* d, bool by_keys) {
    SlideShowSetUp how;
    how.by_keys = by_keys;
    return set_up_slide_show(d, how);
}

}  // namespace e2e
