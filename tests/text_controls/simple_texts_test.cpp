// Simple texts drawn by the page's drawing pass: their pixels in each style, their registry
// records, sounds and repaints, the score placeholders and the external movements.
#include "text_controls/simple_texts.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <functional>

#include "pagedb/databases.h"
#include "platform/gui/clock.h"
#include "platform/gui/font.h"
#include "platform/gui/picture.h"
#include "render/registry.h"
#include "shell/media_calls.h"
#include "tests/render/picture_page_fixture.h"
#include "text_controls/install.h"
#include "text_controls/text_records.h"

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Colour;
using platform::Window;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kGrey;
using render_test::kRed;
using render_test::kWhite;
using render_test::kYellow;

using render_test::kBlack;
// The same rectangle is the place the texts are given and the default area of count(), so a
// default count sees just what was drawn inside 160 by 100 pixels.
constexpr platform::Rct kBox{20, 20, 180, 120};

// The font is stored as raw bytes in a string. Building it from the iterator range keeps the
// length, so a zero byte inside does not cut it short.
pagedb::Font bold_font(int points) {
    const platform::FontBytes bytes = platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, points);
    return pagedb::Font{std::string(bytes.begin(), bytes.end())};
}

// Fixture for one drawing pass at a time: text() makes a record, draw() runs the pass, and the
// results are read back from the window's pixels, the registry facts, the evita_update flag and
// the sounds caught by the media sink. In reader mode a finished pass leaves evita_update at "si",
// so the next draw() counts as a repaint until a test sets the flag back.
class SimpleTextsTest : public render_test::PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        text_controls::install();
        // The sink keeps the argument of sndPlaySoundA and drops other media calls, so a test can
        // compare the list exactly.
        shell::set_media_sink([this](const std::string& call, const std::string& argument) {
            if (call == "sndPlaySoundA") sounds.push_back(argument);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes; a
        // later media call would otherwise reach a destroyed object.
        shell::set_media_sink(nullptr);
        PicturePageTest::TearDown();
    }

    // A text "W" filling most of the box, in blue, grey shadow and white highlight.
    static pagedb::TestoSem text(const std::string& styling, const std::string& movement = "statico",
                                 const std::string& words = "W", Colour colour = kBlue) {
        // `styling` is a row of seven numbers: the first picks the style, the second the
        // alignment, the fifth and sixth the shadow and highlight colours, the last the angle in
        // degrees. Colours have red in the low byte, so 255 is red and 65280 is green.
        return {movement, "#C:\\Corsi\\pag2.pag", "0", words, {kBox.left, kBox.top, kBox.right, kBox.bottom}, styling,
                bold_font(60), int(colour)};
    }
    // Gives the texts the same page tag as the pass itself and returns the pass's result, which is
    // false when it stops at a text it cannot draw.
    bool draw(Window w, const std::vector<pagedb::TestoSem>& texts) {
        std::vector<pagedb::TestoSemP> tagged;
        for (const auto& t : texts) tagged.push_back({kTag, t});
        return text_controls::disegna_il_testo_semplice(w, kTag, tagged);
    }
    // How many pixels of the box show colour `c`.
    static int count(Window w, Colour c, const platform::Rct& r = kBox) {
        // A comparison adds 1 or 0. Just exact matches count, so pixels blended with the
        // background at the edge of a letter are left out.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += pixel(w, x, y) == c;
        return n;
    }
    static QImage picture_of(Window w) {
        const platform::Picture p = platform::pict_GetFromWin(w, platform::win_GetClientRect(w));
        // copy() detaches the pixels from the platform picture, which is destroyed on the next
        // line while the image lives on.
        QImage image = platform::pict_Image(p).copy();
        platform::pict_Destroy(p);
        return image;
    }
    // Writes out whole facts in registry order, so comparing two of these lists compares their
    // fields and their order as well as their number.
    std::vector<std::string> text_records() const {
        std::vector<std::string> out;
        for (const Term& f : pagedb::database_stato().all(Pattern::any("struttura_unica")))
            if (f.args()[1].as_string() == "testo semplice") out.push_back(pagedb::term_to_string(f));
        return out;
    }

    // Sound files asked for, in the order they were played.
    std::vector<std::string> sounds;
};

