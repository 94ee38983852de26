// Edit > Font on a text of the sample, with the mouse, as a teacher does it: the bold Times New
// Roman title of "lezione_1.pag" opened with a double click, the font dialog picked from the
// "&Edit" menu and confirmed with nothing touched leaves the title's font bytes in the saved page
// as they were, its face name included (this machine has no Times New Roman); another style
// picked in the dialog changes only the bytes of the style.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The title of "lezione_1.pag", in page coordinates: a point of it and a point of the page away
// from every object, where a press closes the text box and stores the text.
constexpr ScreenPoint kTitle{300, 55};
constexpr ScreenPoint kOutside{620, 250};
constexpr const char* kTitleText = "\"Lezione 1: il paesaggio\"";
// The font record's bytes of the style: the weight (16 to 19) and the italic flag (20).
constexpr std::size_t kStyleFrom = 16, kStyleTo = 21;
// The colour of a list's selected row.
constexpr std::uint32_t kSelection = 0x308CC6;

// The font record stored with the title in the page `text` (its "$[E0,FF,...]" bytes).
std::vector<int> title_font(const std::string& text) {
    std::vector<int> bytes;
    const std::size_t title = text.find(kTitleText);
    if (title == std::string::npos) return bytes;
    const std::size_t from = text.find("$[", title), to = text.find(']', from);
    if (from == std::string::npos || to == std::string::npos) return bytes;
    for (std::size_t at = from + 2; at < to; at += 3) bytes.push_back(std::stoi(text.substr(at, 2), nullptr, 16));
    return bytes;
}

std::filesystem::file_time_type font_page_written_at(const std::string& path) {
    std::error_code error;
    return std::filesystem::last_write_time(path, error);
}

// True when the title's text box shows: its dark frame on the title's left edge.
bool title_box_shows(VoduruSession& s, ScreenPoint origin) {
    return count_colour(screenshot(s.display()), 0x000000, origin.x + 37, origin.y + 45, origin.x + 43,
                        origin.y + 65) > 0;
}

// Double clicks the title until its text box opens, then picks "Font" from the "&Edit" menu with
// the mouse (the third enabled item from the menu's foot while a text box is open); the font
// dialog, once it shows, or 0.
XWindow open_font_dialog(VoduruSession& s, ScreenPoint origin) {
    const bool box = wait_until([&] {
        if (title_box_shows(s, origin)) return true;
        click(s.display(), at(origin, kTitle));
        click(s.display(), at(origin, kTitle));
        return wait_until([&] { return title_box_shows(s, origin); }, std::chrono::seconds(5));
    });
    if (!box) return 0;
    constexpr int kEdit = 1;
    XWindow dialog = 0;
    wait_until([&] {
        const std::vector<ScreenPoint> titles = menu_bar_titles(s.display(), s.task_window());
        if (int(titles.size()) <= kEdit) return false;
        const std::optional<ScreenRect> menu = open_menu_by_mouse(s.display(), titles[kEdit]);
        if (!menu) return false;
        const std::vector<ScreenRect> rows = menu_item_rows(s.display(), *menu);
        if (rows.size() < 4) {
            key(s.display(), XK_Escape);
            return false;
        }
        const ScreenRect& font = rows[rows.size() - 3];
        click(s.display(), {font.x + font.width / 2, font.y + font.height / 2});
        return wait_until([&] {
            const std::vector<XWindow> shown = find_windows(s.display(), "Font");
            dialog = shown.empty() ? 0 : shown.front();
            return dialog != 0;
        }, std::chrono::seconds(10));
    });
    return dialog;
}

// Presses a point of the page away from the text: the box closes and the page is saved; true once
// the page file was written again and the box has gone from the screen.
bool store_the_text(VoduruSession& s, ScreenPoint origin, const std::string& path) {
    const auto written = font_page_written_at(path);
    click(s.display(), at(origin, kOutside));
    return wait_until([&] { return font_page_written_at(path) != written && !title_box_shows(s, origin); });
}

