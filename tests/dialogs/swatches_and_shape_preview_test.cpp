// The colour swatches ("custom3" shape colours, "custom5" gradient colours) and the 3-D shape
// preview ("custom2") on a dialog over a page window: what each swatch paints, what a click
// changes in its record, and what the preview hands to the shape drawing.
#include <gtest/gtest.h>

#include "dialogs/colour_swatches.h"
#include "dialogs/shape_preview.h"
#include "platform/gui/dialog.h"
#include "platform/imaging/bitmap.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/task_window.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::colour;
using pagedb::Pattern;
using pagedb::Term;
using platform::ModalAnswer;
using platform::Window;

constexpr int kOutside = 10300;  // a swatch id in no table
constexpr platform::Colour kUnpainted = 0xFFFFFF;

// Each control is 12 by 12 pixels with its top at y 10, so the {5, 5} read by shown and the {3, 3}
// pressed by click both fall inside it.
platform::ControlDesc custom(const char* cls, int id, int x) {
    platform::ControlDesc c;
    c.id = id;
    c.kind = platform::ctl_Custom;
    c.rect = {x, 10, x + 12, 22};
    c.class_name = cls;
    return c;
}

// The order of values is the order of the arguments, so an index in the vector is a place in the
// record: colours("colori_gradient_def", {0, 255}) gives colori_gradient_def(0,255).
Term colours(const char* record, const std::vector<int>& values) {
    std::vector<Term> args;
    for (int v : values) args.push_back(Term::integer(v));
    return Term::compound(record, std::move(args));
}


class Swatches : public DialogsFixture {
protected:
    // The page must be open first, because open_dialog uses it as the parent window, and both
    // swatch classes are registered before a test creates a control that names them.
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
        dialogs::colori_register();
        dialogs::colori_register1();
    }
    void TearDown() override {
        // A test may have destroyed its dialog already or never opened one, hence both checks. The
        // dialog goes before the base fixture tears down, since its parent is the page.
        if (dialog && platform::win_Exists(dialog)) platform::win_Destroy(dialog);
        DialogsFixture::TearDown();
    }
    // A dialog holding a swatch of class `cls` for each id, side by side.
    void open_dialog(const char* cls, const std::vector<int>& ids) {
        platform::DialogDesc desc{"Forme", {0, 0, 400, 60}, {}};
        int x = 0;
        // The left edges run 20, 40, 60 and so on, which leaves 8 pixels between swatches. The
        // longest list here, nine ids, ends at x 192, well inside the 400 wide dialog.
        for (int id : ids) desc.controls.push_back(custom(cls, id, x += 20));
        dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, platform::Handler());
    }
    Window swatch(int id) const { return platform::win_GetCtlHandle(dialog, id); }
    // Sends the update event straight to the swatch for its whole client rectangle, so painting
    // does not wait for the system to ask for it. The flush afterwards lets the pixels settle
    // before shown reads them.
    void paint(int id) const {
        platform::win_SendEvent(swatch(id), platform::ev_update(platform::win_GetClientRect(swatch(id))));
        platform::flush_events();
    }
    platform::Colour shown(int id) const { return platform::win_GetPixel(swatch(id), {5, 5}); }
    // The result is what the swatch answered to the press, and the tests expect true only when a
    // colour was chosen. The flush runs the repaint that the click may have requested, so shown
    // can be called straight after.
    bool click(int id) const {
        const bool handled = platform::win_SendEvent(swatch(id), platform::ev_mouse(platform::e_mousedown, {3, 3}, 1));
        platform::flush_events();
        return handled;
    }
    // Returns all facts of that name and not just the first, so comparing with a one-element
    // vector also proves that a click left no second record behind.
    static std::vector<Term> records(const char* name) {
        return pagedb::database_stato().all(Pattern::any(name));
    }

    Window dialog;
};

// The two lists pair up by index: 10286 shows place 0, which is 255, and 10293 shows place 7,
// which is 12345. The colours all differ from each other and from kUnpainted, so a swatch that
// reads the wrong place is noticed.
const std::vector<int> kShapeIds{10286, 10287, 10288, 10289, 10290, 10291, 10292, 10293};
const std::vector<int> kShapeColours{255, 65280, 16711680, 8421504, 128, 32768, 8388608, 12345};

