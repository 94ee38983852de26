// Dialogs read whole on the real X server: voduru's "Nuova pagina" at start-up and zureduv's folder
// slide-show set-up (F7). Every static text of the dialog's template shows its ink inside its own
// rectangle, and no ink reaches the rectangle's right or bottom edge, where a text cut by its
// control (or a control lying over it) would show; no drop-down list is drawn at its open height.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "resources/dialogs.h"
#include "tests/e2e/dialog_units.h"
#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

using resources::DialogControl;
using resources::DialogResource;

// A pixel of text: far from the background's colour.
bool ink(std::uint32_t pixel, std::uint32_t background) {
    int distance = 0;
    for (int shift : {0, 8, 16}) distance += std::abs(int((pixel >> shift) & 0xFF) - int((background >> shift) & 0xFF));
    return distance > 120;
}

// The most frequent colour of the area.
std::uint32_t background_of(const Shot& shot, const ScreenRect& r) {
    std::map<std::uint32_t, int> count;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) ++count[shot.at(x, y)];
    std::uint32_t best = 0;
    int most = -1;
    for (const auto& [colour, n] : count)
        if (n > most) best = colour, most = n;
    return best;
}

struct Label {
    std::string text;
    ScreenRect rect;
};

// The static texts of the template that no other control's rectangle meets, on the screen where
// the dialog window `area` shows.
std::vector<Label> labels_of(const DialogResource& d, const DialogArea& area) {
    const auto meet = [](const DialogControl& a, const DialogControl& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    std::vector<Label> out;
    for (const DialogControl& c : d.controls) {
        if (c.kind != DialogControl::Kind::Static || c.text.empty() || !c.visible) continue;
        bool alone = true;
        for (const DialogControl& other : d.controls)
            if (&other != &c && other.kind != DialogControl::Kind::GroupBox && meet(c, other)) alone = false;
        if (!alone) continue;
        out.push_back({c.text, on_screen(area, c.x, c.y, c.w, c.h)});
    }
    return out;
}

// What is wrong with the label on the shot: no text shows, or ink lies on its right or bottom
// edge; empty when it reads whole.
std::string fault(const Shot& shot, const Label& label) {
    const ScreenRect& r = label.rect;
    const std::uint32_t background = background_of(shot, r);
    int inked = 0;
    bool at_edge = false;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            if (!ink(shot.at(x, y), background)) continue;
            ++inked;
            at_edge = at_edge || x == r.x + r.width - 1 || y == r.y + r.height - 1;
        }
    if (inked == 0) return "\"" + label.text + "\" shows no text";
    if (at_edge) return "\"" + label.text + "\" is cut by its control's edge";
    return "";
}

// Drop-down lists of the template that are drawn as high as their open list: the left edge of
// the template rectangle, below the first 30 pixels (a closed list and more), is inked down most
// of its length, as the frame of a box that high is.
std::vector<std::string> open_lists(const Shot& shot, const DialogResource& d, const DialogArea& area) {
    std::vector<std::string> out;
    const std::uint32_t background = background_of(shot, area.rect);
    for (const DialogControl& c : d.controls) {
        if (c.kind != DialogControl::Kind::DropDownList && c.kind != DialogControl::Kind::SortedDropDownList &&
            c.kind != DialogControl::Kind::DropDown)
            continue;
        const ScreenRect r = on_screen(area, c.x, c.y, c.w, c.h);
        int rows = 0, inked = 0;
        for (int y = r.y + 30; y < r.y + r.height; ++y, ++rows) inked += ink(shot.at(r.x, y), background);
        if (rows > 0 && inked * 2 > rows) out.push_back("list " + std::to_string(c.id) + " is drawn open");
    }
    return out;
}

// Waits until every label of the dialog titled `title` shows text, then checks each reads whole.
void reads_whole(Display* display, const std::string& title, int dialog_id) {
    const XWindow window = wait_for_window(display, title);
    ASSERT_NE(window, 0u);
    const DialogResource* d = resources::dialog_resource(dialog_id);
    ASSERT_NE(d, nullptr);
    std::vector<Label> labels;
    Shot shot;
    DialogArea area;
    std::string missing;
    ASSERT_TRUE(wait_until([&] {
        area = dialog_area(display, window, *d);
        labels = labels_of(*d, area);
        shot = screenshot(display);
        for (const Label& label : labels)
            if (fault(shot, label) == "\"" + label.text + "\" shows no text") return missing = label.text, false;
        return !labels.empty();
    })) << "the dialog's texts did not show: \"" << missing << "\", units " << area.unit_x << " x " << area.unit_y;
    EXPECT_GT(area.unit_x, 0) << "the dialog is " << area.rect.width << " wide for " << d->w << " units";
    EXPECT_GT(area.unit_y, 0) << "the dialog is " << area.rect.height << " high for " << d->h << " units";
    for (const Label& label : labels) EXPECT_EQ(fault(shot, label), "");
    EXPECT_EQ(open_lists(shot, *d, area), std::vector<std::string>{});
}

TEST(DialogTexts, NuovaPaginaReadsWhole) {
    VoduruSession s("lezione_1.pag");
    reads_whole(s.display(), "Nuova pagina", 10568);
    if (::testing::Test::HasFailure()) s.keep_screenshot("nuova_pagina.png");
    EXPECT_TRUE(s.close_new_page_with_return());
}

TEST(DialogTexts, SlideShowSetUpReadsWholeAndItsListsAreClosed) {
    ZureduvSession s(false);
    ASSERT_TRUE(s.wait_for_index()) << "the index page did not show";
    const std::string title = "Visualizza le immagini di una cartella";
    ASSERT_TRUE(press_until(
        s.display(), "Pelagrin", [&] { key(s.display(), XK_F7); }, [&] { return !find_windows(s.display(), title).empty(); }));
    reads_whole(s.display(), title, 10000);
    if (::testing::Test::HasFailure()) s.keep_screenshot("slide_show_dialog.png");
}

}  // namespace
}  // namespace e2e
