// The colour swatches ("custom3" shape colours, "custom5" gradient colours) and the 3-D shape
// preview ("custom2") on a dialog over a page window: what each swatch paints, what a click
// changes in its record, and what the preview hands to the shape drawing.
#include <gtest/gtest.h>

#include "dialogs/colour_swatches.h"
#include "dialogs/shape_preview.h"
#include "platform/gui/dialog.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/task_window.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using pagedb::Pattern;
using pagedb::Term;
using platform::ModalAnswer;
using platform::Window;

constexpr int kOutside = 10300;  // a swatch id in no table
constexpr platform::Colour kUnpainted = 0xFFFFFF;

platform::ControlDesc custom(const char* cls, int id, int x) {
    platform::ControlDesc c;
    c.id = id;
    c.kind = platform::ctl_Custom;
    c.rect = {x, 10, x + 12, 22};
    c.class_name = cls;
    return c;
}

Term colours(const char* record, const std::vector<int>& values) {
    std::vector<Term> args;
    for (int v : values) args.push_back(Term::integer(v));
    return Term::compound(record, std::move(args));
}

ModalAnswer colour(platform::Colour c) {
    ModalAnswer a;
    a.ok = true;
    a.colour = c;
    return a;
}

class Swatches : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
        dialogs::colori_register();
        dialogs::colori_register1();
    }
    void TearDown() override {
        if (dialog && platform::win_Exists(dialog)) platform::win_Destroy(dialog);
        DialogsFixture::TearDown();
    }
    // A dialog holding a swatch of class `cls` for each id, side by side.
    void open_dialog(const char* cls, const std::vector<int>& ids) {
        platform::DialogDesc desc{"Forme", {0, 0, 400, 60}, {}};
        int x = 0;
        for (int id : ids) desc.controls.push_back(custom(cls, id, x += 20));
        dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, platform::Handler());
    }
    Window swatch(int id) const { return platform::win_GetCtlHandle(dialog, id); }
    void paint(int id) const {
        platform::win_SendEvent(swatch(id), platform::ev_update(platform::win_GetClientRect(swatch(id))));
        platform::flush_events();
    }
    platform::Colour shown(int id) const { return platform::win_GetPixel(swatch(id), {5, 5}); }
    bool click(int id) const {
        const bool handled = platform::win_SendEvent(swatch(id), platform::ev_mouse(platform::e_mousedown, {3, 3}, 1));
        platform::flush_events();
        return handled;
    }
    static std::vector<Term> records(const char* name) {
        return pagedb::database_stato().all(Pattern::any(name));
    }

    Window dialog;
};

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
    EXPECT_FALSE(click(kOutside));
    EXPECT_TRUE(modals->log().empty()) << "no colour chooser for a swatch outside the table";
}

TEST_F(Swatches, AClickAsksOnBlackAndPutsTheColourIntoItsPlaceOfOneRecord) {
    struct Case {
        const char* cls;
        const char* record;
        std::vector<int> ids, start;
        int clicked;
        std::optional<platform::Colour> chosen;  // empty: the chooser is cancelled
        std::vector<int> after;
    };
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
        modals->push(c.chosen ? colour(*c.chosen) : platform::answer_cancel());
        EXPECT_EQ(click(c.clicked), c.chosen.has_value());
        ASSERT_EQ(modals->log().size(), 1u);
        EXPECT_EQ(modals->log()[0].kind, platform::ModalKind::colour);
        EXPECT_EQ(modals->log()[0].colour, 0u) << "the chooser opens on black";
        EXPECT_EQ(records(c.record), std::vector<Term>{colours(c.record, c.after)});
        const auto place = std::find(c.ids.begin(), c.ids.end(), c.clicked) - c.ids.begin();
        EXPECT_EQ(shown(c.clicked), platform::Colour(c.after[place])) << "the swatch repaints";
        platform::win_Destroy(dialog);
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
    platform::win_Destroy(dialog);
    open_dialog("custom5", {10319});
    EXPECT_FALSE(click(10319));
    EXPECT_TRUE(modals->log().empty());
}

