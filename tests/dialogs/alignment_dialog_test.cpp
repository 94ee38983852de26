// The alignment dialog: the aligned rectangle of each mode, and five objects of a page (one at the
// page's left edge, one outside the drawn rectangle) aligned through the dialog in each mode,
// each keeping its width and height.
#include <gtest/gtest.h>

#include "dialogs/alignment_dialog.h"
#include "editing/install.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "render/install.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;
using platform::Rct;

namespace {

// Indexed by radio button: entry i is the mode text of the control kAllineaSinistra + i, so the
// order here must stay that of the dialog's radio ids.
const char* const kModes[] = {"sinistra",      "destra",        "alto", "basso",
                              "centrato vert", "centrato oriz", "centro verticale e orizzontale"};

}  // namespace

// The object is 31 wide, an odd size that shows how centring rounds. Half the width is cut to 15
// before it is taken from the middle of the reference, so the left edge is 200 - 15 = 185; halving
// the free space, (200 - 31) / 2 = 84, would give 184. "centrato vert" changes only left and
// right, "centrato oriz" only top and bottom.
TEST(AlignmentRectangles, EachModeMovesTheObjectAndKeepsItsSize) {
    const Rct ref{100, 100, 300, 200}, odd{150, 120, 181, 160};
    const struct {
        const char* mode;
        Rct expected;
    } cases[] = {
        {"sinistra", {100, 120, 131, 160}},      {"destra", {269, 120, 300, 160}},
        {"alto", {150, 100, 181, 140}},          {"basso", {150, 160, 181, 200}},
        {"centrato vert", {185, 120, 216, 160}}, {"centrato oriz", {150, 130, 181, 170}},
        {"centro verticale e orizzontale", {185, 130, 216, 170}},
    };
    for (const auto& c : cases) EXPECT_EQ(dialogs::ricava_rect_giusto_per(c.mode, ref, odd), c.expected) << c.mode;
    // Mode texts are matched with their case; an unknown one gives an empty result, not the object
    // unmoved.
    EXPECT_FALSE(dialogs::ricava_rect_giusto_per("Sinistra", ref, odd));
    // Aligned left, the 10 wide object would end at 2147483640 + 10, beyond the largest int, so no
    // rectangle comes back.
    EXPECT_FALSE(dialogs::ricava_rect_giusto_per("sinistra", {2147483640, 0, 2147483647, 10}, {0, 0, 10, 10}))
        << "an edge beyond the coordinate range";
}

class AlignmentDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        install_all();
    }
    // The drawings register themselves when the page is built.
    void install_all() {
        render::install();
        editing::install();
        set_mode("voduru");
    }
    // The page's five drawings, one per line of `disegni`, as rectangles in list order.
    std::vector<Rct> drawings() const {
        // Parses the saved file into a separate database with the same kinds, so the tests see
        // what reached the disk and not what the live page database holds. The page must have a
        // `disegni` fact, since the result of first is used unchecked.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        std::vector<Rct> out;
        const auto list = pagedb::from_list_fact<pagedb::OggettoG>(*db.first(pagedb::Pattern::any("disegni")));
        for (const auto& d : list.value()) out.push_back(editing::to_rct(d.rect));
        return out;
    }
};

TEST_F(AlignmentDialog, FiveObjectsAlignedInEachModeKeepTheirSizes) {
    // The drawn rectangle starts at the page's left edge, like the first object.
    const Rct ref{0, 100, 400, 300};
    // The sizes all differ, so a swapped size would show. The fourth object sticks out of the
    // drawn rectangle above and to the right but still meets it; the fifth lies wholly outside.
    const std::vector<Rct> objects{{0, 120, 50, 150}, {100, 110, 161, 141}, {300, 250, 341, 290},
                                   {390, 90, 420, 101}, {500, 400, 520, 420}};
    std::string list;
    for (const Rct& r : objects)
        list += std::string(list.empty() ? "" : ",") + "oggetto_g(\"rettangolo\",\"pieno\",1,0,255," +
                std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                std::to_string(r.bottom) + ")";
    const std::string text = kBackground + "disegni([" + list + "])\n";
    for (int radio = 0; radio < 7; ++radio) {
        SCOPED_TRACE(kModes[radio]);
        fresh_case();
        install_all();
        open_text(text);
        platform::flush_events();
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", ref);
        // The answer is queued before the dialog opens, because Create returns only after the
        // dialog has closed. Control 1 applies, control 2 cancels.
        modals->push(on_dialog([&](Window d) {
            EXPECT_TRUE(platform::ctl_IsChecked(d, dialogs::kAllineaSinistra));
            platform::ctl_Click(d, dialogs::kAllineaSinistra + radio);
            platform::ctl_Click(d, 1);
        }));
        ASSERT_TRUE(dialogs::dlg_allineamento_Create(page));
        const std::vector<Rct> after = drawings();
        ASSERT_EQ(after.size(), objects.size());
        std::vector<Rct> expected;
        for (const Rct& o : objects) {
            // Touching edges count as meeting. The fourth object passes because its bottom, 101,
            // reaches the top at 100; the fifth fails because its left, 500, is beyond 400.
            const bool meets = o.left <= ref.right && o.right >= ref.left && o.top <= ref.bottom && o.bottom >= ref.top;
            expected.push_back(meets ? *dialogs::ricava_rect_giusto_per(kModes[radio], ref, o) : o);
        }
        // Moved objects go in front of the list, in the order they were moved.
        for (const Rct& e : expected) EXPECT_NE(std::find(after.begin(), after.end(), e), after.end()) << e.left;
        // The expected rectangles come from ricava_rect_giusto_per itself, so the sizes are also
        // checked against the objects as first written.
        for (const Rct& a : after) {
            const bool same_size = std::any_of(objects.begin(), objects.end(), [&](const Rct& o) {
                return o.right - o.left == a.right - a.left && o.bottom - o.top == a.bottom - a.top;
            });
            EXPECT_TRUE(same_size);
        }
        EXPECT_NE(std::find(after.begin(), after.end(), objects[4]), after.end()) << "the object outside stays";
        // Four objects move, yet the whole alignment leaves a single snapshot.
        EXPECT_EQ(snapshots().size(), 1u);
    }
}

TEST_F(AlignmentDialog, CancelAndAWithoutRectangleApplyLeaveThePage) {
    const std::string text = kBackground + "disegni([oggetto_g(\"rettangolo\",\"pieno\",1,0,255,10,10,20,20)])\n";
    open_text(text);
    platform::flush_events();
    modals->push(on_dialog([&](Window d) { platform::ctl_Click(d, 2); }));
    ASSERT_TRUE(dialogs::dlg_allineamento_Create(page));
    EXPECT_EQ(text_of("pagina.pag"), text);
    // With no drawn rectangle there is nothing to align to: even the apply button must leave the
    // text as it was, and Create still returns true.
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    modals->push(on_dialog([&](Window d) { platform::ctl_Click(d, 1); }));
    ASSERT_TRUE(dialogs::dlg_allineamento_Create(page));
    EXPECT_EQ(text_of("pagina.pag"), text);
}
