// The state actions of picture buttons: looks, actions, cursors, sounds and pop-up texts.
#include "render/button_actions.h"

#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "tests/render/button_actions_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using platform::Pnt;
using platform::Rct;

// Looks are painted on a yellow window, so a yellow pixel proves that nothing was drawn there and
// another colour tells which part of the look reached it.
class ButtonLookTest : public ButtonActionsTest {};

// Right and bottom are exclusive: for {10, 20, 110, 70} the far edges lie at x 109 and y 69. The
// last loop checks that the middle and the pixels just outside stay yellow; raised is inset with
// the two colours swapped.
TEST_F(ButtonLookTest, FramesPaintGreyAndWhiteEdgesJustInsideTheRectangle) {
    struct Case {
        const char* look;
        Colour top_left, bottom_right;
    };
    for (const Case& c : {Case{"inset", kGrey, kWhite}, Case{"raised", kWhite, kGrey}}) {
        SCOPED_TRACE(c.look);
        const Window w = yellow_window();
        ASSERT_TRUE(render::azione_1(w, c.look, "", {10, 20, 110, 70}));
        EXPECT_EQ(pixel(w, 10, 40), c.top_left);
        EXPECT_EQ(pixel(w, 50, 20), c.top_left);
        EXPECT_EQ(pixel(w, 109, 40), c.bottom_right);
        EXPECT_EQ(pixel(w, 50, 69), c.bottom_right);
        for (Pnt p : {Pnt{50, 40}, Pnt{110, 40}, Pnt{50, 70}, Pnt{9, 40}}) EXPECT_EQ(pixel(w, p.x, p.y), kYellow);
    }
}

TEST_F(ButtonLookTest, PictureLooksPaintAtNaturalSizeWithWhiteLeftOut) {
    const std::string red = save_button(halves(20, 10, kRed, kWhite), "rosso.bmp");
    // The button is 100 x 50 and the picture 20 x 10, which tells natural size from stretching. At
    // x 55 a stretched picture would show its column 5, which is red; unstretched it ended at x
    // 49, so yellow remains.
    const Rct button{30, 30, 130, 80};
    struct Case {
        const char* name;
        std::string look, picture;
    };
    // The first look names a folder where the file was not saved, so it must be found by search.
    // In the second the look is just numbers and the picture comes from the button's own argument;
    // the final picture must be there when the call returns.
    for (const Case& c : {Case{"absolute path found by the file search", "C:\\pulsanti\\rosso.bmp", ""},
                          Case{"transition of the button's picture", "12 5 3", red}}) {
        SCOPED_TRACE(c.name);
        const Window w = yellow_window();
        ASSERT_TRUE(render::azione_1(w, c.look, c.picture, button));
        EXPECT_EQ(pixel(w, 35, 35), kRed);
        EXPECT_EQ(pixel(w, 45, 35), kYellow) << "white is transparent";
        EXPECT_EQ(pixel(w, 55, 35), kYellow) << "not stretched to the rectangle";
        EXPECT_EQ(pixel(w, 35, 45), kYellow);
    }
}

// Red is 255, so its inverse is 16777215 - 255 = 16776960. The other two words leave a picture of
// one colour as it was, and the 64 x 32 result painted at (20, 20) ends at (83, 51).
TEST_F(ButtonLookTest, FilterWordsPaintTheFilteredButtonPictureAtItsNaturalSize) {
    const std::string red = save_button(filled(64, 32, kRed), "rosso.bmp");
    const Rct button{20, 20, 120, 70};
    struct Case {
        std::string word;
        Colour at_corner;
    };
    for (const Case& c : {Case{"inverti", 16776960}, Case{"olio", kRed}, Case{"mosaico", kRed}}) {
        SCOPED_TRACE(c.word);
        const Window w = yellow_window();
        ASSERT_TRUE(render::azione_1(w, c.word, red, button));
        EXPECT_EQ(pixel(w, 22, 22), c.at_corner);
        EXPECT_EQ(pixel(w, 83, 51), c.at_corner);
        EXPECT_EQ(pixel(w, 84, 40), kYellow) << "64 x 32 of the 100 x 50 rectangle";
        EXPECT_EQ(pixel(w, 40, 52), kYellow);
    }
    platform::BitmapHandle bitmap;
    // The word is compared byte by byte. In a page file the accented letter is the single byte E0,
    // while the literal on the next line holds it as two bytes in UTF-8 and must not match.
    EXPECT_TRUE(render::luminario("intensit\xE0", bitmap)) << "the word as a page file holds it (cp1252)";
    EXPECT_FALSE(render::luminario("intensità", bitmap));
}