// The shape preview, with the shape drawing and background preparation replaced by recorders.
class ShapePreview : public Swatches {
protected:
    void SetUp() override {
        Swatches::SetUp();
        shell::set_task_defaults();  // the start-up shape record
        dialogs::forme_register();
        auto& s = dialogs::forme_preview_services();
        saved = s;
        s.analizza_mem = [this](platform::Hdc, int back, int fill, const platform::Rct& r, const std::string& file,
                                const std::string& item) -> std::optional<platform::Hdc> {
            asked.push_back({back, fill, r, file, item});
            if (!prepared) return std::nullopt;
            return *prepared;
        };
        s.draw_shape = [this](platform::Hdc dc, const pagedb::FormaL& f, platform::Hdc back, const platform::Rct& r) {
            drawn.push_back({f, back, r});
            platform::win_Clear(dc.window, 255);  // shows where the drawing went
        };
        s.delete_dc = [this](platform::Hdc dc) { deleted.push_back(dc); };
    }
    void TearDown() override {
        dialogs::forme_preview_services() = saved;
        Swatches::TearDown();
    }
    void open_preview(int selected) {
        platform::DialogDesc desc{"Forme", {0, 0, 400, 200}, {}};
        platform::ControlDesc list;
        list.id = dialogs::kBackgroundStyles;
        list.kind = platform::ctl_Combo;
        list.rect = {10, 150, 100, 170};
        desc.controls.push_back(list);
        platform::ControlDesc box = custom("custom2", dialogs::kShapePreview, 150);
        box.rect = {150, 10, 300, 140};
        desc.controls.push_back(box);
        dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, platform::Handler());
        const Window styles = platform::win_GetCtlHandle(dialog, dialogs::kBackgroundStyles);
        for (const char* item : {"trasparente", "opaco", "immagine"}) platform::lbox_Add(styles, -1, item);
        platform::lbox_SetSel(styles, selected);
    }
    void paint_preview() {
        platform::flush_events();
        drawn.clear();
        asked.clear();
        deleted.clear();
        paint(dialogs::kShapePreview);
    }

    struct Asked {
        int back, fill;
        platform::Rct rect;
        std::string file, item;
        bool operator==(const Asked&) const = default;
    };
    struct Drawn {
        pagedb::FormaL shape;
        platform::Hdc background;
        platform::Rct rect;
    };
    std::optional<platform::Hdc> prepared = platform::Hdc{};
    std::vector<Asked> asked;
    std::vector<Drawn> drawn;
    std::vector<platform::Hdc> deleted;
    dialogs::ShapePreviewServices saved;
};

Term pari_passo(const std::string& file, int shape, pagedb::Rct r, int back_style) {
    auto rct = [](pagedb::Rct x) {
        return Term::compound("rct", {Term::integer(x.left), Term::integer(x.top), Term::integer(x.right),
                                      Term::integer(x.bottom)});
    };
    std::vector<Term> a{Term::string(file), Term::integer(shape), rct(r), Term::integer(11), rct({0, 0, 8, 8})};
    for (int v = 6; v <= 22; ++v) a.push_back(Term::integer(v == 6 ? back_style : 100 + v));
    return Term::compound("pari_passo", std::move(a));
}

TEST_F(ShapePreview, TheStartUpRecordIsDrawnInItsRectangleWithEveryFieldInItsPlace) {
    open_preview(1);
    paint_preview();
    ASSERT_EQ(drawn.size(), 1u);
    const pagedb::FormaL expected{"",      2000, 0, 1, 8421504, 0, 8421504, 1, 3, 16777215, 128, 0, 3, 0, 128, 0, 3, 5,
                                  5,       0,    {20, 20, 105, 127}};
    EXPECT_EQ(drawn[0].shape, expected);
    EXPECT_EQ(drawn[0].rect, (platform::Rct{0, 0, 0, 0}));
    EXPECT_FALSE(drawn[0].background) << "no background picture";
    EXPECT_EQ(asked, (std::vector<Asked>{{1, 0, {0, 0, 0, 0}, "", "opaco"}}));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(shown(dialogs::kShapePreview), 255u) << "drawn on the box";
}

TEST_F(ShapePreview, TheNewestRecordIsDrawnAndItsPictureContextFreedAfterwards) {
    auto& state = pagedb::database_stato();
    state.add_front(pari_passo("a.bmp", 2001, {1, 2, 3, 4}, 3));
    state.add_front(pari_passo("b.bmp", 2002, {5, 6, 7, 8}, 4));
    const Window picture = platform::pict_Open({0, 0, 8, 8});
    prepared = platform::Hdc{picture};
    open_preview(2);
    paint_preview();
    ASSERT_EQ(drawn.size(), 1u);
    const pagedb::FormaL expected{"b.bmp", 2002, 11,  4,   107, 108, 109, 110, 111, 112, 113,
                                  114,     115,  116, 117, 118, 119, 120, 121, 122, {5, 6, 7, 8}};
    EXPECT_EQ(drawn[0].shape, expected);
    EXPECT_EQ(drawn[0].background, platform::Hdc{picture});
    EXPECT_EQ(drawn[0].rect, (platform::Rct{0, 0, 8, 8}));
    EXPECT_EQ(asked, (std::vector<Asked>{{4, 108, {0, 0, 8, 8}, "b.bmp", "immagine"}}));
    EXPECT_EQ(deleted, std::vector<platform::Hdc>{platform::Hdc{picture}});
    platform::win_Destroy(picture);
}

TEST_F(ShapePreview, OnlyTheGreyShowsWithoutAStyleARecordOrABackground) {
    struct Case {
        const char* name;
        int selected;
        bool record;
        bool background_ready;
    };
    const auto start_up = pagedb::database_stato().first(Pattern::any("pari_passo"));
    ASSERT_TRUE(start_up);
    for (const Case& c : {Case{"no style selected", -1, true, true}, Case{"no record", 0, false, true},
                          Case{"background not prepared", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        shell::set_single(pagedb::database_stato(), *start_up);
        if (!c.record) pagedb::database_stato().remove_all("pari_passo");
        prepared = c.background_ready ? std::optional(platform::Hdc{}) : std::nullopt;
        open_preview(c.selected);
        paint_preview();
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(shown(dialogs::kShapePreview), dialogs::kPreviewGrey);
        platform::win_Destroy(dialog);
    }
}

}  // namespace
