// Dialogs on the screen measured by their templates: the pixels of a dialog unit are what the
// dialog's size on the screen gives for its template's size in units, whatever font the program
// draws it with.
#pragma once

#include <cstdlib>
#include <string>

#include "resources/dialogs.h"
#include "tests/e2e/x_session.h"

namespace e2e {

// A dialog window on the screen and its template's base units in pixels: `unit_x` pixels make 4
// horizontal units, `unit_y` pixels 8 vertical ones.
struct DialogArea {
    ScreenRect rect;
    int unit_x = 0;
    int unit_y = 0;
};

// The base unit that turns `units` into `pixels`, 0 when none does. A dialog's edges are
// converted each to the nearest pixel, so its size may be one pixel off its size converted.
inline int base_unit(int units, int pixels, int per_base) {
    for (int base = 1; base < 64; ++base)
        if (std::abs((units * base + per_base / 2) / per_base - pixels) <= 1) return base;
    return 0;
}

// The dialog `window` of template `d` on the screen.
inline DialogArea dialog_area(Display* display, XWindow window, const resources::DialogResource& d) {
    const ScreenRect r = window_rect(display, window);
    return {r, base_unit(d.w, r.width, 4), base_unit(d.h, r.height, 8)};
}

// The same for the template whose title is `title` (blanks at its end left out) and whose size
// in units gives the window's size; a template of the title when none does.
inline DialogArea dialog_area(Display* display, XWindow window, const std::string& title) {
    const ScreenRect r = window_rect(display, window);
    const resources::DialogResource* found = nullptr;
    for (const resources::DialogResource& d : resources::all_dialog_resources()) {
        if (d.title.substr(0, d.title.find_last_not_of(' ') + 1) != title) continue;
        if (!found || (base_unit(d.w, r.width, 4) && base_unit(d.h, r.height, 8))) found = &d;
    }
    if (!found) return {r, 0, 0};
    return dialog_area(display, window, *found);
}

// A rectangle of dialog units of the dialog, on the screen.
inline ScreenRect on_screen(const DialogArea& a, int x, int y, int w, int h) {
    const int left = (x * a.unit_x + 2) / 4, top = (y * a.unit_y + 4) / 8;
    const int right = ((x + w) * a.unit_x + 2) / 4, bottom = ((y + h) * a.unit_y + 4) / 8;
    return {a.rect.x + left, a.rect.y + top, right - left, bottom - top};
}

// A point given in dialog units, on the screen.
inline ScreenPoint unit_point(const DialogArea& a, int x, int y) {
    return {a.rect.x + (x * a.unit_x + 2) / 4, a.rect.y + (y * a.unit_y + 4) / 8};
}

// The middle of the control at (x, y, w, h) dialog units.
inline ScreenPoint control(const DialogArea& a, int x, int y, int w, int h) {
    const ScreenRect r = on_screen(a, x, y, w, h);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace e2e