// The lists of the font dialog as drawn (faces, styles, sizes), left to right: the columns of the
// dialog that hold a tall run of white or selected pixels, the items' text left aside.
std::vector<ScreenRect> font_lists(const Shot& shot, const ScreenRect& dialog) {
    constexpr int kTallRun = 100, kNarrowest = 15;
    std::vector<ScreenRect> lists;
    for (int x = dialog.x; x < dialog.x + dialog.width; ++x) {
        int top = 0, longest = 0;
        for (int y = dialog.y, run = 0; y < dialog.y + dialog.height; ++y) {
            const std::uint32_t c = shot.at(x, y);
            run = c == 0xFFFFFF || c == kSelection ? run + 1 : 0;
            if (run > longest) longest = run, top = y - run + 1;
        }
        if (longest < kTallRun) continue;
        if (!lists.empty() && lists.back().x + lists.back().width == x) ++lists.back().width;
        else lists.push_back({x, top, 1, longest});
    }
    std::erase_if(lists, [](const ScreenRect& r) { return r.width < kNarrowest; });
    return lists;
}

// The selected row of `list`: its rectangle, or nothing.
std::optional<ScreenRect> selected_row(const Shot& shot, const ScreenRect& list) {
    const int x = list.x + list.width / 2;
    int y = list.y;
    while (y < list.y + list.height && shot.at(x, y) != kSelection) ++y;
    const int top = y;
    while (y < list.y + list.height && shot.at(x, y) == kSelection) ++y;
    if (y == top) return std::nullopt;
    return ScreenRect{list.x, top, list.width, y - top};
}

TEST(FontDialog, OkOnTheTitlesFontKeepsItsBytesAndAnotherStyleChangesOnlyTheStyle) {
    VoduruSession s("lezione_1.pag", "altrove");
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";
    const std::string path = s.folder() + "/lezione_1.pag";
    const std::vector<int> stored = title_font(read_file(path));
    ASSERT_EQ(stored.size(), 60u);

    // OK with nothing touched.
    XWindow dialog = open_font_dialog(s, *origin);
    ASSERT_TRUE(dialog) << "no font dialog";
    ASSERT_TRUE(press_until(s.display(), "Font", [&] { key(s.display(), XK_Return); },
                            [&] { return find_windows(s.display(), "Font").empty(); }));
    ASSERT_TRUE(store_the_text(s, *origin, path)) << "the page was not saved";
    EXPECT_EQ(title_font(read_file(path)), stored);

    // Another style: the row below the one selected in the style list, or the one above where
    // none is below.
    dialog = open_font_dialog(s, *origin);
    ASSERT_TRUE(dialog) << "no font dialog the second time";
    std::optional<ScreenRect> styles, selected;
    ASSERT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        const std::vector<ScreenRect> lists = font_lists(shot, window_rect(s.display(), dialog));
        if (lists.size() != 3) return false;
        styles = lists[1];
        selected = selected_row(shot, *styles);
        return selected.has_value();
    })) << "no style selected in the dialog";
    const auto picked_another = [&](std::chrono::seconds limit) {
        return wait_until([&] {
            const std::optional<ScreenRect> now = selected_row(screenshot(s.display()), *styles);
            return now && now->y != selected->y;
        }, limit);
    };
    const int x = selected->x + selected->width / 2, y = selected->y + selected->height / 2;
    click(s.display(), {x, y + selected->height});
    if (!picked_another(std::chrono::seconds(5))) click(s.display(), {x, y - selected->height});
    ASSERT_TRUE(picked_another(kPatience)) << "the click picked no other style";
    ASSERT_TRUE(press_until(s.display(), "Font", [&] { key(s.display(), XK_Return); },
                            [&] { return find_windows(s.display(), "Font").empty(); }));
    ASSERT_TRUE(store_the_text(s, *origin, path)) << "the page was not saved the second time";
    const std::vector<int> changed = title_font(read_file(path));
    ASSERT_EQ(changed.size(), stored.size());
    bool style_changed = false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const bool in_style = i >= kStyleFrom && i < kStyleTo;
        if (in_style) style_changed = style_changed || changed[i] != stored[i];
        else EXPECT_EQ(changed[i], stored[i]) << "byte " << i;
    }
    EXPECT_TRUE(style_changed) << "the style stayed";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("font_dialog.png");
}

}  // namespace
}  // namespace e2e
