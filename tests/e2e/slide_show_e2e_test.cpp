// The reader's slide show over a folder holding a picture that cannot be shown: F7, "Tasti
// freccia", a folder whose first pictures are a magenta BMP, an Enhanced Metafile (a format this
// computer cannot show) and a green BMP. Right shows the metafile's step without the magenta
// picture and tells, once, that its format cannot be shown; Right shows the green picture; Left
// comes back to the metafile's step, again without either picture and without a second note.
// And a show after the drag-and-drop exercise of "forme": each end shows "forme" again; so does
// each end of a show over another folder of the course, and Cancel in its set-up dialog.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/forme_steps.h"
#include "tests/e2e/slide_show_steps.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

class SlideShow : public ::testing::Test {
protected:
    // A spot of the index with nothing to click, which gives the page the keyboard.
    static constexpr ScreenPoint kStill{20, 200};
    // The show's pictures come before the course's own in the alphabetical list. Smaller than the
    // page both ways, each shows centred on white.
    static constexpr const char *kFirst = "00_magenta.bmp", *kMetafile = "01_disegno.emf", *kThird = "02_verde.bmp";
    static constexpr int kSide = 200;
    static constexpr const char* kShowFolder = "foto";
    // Between the show's title line and its subtitle line, where only the pictures show.
    static constexpr ScreenRect kMiddle{0, 40, kPageWidth, kPageHeight - 80};

    static void write_pictures(const std::string& folder) {
        std::ofstream(folder + "/" + kFirst, std::ios::binary) << solid_bmp(kSide, kSide, 0xFF, 0x00, 0xFF);
        std::ofstream(folder + "/" + kMetafile, std::ios::binary) << std::string("\1\0\0\0", 4) << std::string(80, '\0');
        std::ofstream(folder + "/" + kThird, std::ios::binary) << solid_bmp(kSide, kSide, 0x00, 0xFF, 0x00);
        // A folder of the course holding only a show's two pictures.
        std::filesystem::create_directory(folder + "/" + kShowFolder);
        std::ofstream(folder + "/" + kShowFolder + "/" + kFirst, std::ios::binary) << solid_bmp(kSide, kSide, 0xFF, 0x00, 0xFF);
        std::ofstream(folder + "/" + kShowFolder + "/" + kThird, std::ios::binary) << solid_bmp(kSide, kSide, 0x00, 0xFF, 0x00);
    }

    void SetUp() override {
        const std::optional<ScreenPoint> found = s.wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
        s.settled_page(origin, moving_parts("indice"));
        // Found now: a drag-and-drop names the held picture in the frame's title.
        frame = find_windows(d(), "Pelagrin").front();
    }
    void TearDown() override {
        if (HasFailure()) s.keep_screenshot("slide_show.png");
    }
    Display* d() { return s.display(); }
    // The pixels of `rgb` between the show's two lines.
    int in_middle(std::uint32_t rgb) {
        const Shot shot = screenshot(d());
        const int left = origin.x + kMiddle.x, top = origin.y + kMiddle.y;
        return count_colour(shot, rgb, left, top, left + kMiddle.width, top + kMiddle.height);
    }
    // A step's settled look: once the program is idle and the page has stood still.
    void settle() { s.settled_page(origin); }
    // An arrow key to the frame, given the keyboard first: no window manager gives it back when a
    // dialog over it closes.
    void arrow(unsigned long keysym) {
        focus(d(), frame);
        key(d(), keysym);
    }

    ZureduvSession s{false, write_pictures};
    ScreenPoint origin;
    XWindow frame = 0;
};

TEST_F(SlideShow, AMetafileBetweenTwoPicturesShowsNeitherAndIsToldOnce) {
    constexpr int kWhole = kSide * kSide;
    click(d(), at(origin, kStill));
    ASSERT_TRUE(start_slide_show(d(), true)) << "F7, \"Tasti freccia\", \"DIR...\" and \"&Applica\" did not start the show";
    ASSERT_TRUE(wait_until([&] { return in_middle(kMagenta) > kWhole / 2; })) << "the first picture did not show";

    arrow(XK_Right);
    EXPECT_TRUE(dismiss_note(d())) << "no note that the metafile's format cannot be shown";
    settle();
    EXPECT_EQ(in_middle(kMagenta), 0) << "the metafile's step shows the picture before";
    EXPECT_EQ(in_middle(kGreen), 0);

    arrow(XK_Right);
    EXPECT_TRUE(wait_until([&] { return in_middle(kGreen) > kWhole / 2; })) << "Right did not show the third picture";
    EXPECT_EQ(in_middle(kMagenta), 0);

    arrow(XK_Left);
    EXPECT_TRUE(wait_until([&] { return in_middle(kGreen) == 0; })) << "Left did not leave the third picture";
    settle();
    EXPECT_EQ(in_middle(kMagenta), 0) << "the metafile's step shows another picture";
    EXPECT_TRUE(find_windows(d(), "Note").empty()) << "the format was told a second time";

    arrow(XK_Left);
    EXPECT_TRUE(wait_until([&] { return in_middle(kMagenta) > kWhole / 2; })) << "Left did not show the first picture";
    EXPECT_TRUE(find_windows(d(), "Note").empty());
    EXPECT_TRUE(no_error_box(d()));
}

