// A teacher takes ready-made pictures by mouse from the pickers that open over the object
// dialogs. The clip-art picker opens on "Uccelli", whose one file shows chosen: a single click on
// that file puts it into the "Immagini" field, and "&Applica" stores the picture's path with one
// separator between its folders. In "Pulsanti", a click on "indietro" in "Scegli le risorse" opens
// the button pictures of that group; while that picker is open, and after it has closed, the list
// shows "indietro" highlighted, the group taken, not "avanti" where it opened.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// The top left point of the highlight in the list `list` on the screen, once one shows.
std::optional<ScreenPoint> highlight_at(Display* d, const ScreenRect& list) {
    std::optional<ScreenPoint> at;
    wait_until([&] {
        const std::optional<ScreenPoint> run = find_colour_run(screenshot(d, list), kHighlight, list.width / 2);
        if (run) at = ScreenPoint{list.x + run->x, list.y + run->y};
        return run.has_value();
    });
    return at;
}

// True once the highlight in the list area `list` begins at screen row `top`.
bool highlight_shows(Display* d, const ScreenRect& list, int top) {
    return wait_until([&] {
        const std::optional<ScreenPoint> run = find_colour_run(screenshot(d, list), kHighlight, list.width / 2);
        return run && list.y + run->y == top;
    });
}

// The dialog of the insertion mode of `accelerator` over a band from (100, 100) to `to` on the
// empty page, once the page shows.
std::optional<DialogArea> dialog_on_page(VoduruSession& s, unsigned long accelerator, const char* title,
                                        ScreenPoint to) {
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    if (!origin) return std::nullopt;
    return open_from_band(s, *origin, accelerator, title, {100, 100}, to);
}

TEST(PickerChoices, TheClipArtFileShownChosenIsTakenByOneClickAndStoredWithSingleSeparators) {
    VoduruSession s("vuota.pag", "", {{"vuota.pag", kEmptyPage}});
    Display* d = s.display();
    const std::optional<DialogArea> box = dialog_on_page(s, XK_i, "Immagini", {300, 220});
    ASSERT_TRUE(box) << "the image dialog did not open";
    click(d, control(*box, 6, 176, 56, 14));  // "ClipArt"
    const XWindow picker = wait_for_window(d, "ClipArt");
    ASSERT_TRUE(picker) << "no clip-art picker";
    const DialogArea area = dialog_area(d, picker, "ClipArt");
    const ScreenRect files = on_screen(area, 104, 18, 86, 84);
    const std::optional<ScreenPoint> chosen = highlight_at(d, files);
    ASSERT_TRUE(chosen) << "the category's one file does not show chosen";
    click(d, {files.x + files.width / 4, chosen->y + 4});  // the file shown chosen, clicked once

    // The field holds the file: its text, copied as a user copies it, names the clip-art file.
    click(d, control(area, 75, 110, 50, 14));  // "&Esci"
    ASSERT_TRUE(wait_for_no_window(d, "ClipArt"));
    std::string field;
    wait_until([&] {
        click(d, control(*box, 56, 6, 238, 13));
        chord(d, XK_Control_L, XK_a);
        chord(d, XK_Control_L, XK_c);
        field = clipboard_text(d);
        return field.find("a1gufo.bmp") != std::string::npos;
    });
    EXPECT_NE(field.find("clipart/a1gufo.bmp"), std::string::npos) << "the field holds: " << field;

    ASSERT_TRUE(press_until_closed(s, control(*box, 112, 192, 56, 15), "Immagini"));  // "&Applica"
    const std::regex entry(R"re(immagine\("([^"]*a1gufo\.bmp)")re");
    std::smatch m;
    std::string text;
    ASSERT_TRUE(wait_until([&] { return std::regex_search(text = read_file(s.folder() + "/vuota.pag"), m, entry); }))
        << "the page holds no clip-art picture: " << text;
    // The page file writes each backslash of a name twice: one separator is two backslashes there.
    const std::string stored = m[1];
    EXPECT_NE(stored.find(R"(\\apps\\clipart\\a1gufo.bmp)"), std::string::npos) << stored;
    EXPECT_EQ(stored.find(R"(\\\\)"), std::string::npos) << "a doubled separator: " << stored;
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("clipart_choice.png");
}

TEST(PickerChoices, TheResourceGroupClickedShowsHighlightedBehindItsPickerAndAfter) {
    VoduruSession s("vuota.pag", "", {{"vuota.pag", kEmptyPage}});
    Display* d = s.display();
    const std::optional<DialogArea> box = dialog_on_page(s, XK_p, "Pulsanti", {200, 160});
    ASSERT_TRUE(box) << "the button dialog did not open";
    const ScreenRect groups = on_screen(*box, 8, 118, 56, 42);
    const std::optional<ScreenPoint> avanti = highlight_at(d, groups);
    ASSERT_TRUE(avanti) << "\"avanti\" does not show chosen as the dialog opens";
    // The highlight's height, down its left edge, is a row's: "indietro" is the row below.
    const Shot first = screenshot(d);
    int row = 0;
    while (avanti->y + row < groups.y + groups.height && first.at(avanti->x, avanti->y + row) == kHighlight) ++row;
    ASSERT_GT(row, 4) << "no row's height";
    click(d, {groups.x + groups.width / 4, avanti->y + row + row / 2});  // "indietro"

    const XWindow list = wait_for_window(d, "Lista");
    ASSERT_TRUE(list) << "no picker of the group's pictures";
    const DialogArea picker = dialog_area(d, list, "Lista");
    // While the picker is open, the part of the list it leaves uncovered shows the group taken.
    ScreenRect seen = groups;
    if (picker.rect.x > groups.x) seen.width = std::min(groups.width, picker.rect.x - groups.x);
    ASSERT_GT(seen.width, 10) << "the picker covers the list";
    EXPECT_TRUE(highlight_shows(d, seen, avanti->y + row))
        << "behind the picker, the list does not show \"indietro\" highlighted";
    click(d, control(picker, 44, 108, 52, 15));  // "&OK"
    ASSERT_TRUE(wait_for_no_window(d, "Lista"));
    EXPECT_TRUE(highlight_shows(d, groups, avanti->y + row)) << "the list does not show \"indietro\" highlighted";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("resource_group.png");
}

}  // namespace
}  // namespace e2e