TEST_F(Swatches, EachShapeSwatchShowsItsPlaceAndOneOutsideTheTablePaintsNothing) {
    shell::set_single(pagedb::database_stato(), colours("c_forme", kShapeColours));
    auto ids = kShapeIds;
    ids.push_back(kOutside);
    open_dialog("custom3", ids);
    for (std::size_t i = 0; i < kShapeIds.size(); ++i) {
        paint(kShapeIds[i]);
        EXPECT_EQ(shown(kShapeIds[i]), platform::Colour(kShapeColours[i])) << kShapeIds[i];
    }
    paint(kOutside);
    EXPECT_EQ(shown(kOutside), kUnpainted);
    // No answer is queued for a chooser here; the press must be refused before one is asked for,
    // which the empty log confirms.
    EXPECT_FALSE(click(kOutside));
    EXPECT_TRUE(modals->log().empty()) << "no colour chooser for a swatch outside the table";
}

TEST_F(Swatches, AClickAsksOnBlackAndPutsTheColourIntoItsPlaceOfOneRecord) {
    // Both start and after are whole records, so a case checks the clicked place and also that its
    // neighbours keep their values. The clicked id has to be one of ids, because its index there
    // selects the expected pixel.
    struct Case {
        const char* cls;
        const char* record;
        std::vector<int> ids, start;
        int clicked;
        std::optional<platform::Colour> chosen;  // empty: the chooser is cancelled
        std::vector<int> after;
    };
    // In the first case 10290 stands at index 4, so 128 becomes 0x00FFFF and the other seven
    // values stay. The second picks the colour already there: the record looks the same, yet the
    // click still counts as handled, unlike a cancel.
    const std::vector<Case> cases = {
        {"custom3", "c_forme", kShapeIds, kShapeColours, 10290, 0x00FFFF, {255, 65280, 16711680, 8421504, 0x00FFFF, 32768, 8388608, 12345}},
        {"custom3", "c_forme", kShapeIds, kShapeColours, 10286, 255, kShapeColours},  // the colour it had
        {"custom3", "c_forme", kShapeIds, kShapeColours, 10293, std::nullopt, kShapeColours},
        {"custom5", "colori_gradient_def", {10036, 10319}, {0, 255}, 10319, 0xABCDEF, {0, 0xABCDEF}},
        {"custom5", "colori_gradient_def", {10036, 10319}, {0, 255}, 10036, 16777215, {16777215, 255}},
        {"custom5", "colori_gradient_def", {10036, 10319}, {0, 255}, 10036, std::nullopt, {0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.clicked));
        shell::set_single(pagedb::database_stato(), colours(c.record, c.start));
        open_dialog(c.cls, c.ids);
        paint(c.clicked);
        // The answer has to be queued before the click, because the chooser is asked for while the
        // press is being handled.
        modals->push(c.chosen ? colour(*c.chosen) : platform::answer_cancel());
        EXPECT_EQ(click(c.clicked), c.chosen.has_value());
        // This stops the test before log()[0] is read from an empty log. A count of one per case
        // also relies on fresh_case having cleared the log of the case before.
        ASSERT_EQ(modals->log().size(), 1u);
        EXPECT_EQ(modals->log()[0].kind, platform::ModalKind::colour);
        EXPECT_EQ(modals->log()[0].colour, 0u) << "the chooser opens on black";
        EXPECT_EQ(records(c.record), std::vector<Term>{colours(c.record, c.after)});
        // For 10319 in {10036, 10319} the place is 1, so the pixel is compared with after[1],
        // 0xABCDEF in the fourth case.
        const auto place = std::find(c.ids.begin(), c.ids.end(), c.clicked) - c.ids.begin();
        EXPECT_EQ(shown(c.clicked), platform::Colour(c.after[place])) << "the swatch repaints";
        platform::win_Destroy(dialog);
        // Each case starts from a new state, so the page and the two registrations made by SetUp
        // have to be repeated. The old dialog is destroyed before that, while its page is still
        // there.
        fresh_case();
        open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
        dialogs::colori_register();
        dialogs::colori_register1();
    }
}

TEST_F(Swatches, WithoutItsRecordASwatchPaintsNothingAndIgnoresClicks) {
    for (const char* record : {"c_forme", "colori_gradient_def"}) pagedb::database_stato().remove_all(record);
    open_dialog("custom3", {10286});
    paint(10286);
    EXPECT_EQ(shown(10286), kUnpainted);
    EXPECT_FALSE(click(10286));
    // The fixture remembers a single dialog, so the first is destroyed before the member is
    // overwritten; TearDown would otherwise miss it.
    platform::win_Destroy(dialog);
    open_dialog("custom5", {10319});
    EXPECT_FALSE(click(10319));
    EXPECT_TRUE(modals->log().empty());
}

