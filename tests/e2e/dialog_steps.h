// Steps shared by the scenarios that fill the property dialogs by mouse and keys.
#pragma once

#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/dialog_units.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {

// An empty page with lezione_1's grey band at its foot (by which the page is found on screen), and
// the size of the picture the button scenarios give their button.
inline constexpr const char* kEmptyPage =
    "sfondo([colore(16777214,0,0,640,480),colore(14737632,0,430,640,480)],[])\r\n";
inline constexpr int kPictureWidth = 60, kPictureHeight = 40;

// A 24-bit BMP of one colour.
inline std::string solid_bmp(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + row * height;
    std::string out(size, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    out[0] = 'B', out[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, width, 4), put(22, height, 4);
    put(26, 1, 2), put(28, 24, 2), put(34, row * height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(54 + y * row + x * 3, b | g << 8 | r << 16, 3);
    return out;
}

// Types a name of letters, digits, '/', '-', '_' and '.' (their keysyms are their codes); upper-case
// letters and '_' with Shift.
inline void type_name(Display* d, const std::string& name) {
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) chord(d, XK_Shift_L, static_cast<unsigned long>(std::tolower(c)));
        else if (c == '_') chord(d, XK_Shift_L, XK_underscore);
        else key(d, static_cast<unsigned char>(c));
    }
}

// Chooses `name` in the file dialog titled `title` until `chosen` holds: the file dialog shows a
// moment after its window, and keys typed before are lost, so the name is typed again while the
// dialog is still there.
inline bool choose_file(Display* d, const std::string& title, const std::string& name,
                        const std::function<bool()>& chosen) {
    if (!wait_for_window(d, title)) return false;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const std::vector<XWindow> shown = find_windows(d, title);
        if (!shown.empty()) {
            focus(d, shown.front());
            chord(d, XK_Control_L, XK_a);
            type_name(d, name);
            key(d, XK_Return);
        }
        if (wait_until(chosen, std::chrono::seconds(8))) return wait_for_no_window(d, title);
    }
    return false;
}

// Answers the file dialog titled `title` with a file of the page's folder, where it starts.
inline bool answer_file_dialog(VoduruSession& s, const std::string& title, const std::string& name) {
    return choose_file(s.display(), title, name, [&] { return find_windows(s.display(), title).empty(); });
}

// The program's window once its menu bar shows the start menu's two titles ("File", "Aiuto"), not
// the start picture.
inline XWindow task_with_menus(VoduruSession& s) {
    XWindow task = 0;
    wait_until([&] {
        task = s.task_window();
        return task && menu_bar_titles(s.display(), task).size() == 2;
    });
    return task;
}

// Leaves "Nuova pagina" with Escape (no new page is made) and waits for the named page and the
// author's menus; the page's origin on the screen, or nothing.
inline std::optional<ScreenPoint> named_page_without_new_page(VoduruSession& s) {
    if (!wait_for_window(s.display(), "Nuova pagina")) return std::nullopt;
    if (!press_until(s.display(), "Nuova pagina", [&] { key(s.display(), XK_Escape); },
                     [&] { return find_windows(s.display(), "Nuova pagina").empty(); }))
        return std::nullopt;
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    if (!origin || !wait_until([&] { return s.author_menus_show(); })) return std::nullopt;
    return origin;
}

// Draws a rubber band for the insertion mode of `accelerator` (Ctrl with its letter) and waits
// for the dialog it opens; the dialog's rectangle on the screen, or nothing.
inline std::optional<DialogArea> open_from_band(VoduruSession& s, ScreenPoint origin, unsigned long accelerator,
                                         const char* title, ScreenPoint from, ScreenPoint to) {
    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, accelerator);
    drag(s.display(), at(origin, from), at(origin, to));
    const XWindow dialog = wait_for_window(s.display(), title);
    if (!dialog) return std::nullopt;
    return dialog_area(s.display(), dialog, title);
}

// Oggetti > Testo picked with the mouse, a band dragged on the page at `origin`, `text` typed into
// the text box it opens and a press on the page outside the box, which stores the text; false
// when no text box showed.
inline bool draw_text_box(VoduruSession& s, ScreenPoint origin, const std::string& text) {
    constexpr int kOggetti = 4, kTesto = 2;
    if (!pick_menu_item(s.display(), s.task_window(), kOggetti, kTesto)) return false;
    drag(s.display(), at(origin, {100, 100}), at(origin, {400, 160}));
    // The box shows its dark frame over the band.
    if (!wait_until([&] {
            return count_colour(screenshot(s.display()), 0x000000, origin.x + 95, origin.y + 120, origin.x + 105,
                                origin.y + 140) > 0;
        }))
        return false;
    type_name(s.display(), text);
    click(s.display(), at(origin, {500, 300}));
    return true;
}