TEST_F(SimpleTextsTest, EachStyleDrawsItsLettersAndItsShadowsOrEdges) {
    set_mode("voduru");
    struct Case {
        int style;
        bool letters;  // the text colour shows
        bool shadow;   // the shadow colour (red here) shows
        bool edge;     // the highlight colour (green here) shows
    };
    const Case cases[] = {
        {0, true, false, false}, {1, true, true, true},   {2, true, true, true},  {3, true, true, true},
        {4, true, true, true},   {5, true, true, false},  {6, true, true, false}, {7, true, false, false},
        {8, true, true, true},   {9, true, true, true},   {10, true, true, true}, {11, true, true, true},
        {15, true, false, true},  // a block of the text colour, the letters in the highlight colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const Window w = page_window();
        // Style 5, for example, gives "5 0 6 6 255 65280 0". Styles 0 and 7 get the red and green
        // too, so the test also shows that they leave those colours unused.
        ASSERT_TRUE(draw(w, {text(std::to_string(c.style) + " 0 6 6 255 65280 0")}));
        // The count is compared with the flag in both directions: a colour marked true needs more
        // than 20 pixels, and one marked false may have 20 at most.
        EXPECT_EQ(count(w, kBlue) > 20, c.letters);
        EXPECT_EQ(count(w, kRed) > 20, c.shadow);
        EXPECT_EQ(count(w, kGreen) > 20, c.edge);
        EXPECT_EQ(pixel(w, 5, 5), kGrey);  // nothing outside the text
    }
}

TEST_F(SimpleTextsTest, AlignmentAndAngleMoveTheLetters) {
    set_mode("voduru");
    // Returns the smallest rectangle round the blue pixels. Its right and bottom are the last
    // inked column and row, not one past them as in kBox.
    const auto inked = [&](const std::string& styling) {
        const Window w = page_window();
        draw(w, {text(styling, "statico", "I")});
        int left = 1000, right = -1, top = 1000, bottom = -1;
        // The commas in the body keep the four updates under the one `if`; as separate statements
        // the last three would run for every pixel.
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                if (pixel(w, x, y) == kBlue) left = std::min(left, x), right = std::max(right, x),
                                             top = std::min(top, y), bottom = std::max(bottom, y);
        return platform::Rct{left, top, right, bottom};
    };
    // The second number moves the letter: 0 left, 16 centre, 32 right. The strict comparisons
    // below ask that the three places do not even touch.
    const platform::Rct left = inked("0 0 0 0 0 0 0"), centred = inked("0 16 0 0 0 0 0"), right = inked("0 32 0 0 0 0 0");
    EXPECT_LT(left.right, centred.left);
    EXPECT_LT(centred.right, right.left);
    // An "I" is taller than it is wide, so a quarter turn must swap which side is longer; a "W"
    // would not show this as clearly.
    const platform::Rct upright = inked("0 16 0 0 0 0 0"), turned = inked("0 16 0 0 0 0 90");
    EXPECT_GT(upright.height(), upright.width());
    EXPECT_GT(turned.width(), turned.height());
}

TEST_F(SimpleTextsTest, ARepaintShowsTheSamePixelsWithoutSoundOrNewRecords) {
    set_mode("zureduv");
    const Window w = page_window();
    // Both texts are turned, by 15 and -20 degrees, and just the first names a sound after the
    // semicolon, so one sound is expected from the pair.
    const std::vector<pagedb::TestoSem> texts{text("4 0 3 3 255 65280 15", "statico;Laser"),
                                              text("5 16 4 4 0 16777215 -20", "")};
    ASSERT_TRUE(draw(w, texts));
    const QImage first = picture_of(w);
    EXPECT_EQ(sounds, (std::vector<std::string>{"C:\\Corsi\\laser.wav"}));
    // This flag is what makes the second draw() below a repaint.
    EXPECT_EQ(flag("evita_update"), "si");
    const auto records = text_records();
    ASSERT_EQ(records.size(), 2u);

    // Without clearing, the first drawing would still be there and the pictures could match even
    // if the repaint drew nothing.
    platform::win_Clear(w, kGrey);
    ASSERT_TRUE(draw(w, texts));
    EXPECT_EQ(picture_of(w), first);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(text_records(), records);
}