// The shape preview, with the background preparation replaced by a recorder that loads the
// record's picture for the image styles.
class ShapePreview : public Swatches {
protected:
    // The services object is shared beyond this fixture, so a copy is saved before its member is
    // replaced. The picture file is made here because the recorder really loads it for the image
    // style.
    void SetUp() override {
        Swatches::SetUp();
        shell::set_task_defaults();  // the start-up shape record
        picture_file("rosso.bmp", Qt::red);
        dialogs::forme_register();
        auto& s = dialogs::forme_preview_services();
        saved = s;
        // The recorder captures the fixture and reads prepared when it is called, so a test can
        // change the answer after SetUp. It writes the picture through the reference only for
        // style 3; for other styles the handle stays as it came in.
        s.analizza_mem = [this](int back, int fill, const platform::Rct& r, const std::string& file,
                                const std::string& item, platform::BitmapHandle& picture) {
            asked.push_back({back, fill, r, file, item});
            if (back == 3) platform::L_LoadBitmap(file, picture);
            return prepared;
        };
    }
    void TearDown() override {
        // The saved services go back first, because the recorder holds a pointer to this fixture
        // and must not be reachable once the fixture is gone. Destroying the dialog then follows
        // in the base class.
        dialogs::forme_preview_services() = saved;
        Swatches::TearDown();
    }
    // The argument is an index into the three styles: 0 is "trasparente", 1 "opaco", 2 "immagine",
    // and -1 leaves none selected. The selection comes after the items are added, since the index
    // refers to them.
    void open_preview(int selected) {
        platform::DialogDesc desc{"Forme", {0, 0, 400, 200}, {}};
        platform::ControlDesc list;
        list.id = dialogs::kBackgroundStyles;
        list.kind = platform::ctl_Combo;
        list.rect = {10, 150, 100, 170};
        desc.controls.push_back(list);
        // The 12 by 12 rectangle from custom is replaced on the next line, as the tests sample
        // points as far out as {130, 73} and {108, 130}.
        platform::ControlDesc box = custom("custom2", dialogs::kShapePreview, 150);
        box.rect = {150, 10, 300, 150};  // 150 x 140
        desc.controls.push_back(box);
        dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, platform::Handler());
        const Window styles = platform::win_GetCtlHandle(dialog, dialogs::kBackgroundStyles);
        for (const char* item : {"trasparente", "opaco", "immagine"}) platform::lbox_Add(styles, -1, item);
        platform::lbox_SetSel(styles, selected);
    }
    // Opening the dialog and selecting a style may leave paints waiting. They are run first and
    // their calls forgotten, so asked then holds only what the explicit paint caused.
    void paint_preview() {
        platform::flush_events();
        asked.clear();
        paint(dialogs::kShapePreview);
    }
    // The point is relative to the preview's own client area and not to the dialog, the same
    // system in which the shape rectangles of the records are given.
    platform::Colour at(int x, int y) const {
        return platform::win_GetPixel(swatch(dialogs::kShapePreview), {x, y});
    }

    // One call of the recorder, in the order of its arguments without the picture. The defaulted
    // comparison lets a whole list of calls be checked with one EXPECT_EQ.
    struct Asked {
        int back, fill;
        platform::Rct rect;
        std::string file, item;
        bool operator==(const Asked&) const = default;
    };
    bool prepared = true;
    std::vector<Asked> asked;
    dialogs::ShapePreviewServices saved;
};

Term rct(pagedb::Rct x) {
    return Term::compound("rct", {Term::integer(x.left), Term::integer(x.top), Term::integer(x.right),
                                  Term::integer(x.bottom)});
}

// A record with the given picture, shape, rectangles, background style and fill; every other
// field from `rest` (fields 9 to 22), or 100 + its number.
Term pari_passo(const std::string& file, int shape, pagedb::Rct r, pagedb::Rct back_rect, int back_style,
                int fill_colour, int fill_style, std::optional<int> rest = std::nullopt) {
    // These are fields 1 to 8; the fourth is fixed at 11, so a reader that mixes it up with a
    // neighbour is caught by the record test.
    std::vector<Term> a{Term::string(file), Term::integer(shape), rct(r), Term::integer(11), rct(back_rect),
                        Term::integer(back_style), Term::integer(fill_colour), Term::integer(fill_style)};
    // Without rest the fields become 109 to 122, each different so that a swap shows; with rest 0
    // all fourteen are 0. Either way the record has 22 fields.
    for (int v = 9; v <= 22; ++v) a.push_back(Term::integer(rest.value_or(100 + v)));
    return Term::compound("pari_passo", std::move(a));
}