// Presses a dialog's button until the dialog closes: a click that comes before a file dialog's
// end has given the dialog back its input is lost.
inline bool press_until_closed(VoduruSession& s, ScreenPoint button, const char* title) {
    return wait_until([&] {
        click(s.display(), button);
        return wait_until([&] { return find_windows(s.display(), title).empty(); }, std::chrono::seconds(2));
    });
}

// The colour of the highlighted entry of a list, as the screen shows it.
inline constexpr std::uint32_t kHighlight = 0x308CC6;

// Takes entry `entry` (counted from 0) of the drop-down list at `list` as a user does: its list
// opened by the keyboard (F4), the entry reached by keys and clicked once the list shows it.
inline bool pick_list_entry(VoduruSession& s, ScreenPoint list, int entry) {
    Display* d = s.display();
    const std::vector<XWindow> earlier = popup_windows(d);
    click(d, list);
    key(d, XK_F4);
    const auto opened = [&]() -> std::optional<ScreenRect> {
        for (XWindow w : popup_windows(d))
            if (std::find(earlier.begin(), earlier.end(), w) == earlier.end()) return window_rect(d, w);
        return std::nullopt;
    };
    if (!wait_until([&] { return opened().has_value(); })) return false;
    key(d, XK_Home);
    for (int i = 0; i < entry; ++i) key(d, XK_Down);
    if (!wait_for_idle(s.program().pid())) return false;
    std::optional<ScreenPoint> row;
    std::optional<ScreenRect> shown;
    if (!wait_until([&] {
            shown = opened();
            row = shown ? find_colour_run(screenshot(d, *shown), kHighlight, shown->width / 2) : std::nullopt;
            return row.has_value();
        }))
        return false;
    click(d, {shown->x + row->x + shown->width / 4, shown->y + row->y + 4});
    return true;
}

// Opens "Pulsanti" (template 10366) over a rubber band and picks the button's picture, a file of
// the page's folder, with "File..." (which starts in the folder of the default picture the field
// holds, so the picture is given by its full host path); the dialog's rectangle once it takes
// clicks again (its preview shows a run of `colour` `run` pixels long), or nothing.
inline std::optional<DialogArea> open_button_with_picture(VoduruSession& s, ScreenPoint origin,
                                                         const std::string& picture, std::uint32_t colour,
                                                         int run) {
    const auto d = open_from_band(s, origin, XK_p, "Pulsanti", {100, 100}, {200, 160});
    if (!d) return std::nullopt;
    click(s.display(), control(*d, 4, 4, 40, 12));  // "File..."
    if (!answer_file_dialog(s, "Scegli l'immagine", s.folder() + "/" + picture)) return std::nullopt;
    if (!s.wait_for_colour_run(colour, run)) return std::nullopt;
    return d;
}

// A dark pixel: the ink of the mark of a picture that cannot be shown (a missing file, a format
// this computer cannot show).
inline bool missing_dark(std::uint32_t c) { return (c >> 16 & 0xFF) < 0x60 && (c >> 8 & 0xFF) < 0x60 && (c & 0xFF) < 0x60; }

// Dark pixels of the page at `origin` in the page rectangle `r`.
inline int missing_dark_in(const Shot& shot, ScreenPoint origin, const ScreenRect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += missing_dark(shot.at(origin.x + x, origin.y + y));
    return n;
}

// The place `r` shows the mark of a picture that cannot be shown: its top edge dotted (dark and
// light pixels in turn) and the file's name in its middle.
inline bool missing_marked(const Shot& shot, ScreenPoint origin, const ScreenRect& r) {
    const int edge = missing_dark_in(shot, origin, {r.x, r.y, r.width, 1});
    return edge > r.width / 4 && edge < r.width * 3 / 4 &&
           missing_dark_in(shot, origin, {r.x + 10, r.y + r.height / 2 - 10, r.width - 20, 20}) > 20;
}

}  // namespace e2e