// A text's movement is its entrance: the first drawing of the page in reader mode moves it (the
// movement's pauses pass), and a repaint draws it where it ended at once, in the same pixels.
TEST_F(SimpleTextsTest, AMovingTextMovesAtItsFirstDrawingOnly) {
    set_mode("zureduv");
    for (const auto& [movement, pauses_ms] : {std::pair{"sinistra-destra", 600}, {"lampeggia", 1400}}) {
        SCOPED_TRACE(movement);
        // The previous movement's pass left the flag at "si"; unless it is put back, the second
        // movement would start as a repaint and take no time.
        set_flag("evita_update", "no");
        const Window w = page_window();
        const auto drawn = [&] {
            platform::win_Clear(w, kWhite);
            const std::int64_t start = platform::clock_Now();
            EXPECT_TRUE(draw(w, {text("0 0 0 0 0 0 0", movement)}));
            // Values in braces are evaluated from left to right, so the time is read before the
            // picture is taken. The exact comparisons below rely on a clock that moves by the
            // movement's pauses and not by the work of drawing.
            return std::pair{platform::clock_Now() - start, picture_of(w)};
        };
        const auto [first_ms, first] = drawn();
        EXPECT_EQ(first_ms, pauses_ms);
        EXPECT_EQ(flag("evita_update"), "si");
        const auto [repaint_ms, repainted] = drawn();
        EXPECT_EQ(repaint_ms, 0);
        EXPECT_EQ(repainted, first);
    }
}

TEST_F(SimpleTextsTest, TheRegistryRecordCarriesTheTextWithItsColourInFull) {
    set_mode("voduru");
    const Window w = page_window();
    // The style string has hexadecimal numbers here, and the record must carry it exactly as
    // given.
    auto a = text("0x0000 0x0000 2 2 8421504 16777215 0", "spirale;Laser", "A", kWhite);
    auto b = text("0x0000 0x0000 2 2 8421504 16777215 0", "statico", "B", kRed);
    ASSERT_TRUE(draw(w, {a, b}));
    ASSERT_TRUE(draw(w, {a, b}));  // an author repaint registers them anew, not twice
    const auto records = text_records();
    ASSERT_EQ(records.size(), 2u);
    // The text registered last stands in front: B, drawn second, is record 0 and A is record 1.
    EXPECT_NE(records[0].find(R"("testo semplice","B","255","0x0000 0x0000 2 2 8421504 16777215 0",rct(20,20,180,120),["statico","#C:\\Corsi\\pag2.pag","0"])"),
              std::string::npos);
    EXPECT_NE(records[1].find(R"("A","16777215",)"), std::string::npos);
    EXPECT_NE(records[1].find(R"(["spirale;Laser",)"), std::string::npos);
    // An author pass does not end the first drawing, and it plays nothing although A names a
    // sound.
    EXPECT_EQ(flag("evita_update"), "no");
    EXPECT_TRUE(sounds.empty());
}

// An author repaint keeps the window's text records when they are already what the pass would
// make; whatever else stands in the registry or changed in the texts, the registry must end as
// when the window's records are forgotten and the texts registered anew.
TEST_F(SimpleTextsTest, AnAuthorRepaintLeavesTheRegistryAsRegisteringAnew) {
    set_mode("voduru");
    const Window w = page_window(), other = page_window();
    const auto t = [](const char* words, platform::Rct r = kBox) {
        auto made = text("0 0 2 2 8421504 16777215 0", "statico", words);
        made.rect = {r.left, r.top, r.right, r.bottom};
        return made;
    };
    const std::vector<pagedb::TestoSem> page{t("A"), t("B", {30, 30, 90, 60}), t("C")};
    // Works on a copy, so each case differs from `page` in one text and the first drawing always
    // starts from the unchanged list.
    const auto with = [&](int i, auto change) {
        auto texts = page;
        change(texts[std::size_t(i)]);
        return texts;
    };
    // Makes the registry hold exactly these facts in this order. An empty list clears what the
    // previous case left.
    const auto registered = [](const std::vector<Term>& facts) {
        pagedb::Database& state = pagedb::database_stato();
        state.remove_all("struttura_unica");
        for (const Term& f : facts) state.add_end(f);
    };
    const auto other_record = [&](Window on, const char* kind) {
        render::registra({on, kind, "X", "", "", {1, 2, 3, 4}, {}});
    };
    // `between` runs after the first drawing of `page` and before `texts` are drawn, to disturb
    // the registry the second drawing finds.
    struct Case {
        const char* name;
        std::vector<pagedb::TestoSem> texts;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"unchanged", page, [] {}},
        {"a text", with(1, [](auto& x) { x.text = "Z"; }), [] {}},
        {"a colour", with(1, [](auto& x) { x.color = int(kRed); }), [] {}},
        {"a style string", with(1, [](auto& x) { x.layout = "5 0 2 2 8421504 16777215 0"; }), [] {}},
        {"a rectangle", with(0, [](auto& x) { x.rect.right += 1; }), [] {}},
        {"a movement", with(2, [](auto& x) { x.movement = "spirale"; }), [] {}},
        {"a link", with(1, [](auto& x) { x.link = "#C:\\Corsi\\pag3.pag"; }), [] {}},
        {"a link colour", with(1, [](auto& x) { x.link_colour = "255"; }), [] {}},
        {"a font", with(1, [](auto& x) { x.font = bold_font(40); }), [] {}},
        {"two texts swapped", {page[1], page[0], page[2]}, [] {}},
        {"a text fewer", {page[0], page[1]}, [] {}},
        {"a text more", {page[0], page[1], page[2], t("D")}, [] {}},
        {"no texts", {}, [] {}},
        {"a pass that stops at a style string", with(1, [](auto& x) { x.layout = "0 0"; }), [] {}},
        {"a record of the window in front", page, [&] { other_record(w, "pulsanti"); }},
        {"a text record of another window in front", page, [&] { other_record(other, "testo semplice"); }},
        {"a text record of the window behind",
         page,
         [&] { pagedb::database_stato().add_end(render::entry_fact({w, "testo semplice", "A", "0", "", {}, {"", "", ""}})); }},
    };
    // Each case reaches the same point twice. After `page` is drawn and disturbed, the registry is
    // saved; then the window's records are forgotten and `texts` drawn, which gives the expected
    // registry. The saved registry is put back and `texts` drawn again without forgetting, and
    // both ways must end alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registered({});
        // A record of another window is there from the start, so a pass that touched more than its
        // own window's texts would show up.
        other_record(other, "pulsanti");
        ASSERT_TRUE(draw(w, page));
        c.between();
        // Saved before forget_texts_of(), which takes away the very records that the second way
        // has to find.
        const std::vector<Term> before = pagedb::database_stato().all(Pattern::any("struttura_unica"));
        text_controls::forget_texts_of(w);
        const bool anew = draw(w, c.texts);
        const auto expected = pagedb::database_stato().all(Pattern::any("struttura_unica"));
        registered(before);
        // Compared with the first result and not with true, because the case with the style string
        // "0 0" stops at its second text and returns false both times.
        EXPECT_EQ(draw(w, c.texts), anew);
        EXPECT_EQ(pagedb::database_stato().all(Pattern::any("struttura_unica")), expected);
    }
}