TEST_F(ButtonLookTest, LooksThatNoFormTakesFailAndPaintNothing) {
    const std::string red = save_button(filled(20, 20, kRed), "rosso.bmp");
    struct Case {
        std::string look, picture;
        bool result;
    };
    // True does not promise that something was painted: the empty look and "niente" succeed by
    // doing nothing, and "olio" succeeds even without its picture. Unknown words fail, and words
    // are case-sensitive, so "Inset" is not "inset".
    for (const Case& c : {Case{"", red, true}, Case{"niente", red, true}, Case{"sfocato", red, false},
                          Case{"Inset", red, false}, Case{"C:\\pulsanti\\manca.bmp", "", false},
                          Case{"12 5 3", "C:\\pulsanti\\manca.bmp", false},
                          Case{"olio", "C:\\pulsanti\\manca.bmp", true}}) {
        SCOPED_TRACE(c.look + " on " + c.picture);
        const Window w = yellow_window();
        EXPECT_EQ(render::azione_1(w, c.look, c.picture, {10, 10, 60, 60}), c.result);
        // The first point would catch a picture, the second a frame, which marks only the edge.
        EXPECT_EQ(pixel(w, 15, 15), kYellow);
        EXPECT_EQ(pixel(w, 10, 10), kYellow);
    }
}