// "forme" from the index's link; the apple dragged onto its target, which names the apple's
// picture in the frame's title; then shows by keys over the course's folder, one ended by Right on
// its last picture, one by Left on its first: each end shows "forme" again, with no note but the
// one of the metafile's step.
TEST_F(SlideShow, AShowAfterADragAndDropEndsOnThePageItCovered) {
    // The index's link to forme, and a spot of forme with nothing to click.
    constexpr ScreenPoint kFormeLink{604, 334}, kFormeStill{350, 250};
    click(d(), at(origin, kFormeLink));
    std::optional<ScreenPoint> forme;
    ASSERT_TRUE(wait_until([&] { return (forme = forme_origin(screenshot(d()))).has_value(); }))
        << "the link did not show forme";
    const auto shows_forme = [&] {
        const std::optional<ScreenPoint> now = forme_origin(screenshot(d()));
        return now && now->x == forme->x && now->y == forme->y;
    };
    ASSERT_TRUE(wait_until([&] { return apple_pixels(screenshot(d()), *forme, kAppleStart) > kApple; }))
        << "the apple is not at its place";
    drag(d(), at(*forme, kAppleGrip), at(*forme, {kAppleGrip.x + kToTarget, kAppleGrip.y}));
    ASSERT_TRUE(wait_until([&] { return apple_pixels(screenshot(d()), *forme, kAppleTarget) > kApple; }))
        << "the apple did not stay on its target";

    for (const unsigned long end : {XK_Right, XK_Left}) {
        SCOPED_TRACE(end == XK_Left ? "Left on the first picture" : "Right on the last picture");
        click(d(), at(*forme, kFormeStill));
        ASSERT_TRUE(start_slide_show(d(), true)) << "F7, \"Tasti freccia\", \"DIR...\" and \"&Applica\" did not start the show";
        ASSERT_TRUE(wait_until([&] { return in_middle(kMagenta) > kSide * kSide / 2; })) << "the first picture did not show";
        EXPECT_FALSE(shows_forme());
        // Right steps through the folder's pictures, the metafile's note answered, past the last.
        for (int step = 0; step < 40 && !shows_forme(); ++step) {
            arrow(end);
            settle();
            if (end == XK_Right && step == 0) {
                EXPECT_TRUE(dismiss_note(d())) << "no note of the metafile's format";
            }
        }
        EXPECT_TRUE(shows_forme()) << "the end of the show did not show forme again";
        EXPECT_EQ(in_middle(kMagenta), 0);
        EXPECT_TRUE(find_windows(d(), "Note").empty()) << "a note at the end of the show";
        EXPECT_TRUE(no_error_box(d()));
    }
}

// "forme" reached as a pupil reaches it, by the index's link; then shows over the course's folder
// "foto", typed into the folder dialog, which makes that folder the current one. Each is ended
// another way: by its timer, by Right past its last picture, by Left before its first, and by
// "&Cancella" in the set-up dialog once the folder is chosen. Each end shows "forme" whole again,
// its title, shapes, apple and home button as they showed before, with no note; and the home
// button then leads to the index.
TEST_F(SlideShow, EveryEndOfAShowOverAnotherFolderBringsFormeBackWhole) {
    constexpr ScreenPoint kFormeLink{604, 334}, kFormeStill{350, 250}, kHome{34, 454};
    click(d(), at(origin, kFormeLink));
    std::optional<ScreenPoint> forme;
    ASSERT_TRUE(wait_until([&] { return (forme = forme_origin(screenshot(d()))).has_value(); }))
        << "the link did not show forme";
    ASSERT_TRUE(wait_until([&] { return apple_pixels(screenshot(d()), *forme, kAppleStart) > kApple; }))
        << "the apple is not at its place";
    const std::vector<std::uint32_t> whole = s.settled_page(*forme, moving_parts("forme"));
    enum class End { timer, right, left, cancel };
    for (const End end : {End::timer, End::right, End::left, End::cancel}) {
        SCOPED_TRACE(end == End::timer ? "the timer" : end == End::right ? "Right" : end == End::left ? "Left" : "Cancella");
        click(d(), at(*forme, kFormeStill));
        SlideShowSetUp how;
        how.by_keys = end == End::right || end == End::left;
        how.seconds = end == End::timer ? "3" : "";
        how.folder = kShowFolder;
        how.cancel = end == End::cancel;
        ASSERT_TRUE(set_up_slide_show(d(), how)) << "F7, \"DIR...\" and the dialog's button did not end the set-up";
        if (end != End::cancel) {
            ASSERT_TRUE(wait_until([&] { return in_middle(kMagenta) > kSide * kSide / 2; })) << "the first picture did not show";
        }
        if (end == End::right) {
            arrow(XK_Right);
            EXPECT_TRUE(wait_until([&] { return in_middle(kGreen) > kSide * kSide / 2; })) << "Right did not show the last picture";
            arrow(XK_Right);
        } else if (end == End::left) {
            arrow(XK_Left);
        }
        EXPECT_TRUE(wait_until([&] { return s.settled_page(*forme, moving_parts("forme")) == whole; }))
            << "forme did not come back whole";
        EXPECT_TRUE(find_windows(d(), "Note").empty()) << "a note at the end of the show";
        EXPECT_TRUE(no_error_box(d()));
    }
    click(d(), at(*forme, kHome));
    EXPECT_TRUE(wait_until([&] { return s.index_shows(origin); })) << "the home button did not lead to the index";
}

}  // namespace
}  // namespace e2e