TEST_F(SimpleTextsTest, APassEndsAtATextItCannotDraw) {
    set_mode("zureduv");
    const Window w = page_window();
    auto good = text("0 0 0 0 0 0 0");
    // Six numbers instead of seven. The text before it is drawn and registered, the one after it
    // is not reached, and evita_update is not set, so the next drawing still counts as the first.
    auto bad = text("0 0 0 0 0 0");
    auto after = text("0 0 0 0 0 0 0", "statico", "Z");
    EXPECT_FALSE(draw(w, {good, bad, after}));
    EXPECT_EQ(text_records().size(), 1u);
    EXPECT_NE(flag("evita_update"), "si");
    // In a mode that is neither the reader's nor the author's even a good text makes the pass
    // return false.
    set_mode("marcatura panorama");
    EXPECT_FALSE(draw(w, {good}));
}

TEST_F(SimpleTextsTest, APictureFillsTheLettersAndAMissingOneLeavesThemInTheirColour) {
    set_mode("zureduv");
    QImage fill(40, 40, QImage::Format_RGB32);
    fill.fill(render_test::qt_rgb(kYellow));
    const std::string yellow = save(fill, "giallo.bmp");
    Window w = page_window();
    // A picture path in the movement field fills the letters with that picture: yellow shows and
    // not one blue pixel is left.
    ASSERT_TRUE(draw(w, {text("0 0 0 0 0 0 0", yellow)}));
    EXPECT_GT(count(w, kYellow), 50);
    EXPECT_EQ(count(w, kBlue), 0);
    set_flag("evita_update", "no");
    w = page_window();
    // A picture that is not found does not stop the pass; it returns true and the letters stay
    // blue.
    ASSERT_TRUE(draw(w, {text("0 0 0 0 0 0 0", "C:\\Corsi\\manca.bmp")}));
    EXPECT_GT(count(w, kBlue), 50);
}