// Hot-spot looks: image-map areas (kind "coordinate") and scroll-window spots.
TEST_F(ButtonLookTest, HotSpotLooksPaintPicturesAndFramesAndRunTheActionAfterThePicture) {
    save_button(filled(20, 20, kRed), "rosso.bmp");
    const Rct spot{30, 30, 80, 80};
    // The look is a callable so that the two functions, which take different arguments, can share
    // one table of expectations.
    struct Case {
        const char* name;
        std::function<bool(Window)> look;
        bool result;
        Colour inside, on_left_edge;
        std::vector<std::string> run;
    };
    // A semicolon separates the picture from the action. The picture goes first, and when it is
    // missing the action is not run, so the fifth case expects an empty list. A kind other than
    // "coordinate" is refused even for a valid frame word.
    const Case cases[] = {
        {"picture and action", [&](Window w) { return render::azione_11(w, "C:\\pulsanti\\rosso.bmp;<mappa>", "coordinate", spot); },
         true, kRed, kRed, {"<mappa>"}},
        {"picture", [&](Window w) { return render::azione_11(w, "C:\\pulsanti\\rosso.bmp", "coordinate", spot); }, true,
         kRed, kRed, {}},
        {"frame", [&](Window w) { return render::azione_11(w, "inset", "coordinate", spot); }, true, kYellow, kGrey, {}},
        {"other kind", [&](Window w) { return render::azione_11(w, "inset", "pulsanti", spot); }, false, kYellow, kYellow,
         {}},
        {"missing picture", [&](Window w) { return render::azione_11(w, "C:\\pulsanti\\manca.bmp;<mappa>", "coordinate", spot); },
         false, kYellow, kYellow, {}},
        {"spot frame", [&](Window w) { return render::disegna_tipo(w, "raised", spot); }, true, kYellow, kWhite, {}},
        {"spot without look", [&](Window w) { return render::disegna_tipo(w, "niente", spot); }, true, kYellow, kYellow, {}},
        {"spot word", [&](Window w) { return render::disegna_tipo(w, "sfocato", spot); }, false, kYellow, kYellow, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window w = yellow_window();
        // The recorded actions pile up across calls, so each case starts from an empty list.
        actions.clear();
        EXPECT_EQ(c.look(w), c.result);
        EXPECT_EQ(pixel(w, 40, 40), c.inside);
        // This point lies on the frame's left edge but also inside the 20 x 20 picture painted at
        // (30, 30), hence red in the picture cases and a frame colour in the others.
        EXPECT_EQ(pixel(w, 30, 45), c.on_left_edge);
        EXPECT_EQ(actions, c.run);
    }
}

// What counts here is what the action asks for, read from the recorded lists, the cursor and the
// database rather than from painted looks.
class ButtonActionTest : public ButtonActionsTest {};

// Yellow lies under the pointer; a scored link (holding "|") marks the answer it runs for.
TEST_F(ButtonActionTest, ActionsReachTheInterpreterUnlessNessunaOrTheGuardColourIsNotUnderThePointer) {
    struct Case {
        std::string action;
        std::vector<std::string> run;
        bool marked;
    };
    // A number before the semicolon is a guard colour. Yellow is 255 + 255 * 256 = 65535, so that
    // guard matches and is stripped before the action is passed on; 255 is red and stops the
    // action, yet the call still succeeds. "Testo" is no number, so the whole string goes through
    // unsplit.
    const Case cases[] = {
        {"nessuna", {}, false},
        {"<pag.successiva>", {"<pag.successiva>"}, false},
        {"#vero.pag|5", {"#vero.pag|5"}, true},
        {"65535;#vero.pag|5", {"#vero.pag|5"}, true},
        {"255;#vero.pag|5", {}, false},
        {"Testo;senza colore", {"Testo;senza colore"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const Window w = yellow_window();
        // The mark lives in the state database, not in the window, so one left by an earlier case
        // would spoil the next that expects none.
        pagedb::database_stato().remove_all("quadrato_rosso_per_ese");
        actions.clear();
        EXPECT_TRUE(render::azione_2(w, c.action, {50, 50}, {40, 40, 90, 90}));
        EXPECT_EQ(actions, c.run);
        EXPECT_EQ(pagedb::database_stato().contains(Pattern::any("quadrato_rosso_per_ese")), c.marked);
    }
}

// The interpreter's answer is passed back as the result, but "nessuna" never gets that far and
// succeeds whatever it would have said.
TEST_F(ButtonActionTest, FailsWhenTheInterpreterFails) {
    const Window w = yellow_window();
    interpreter_answer = false;
    EXPECT_FALSE(render::azione_2(w, "<sconosciuta>", {50, 50}, {40, 40, 90, 90}));
    EXPECT_TRUE(render::azione_2(w, "nessuna", {50, 50}, {40, 40, 90, 90}));
}

TEST_F(ButtonActionTest, CursorWordsSetTheArrowOrTheHandAndNothingElseChangesIt) {
    struct Case {
        std::string word;
        int cursor;
    };
    for (const Case& c : {Case{"freccia", 1}, Case{"mano", 10816}, Case{"Mano", 7}, Case{"", 7}, Case{"croce", 7}}) {
        SCOPED_TRACE(c.word);
        const Window w = yellow_window();
        // Seven is a cursor neither word sets, so finding it afterwards proves the call changed
        // nothing. "Mano" shows that case matters.
        platform::cursor_Set(w, 7);
        render::azione_3(w, c.word);
        EXPECT_EQ(platform::cursor_Get(w), c.cursor);
    }
}

TEST_F(ButtonActionTest, SoundsOfExistingFilesAreAskedOfTheWavePlayer) {
    make_file("c/Corsi/suoni/ding.wav");
    for (const char* name : {"C:\\Corsi\\suoni\\ding.wav", "", "C:\\Corsi\\suoni\\manca.wav", "B:\\ding.wav"})
        render::azione_4(name);
    // Of the four names just the existing file is asked for; the empty name and the two without a
    // file are dropped silently.
    EXPECT_EQ(sounds, std::vector<std::string>{"C:\\Corsi\\suoni\\ding.wav"});
}

// A pop-up leaves two facts: where its box lies, and a picture of the page area it covered. The
// restore paints that picture back and removes its fact but keeps the box's.
class ButtonPopupTest : public ButtonActionsTest {
protected:
    static std::optional<pagedb::Term> box() { return pagedb::database_stato().first(Pattern::any("testo_da_updatare")); }
    static std::vector<pagedb::Term> saved() { return pagedb::database_stato().all(Pattern::any("pittura_per_testo")); }
    // One black pixel is enough, which keeps the check independent of the font. The border is
    // black too, so while a box is up the rectangle must lie inside it.
    static bool has_text_pixel(Window w, const Rct& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixel(w, x, y) == kBlack) return true;
        return false;
    }
};

TEST_F(ButtonPopupTest, ShowsTheBoxAndTheTextAndTheRestorePutsThePageBack) {
    const Window w = yellow_window();
    // The text has three parts split by semicolons: the words, the box rectangle, and three
    // numbers of which the last is the box colour, here 16777215 for white.
    render::azione_5(w, "Avanti;10 10 110 40;12 0 16777215");
    EXPECT_EQ(pixel(w, 10, 10), kBlack) << "border";
    EXPECT_EQ(pixel(w, 109, 39), kBlack);
    EXPECT_EQ(pixel(w, 12, 37), kWhite) << "box colour";
    EXPECT_TRUE(has_text_pixel(w, {30, 12, 90, 36}));
    ASSERT_TRUE(box());
    EXPECT_EQ(*box(), pagedb::Term::compound("testo_da_updatare", {shell::window_term(w), render::rct_term({10, 10, 110, 40})}));
    ASSERT_EQ(saved().size(), 1u);

    render::se_ce_testo(w);
    for (Pnt p : {Pnt{10, 10}, Pnt{109, 39}, Pnt{12, 37}}) EXPECT_EQ(pixel(w, p.x, p.y), kYellow);
    EXPECT_FALSE(has_text_pixel(w, {10, 10, 110, 40}));
    EXPECT_TRUE(saved().empty());
    EXPECT_TRUE(box()) << "the box record stays";
    // A saved picture still kept would paint its yellow over this red on the second restore.
    platform::win_Clear(w, kRed);
    render::se_ce_testo(w);
    EXPECT_EQ(pixel(w, 12, 37), kRed) << "the saved area is put back once";
}

TEST_F(ButtonPopupTest, ASecondPopupKeepsOnlyTheNewestSavedAreaAndDestroysTheOlder) {
    const Window w = yellow_window();
    render::azione_5(w, "Uno;10 10 110 40;12 0 16777215");
    // The handle is fetched before the second pop-up, which replaces the fact that holds it.
    const platform::Picture first = shell::picture_of(saved().at(0).args()[0]);
    render::azione_5(w, "Due;10 50 110 80;12 0 255");
    EXPECT_FALSE(platform::pict_Exists(first));
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(render::rct_of(box()->args()[1]), (Rct{10, 50, 110, 80}));
    EXPECT_EQ(pixel(w, 12, 77), kRed);
}

TEST_F(ButtonPopupTest, MalformedTextsShowAndRecordNothing) {
    // Each entry breaks one rule: a missing part, a rectangle with three or five numbers, a word
    // where a number belongs, or a last part that is too short. The whole text must be read before
    // drawing starts, since even the border corner at (10, 10) stays yellow.
    for (const char* popup_text : {"senza punti e virgola", "Testo;10 10 110 40", "Testo;10 10 110;12 0 0",
                                   "Testo;10 10 110 40 50;12 0 0", "Testo;a 10 110 40;12 0 0", "Testo;10 10 110 40;12 0",
                                   "Testo;10 10 110 40;12 nero 0", "Testo;10 10 110 40;dodici 0 0", ""}) {
        SCOPED_TRACE(popup_text);
        const Window w = yellow_window();
        render::azione_5(w, popup_text);
        EXPECT_FALSE(box());
        EXPECT_TRUE(saved().empty());
        EXPECT_EQ(pixel(w, 10, 10), kYellow);
    }
}

// Here 254.6 gives 255, so the colour is rounded, not cut down to 254.
TEST_F(ButtonPopupTest, ColoursAreReadAsRealNumbers) {
    const Window w = yellow_window();
    render::azione_5(w, "Reale;10 10 110 40;12 0 254.6");
    EXPECT_EQ(pixel(w, 12, 37), 255u);
}

}  // namespace
}  // namespace render_test
