// A teacher sets up lezione_1 through the dialogs: a page timer ("Produzione" > "Timer", Ctrl+R,
// a rubber band, then a click on the page's forward button for the point the timer clicks when
// its time is up), a 3-D shape (the toolbar's "Forme" and a rubber band; the inner bevel
// "raised"), then a gradient background ("Sfondi" > "Gradient"). The page shows them; in reader
// mode the timer's bar fills and the page turns to lezione_2.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// The timer's rectangle, in page coordinates, left of lezione_1's tree.
constexpr ScreenPoint kTimerFrom{6, 120}, kTimerTo{34, 300};
constexpr int kTimerInside = (28 - 2) * (180 - 2);

// Replaces the text of an edit field with `text` (characters that need no Shift).
void retype(Display* d, ScreenPoint field, const std::string& text) {
    click(d, field);
    key(d, XK_End);
    for (int i = 0; i < 12; ++i) key(d, XK_BackSpace);
    type_name(d, text);
}

// The page timer through "Timer" (template 10161): 3 seconds, a green bar, the forward button's
// point picked on the page.
bool set_timer(VoduruSession& s, ScreenPoint origin) {
    const auto d = open_from_band(s, origin, XK_r, "Timer", kTimerFrom, kTimerTo);
    if (!d) return false;
    click(s.display(), at(origin, kForwardButton));  // the point the timer clicks
    // The click gave the page the keyboard; the fields take it back from their dialog.
    focus(s.display(), wait_for_window(s.display(), "Timer"));
    retype(s.display(), control(*d, 50, 30, 50, 11), "3000");   // "Ritardo"
    retype(s.display(), control(*d, 50, 62, 50, 11), "65280");  // the colour, beside "Colore"
    return press_until_closed(s, control(*d, 4, 82, 50, 13), "Timer");  // "&Applica"
}

// "Sfondi" > "Gradient" (the fourth item), its first gradient taken by Return.
bool set_gradient(VoduruSession& s) {
    if (!walk_menu(s.display(), s.task_window(), XK_s, {XK_Down, XK_Down, XK_Down})) return false;
    const XWindow dialog = wait_for_window(s.display(), "Gradient");
    if (!dialog) return false;
    focus(s.display(), dialog);
    key(s.display(), XK_Return);
    return wait_for_no_window(s.display(), "Gradient");
}

int timer_pixels(Display* d, ScreenPoint origin, std::uint32_t colour) {
    return count_colour(screenshot(d), colour, origin.x + kTimerFrom.x + 1, origin.y + kTimerFrom.y + 1,
                        origin.x + kTimerTo.x - 1, origin.y + kTimerTo.y - 1);
}

// The project toolbar's "Forme" button (10868), from the task window's corner.
constexpr ScreenPoint kShapesButton{543, 38};
constexpr ScreenPoint kShapeFrom{195, 130}, kShapeTo{235, 290};

// A shape through "Forme" (template 10236), drawn in a rubber band after the toolbar button.
bool set_shape(VoduruSession& s, ScreenPoint origin) {
    const ScreenRect task = window_rect(s.display(), s.task_window());
    click(s.display(), at({task.x, task.y}, kShapesButton));
    drag(s.display(), at(origin, kShapeFrom), at(origin, kShapeTo));
    const XWindow dialog = wait_for_window(s.display(), "Forme");
    if (!dialog) return false;
    const DialogArea d = dialog_area(s.display(), dialog, "Forme");
    // The inner bevel's "Stile" list (its template holds the open list; closed it is one line
    // high), opened by the keyboard: "raised", the third entry.
    click(s.display(), control(d, 30, 128, 40, 10));
    key(s.display(), XK_F4);
    key(s.display(), XK_Home);
    for (int i = 0; i < 2; ++i) key(s.display(), XK_Down);
    key(s.display(), XK_Return);
    return press_until_closed(s, control(d, 30, 202, 50, 13), "Forme");  // "&Applica"
}

// The middle of the shape's grey face, well inside its border and bevel.
constexpr int kShapeFace = 20 * 130;
int shape_face(Display* d, ScreenPoint origin) {
    return count_colour(screenshot(d), 0x808080, origin.x + 205, origin.y + 145, origin.x + 225, origin.y + 275);
}

int green_on_screen(Display* d) {
    const Shot shot = screenshot(d);
    return count_colour(shot, kGreen, 0, 0, shot.width, shot.height);
}

TEST(SetupDialogs, ATimerAShapeAndAGradientSetThroughTheDialogsShowAndTheTimerTurnsThePageInReaderMode) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    const std::string page = s.folder() + "/lezione_1.pag";

    ASSERT_TRUE(set_timer(s, *origin)) << "the timer dialog did not close";
    ASSERT_TRUE(wait_until([&] { return read_file(page).find("timer_pagina(3000,") != std::string::npos; }))
        << read_file(page);
    EXPECT_NE(read_file(page).find("605,455,65280,"), std::string::npos) << read_file(page);
    ASSERT_TRUE(set_shape(s, *origin)) << "the shape dialog did not close";
    // Grey on grey, a border of 3, the inner bevel "raised" (2), in the band drawn.
    EXPECT_NE(read_file(page).find("forma_l(\"\",2000,0,1,8421504,0,8421504,1,3,16777215,128,2,3,"), std::string::npos)
        << read_file(page);
    EXPECT_NE(read_file(page).find(",195,130,235,290)"), std::string::npos) << read_file(page);
    ASSERT_TRUE(set_gradient(s)) << "the gradient dialog did not close";
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("immagine(\"0 255 1 256\"") != std::string::npos; }))
        << read_file(page);
    // The author sees the gradient over the whole page (lezione_1's band is gone) and the timer's
    // rectangle filled with its colour.
    EXPECT_TRUE(wait_until([&] {
        return !find_colour_run(screenshot(s.display()), kLezione1Band, 100) &&
               timer_pixels(s.display(), *origin, kGreen) == kTimerInside &&
               shape_face(s.display(), *origin) == kShapeFace;
    })) << "the page does not show the gradient, the shape and the timer";

    ASSERT_TRUE(s.enter_reader_mode());
    // Reader mode has no toolbar and the page moves up: the bar is counted over the whole screen
    // (nothing else there is this green). It starts low and grows from the foot up.
    int first = 0;
    EXPECT_TRUE(wait_until([&] {
        first = green_on_screen(s.display());
        return first > 0 && first < kTimerInside / 2;
    }, std::chrono::seconds(20))) << "the bar did not start filling";
    EXPECT_TRUE(wait_until([&] { return green_on_screen(s.display()) > first + kTimerInside / 4; },
                           std::chrono::seconds(20))) << "the bar did not grow";
    // lezione_2's sun shows: the timer clicked the forward button.
    EXPECT_TRUE(s.wait_for_colour_run(kSunColour, 40)) << "the timer did not turn the page";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("setup.png");
}

}  // namespace
}  // namespace e2e