TEST_F(SimpleTextsTest, AnExternalMovementEndsWithTheTextAndLeavesTheClipboardAlone) {
    set_mode("zureduv");
    // A movement with "@" in front is looked up by name in this list in the course folder.
    // "Dissolvenza" is in it and "Manca" is not, yet the pass must succeed with both.
    make_file("c/Corsi/lista_movimento_testo.lst", "movimento_testo_esterno(\"Dissolvenza\",2012,1,8)\r\n");
    // Known text is put there first, so that any use of the clipboard by the movement that is not
    // undone shows in the comparison below.
    QGuiApplication::clipboard()->setText("appunti dell'utente");
    const Window w = page_window();
    ASSERT_TRUE(draw(w, {text("5 0 4 4 255 0 0", "@Dissolvenza;Laser"), text("0 0 0 0 0 0 0", "@Manca", "x")}));
    EXPECT_GT(count(w, kBlue), 50);
    EXPECT_GT(count(w, kRed), 20);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "appunti dell'utente");
    EXPECT_EQ(sounds, (std::vector<std::string>{"C:\\Corsi\\laser.wav"}));
}

TEST_F(SimpleTextsTest, PlaceholdersShowTheScoreAtTheFirstDrawingAndAgainAtARepaint) {
    set_mode("zureduv");
    auto& state = pagedb::database_stato();
    shell::set_single(state, Term::compound("voto", {Term::string("risposta"), Term::real(7.5)}));
    // The average for "%" is the total over the count, 15.0 / 2 = 7.5, the same value as the mark
    // shown for "$".
    shell::set_single(state, Term::compound("accumulatore", {Term::string(""), Term::integer(2), Term::real(15.0)}));
    QImage fill(40, 40, QImage::Format_RGB32);
    fill.fill(render_test::qt_rgb(kYellow));
    const std::string picture = save(fill, "giallo.bmp");
    std::string movement;
    // The flag is set by hand on a fresh window, so a repaint is tried without a first drawing
    // before it. `movement` is captured by reference and follows the loop below.
    const auto shown = [&](const std::string& words, bool repaint) {
        const Window w = page_window();
        set_flag("evita_update", repaint ? "si" : "no");
        EXPECT_TRUE(draw(w, {text("0 0 0 0 0 0 0", movement, words)}));
        return picture_of(w);
    };
    // The picture to compare with: the value written as an ordinary text in author mode, after
    // which reader mode is put back for the next shown(). It is "statico" and blue even when
    // shown() names the yellow picture, so a placeholder must keep its own colour there.
    const auto written = [&](const std::string& words) {
        set_mode("voduru");
        const Window w = page_window();
        draw(w, {text("0 0 0 0 0 0 0", "statico", words)});
        set_mode("zureduv");
        return picture_of(w);
    };
    // A movement naming a picture path (with ':') shows the same value on a repaint too.
    for (const std::string& m : {std::string("spirale"), picture}) {
        movement = m;
        for (const auto& [placeholder, value] : {std::pair{"$", "7.5"}, {"\xB0", "risposta"}, {"%", "7.5"}}) {
            SCOPED_TRACE(m + " " + placeholder);
            EXPECT_EQ(shown(placeholder, false), written(value));
            EXPECT_EQ(shown(placeholder, true), written(value));
        }
    }
}

TEST_F(SimpleTextsTest, TheNoScoreNoteComesOncePerPageShownAndNeverFromARepaint) {
    set_mode("zureduv");
    // A count of zero leaves no average to show, and this is what brings the note.
    shell::set_single(pagedb::database_stato(),
                      Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    // The answer is queued before drawing, ready for the note when it opens.
    modals->push(platform::answer_button(0));
    const Window w = page_window();
    ASSERT_TRUE(draw(w, {text("0 0 0 0 0 0 0", "statico", "%"), text("0 0 0 0 0 0 0", "statico", "dopo")}));
    // The first pass set evita_update, so this one is a repaint and must not add a second note.
    ASSERT_TRUE(draw(w, {text("0 0 0 0 0 0 0", "statico", "%")}));
    platform::flush_events();  // the note comes once the page is drawn
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].text, "Non hai risposto alle domande oppure la tua valutazione \xE8 pari a zero");
    // With no accumulatore fact at all, unlike one with a zero count, "%" has nothing to read and
    // a first drawing fails. The flag is put back because the passes above left it at "si".
    pagedb::database_stato().remove_all("accumulatore");
    set_flag("evita_update", "no");
    EXPECT_FALSE(draw(w, {text("0 0 0 0 0 0 0", "statico", "%")}));
}

}  // namespace