TEST(ShapePreviewRecord, EveryFieldGoesToItsPlaceOfThePageShape) {
    const auto p = dialogs::dal_pari_passo(pari_passo("b.bmp", 2002, {5, 6, 7, 8}, {0, 0, 8, 8}, 4, 107, 108));
    ASSERT_TRUE(p);
    // The order differs from the record: the shape's rectangle is third there but last here, and
    // the background rectangle is not part of the shape at all but is returned beside it.
    const pagedb::FormaL expected{"b.bmp", 2002, 11,  4,   107, 108, 109, 110, 111, 112, 113,
                                  114,     115,  116, 117, 118, 119, 120, 121, 122, {5, 6, 7, 8}};
    EXPECT_EQ(p->shape, expected);
    EXPECT_EQ(p->background_rect, (platform::Rct{0, 0, 8, 8}));
    // A record with one field instead of 22 must give no result, not a partly filled shape.
    EXPECT_FALSE(dialogs::dal_pari_passo(Term::compound("pari_passo", {Term::string("")})));
}

TEST_F(ShapePreview, TheStartUpRecordDrawsShape2000InItsRectangleOnGrey) {
    open_preview(1);
    paint_preview();
    EXPECT_EQ(asked, (std::vector<Asked>{{1, 0, {0, 0, 0, 0}, "", "opaco"}}));
    EXPECT_EQ(at(5, 5), dialogs::kPreviewGrey);
    EXPECT_EQ(at(62, 73), 8421504u) << "the fill inside (20, 20, 105, 127)";
    // Shifted by 5, the rectangle becomes (25, 25, 110, 132). The point (108, 130) lies in that
    // but outside the original, so only the shadow can colour it; x 130 below is clear of both.
    EXPECT_EQ(at(108, 130), 0u) << "the black shadow 5 pixels down and right";
    EXPECT_EQ(at(130, 73), dialogs::kPreviewGrey);
}

TEST_F(ShapePreview, TheNewestRecordIsDrawnWithItsBackgroundPicture) {
    auto& state = pagedb::database_stato();
    // This older record would give a fill of 0xFF0000 and no picture. The next add_front puts
    // another ahead of it, so the red pixel and the single recorded call show that the front
    // record was used.
    state.add_front(pari_passo("", 2000, {30, 30, 90, 90}, {0, 0, 0, 0}, 1, 0xFF0000, 0, 0));
    state.add_front(pari_passo("C:\\Corsi\\rosso.bmp", 2000, {30, 30, 90, 90}, {0, 0, 8, 8}, 3, 0, 1, 0));
    open_preview(2);
    paint_preview();
    EXPECT_EQ(asked, (std::vector<Asked>{{3, 1, {0, 0, 8, 8}, "C:\\Corsi\\rosso.bmp", "immagine"}}));
    EXPECT_EQ(at(60, 60), 255u) << "the red picture through the transparent fill";
    EXPECT_EQ(at(20, 20), dialogs::kPreviewGrey);
}

TEST_F(ShapePreview, OnlyTheGreyShowsWithoutAStyleARecordOrAnAgreeingBackground) {
    struct Case {
        const char* name;
        int selected;
        bool record;
        bool background_agrees;
    };
    // The start-up record is copied before the loop, because the "no record" case removes it and
    // the following case needs it back.
    const auto start_up = pagedb::database_stato().first(Pattern::any("pari_passo"));
    ASSERT_TRUE(start_up);
    for (const Case& c : {Case{"no style selected", -1, true, true}, Case{"no record", 0, false, true},
                          Case{"background does not agree", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        shell::set_single(pagedb::database_stato(), *start_up);
        if (!c.record) pagedb::database_stato().remove_all("pari_passo");
        // The answer is set before the dialog opens, so that every paint of this case sees it,
        // including those made during opening.
        prepared = c.background_agrees;
        open_preview(c.selected);
        paint_preview();
        // The start-up record fills this point in the test above, so finding the plain grey here
        // means that no shape was drawn.
        EXPECT_EQ(at(62, 73), dialogs::kPreviewGrey);
        platform::win_Destroy(dialog);
    }
}

}  // namespace
