// Picture buttons answering the reader's mouse through the page window: the page file's buttons
// are drawn by the page rebuild, and mouse events go to the page window's handler.
#include "render/button_reader_clauses.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "render/install.h"
#include "shell/page_window.h"
#include "tests/render/button_actions_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using platform::Pnt;

constexpr const char* kLezione1 = "C:\\Corsi\\lezione_1.pag";
// One below white, so page and white picture pixels can be told apart. In reader mode background
// colours also stop at the first white, so a pure white entry would not be painted.
constexpr Colour kPage = 16777214;

// A button term at (150, 100, 179, 129) with the given picture, Up action and Move in look; its
// sounds are giu, su, dentro and fuori (.wav in C:\Corsi\suoni), its Move in pop-up text a yellow
// box at (10, 10, 110, 40), its cursors "mano" but on Move out "freccia".
std::string button(const std::string& picture, const std::string& up_action, const std::string& in_look,
                   const std::string& rect = "150,100,179,129") {
    // The raw string keeps the backslashes doubled, because the page file holds them escaped
    // inside its quoted strings.
    const std::string s = R"(C:\\Corsi\\suoni\\)";
    // After the rectangle and four zeros come four sets in the order Down, Up, Move in, Move out,
    // each made of look, action, cursor, sound and pop-up text.
    return "pulsante(\"" + picture + "\"," + rect + ",0,0,0,0,\"inset\",\"nessuna\",\"mano\",\"" + s +
           "giu.wav\",\"\",\"niente\",\"" + up_action + "\",\"mano\",\"" + s + "su.wav\",\"\",\"" + in_look +
           "\",\"nessuna\",\"mano\",\"" + s + "dentro.wav\",\"Avanti;10 10 110 40;10 0 65535\",\"niente\",\"nessuna\"," +
           "\"freccia\",\"" + s + "fuori.wav\",\"\")";
}

// The tests write page files, open a real page window on them and send it mouse events, so a
// button is reached the way the reader reaches it: page file, rebuild, window handler, then the
// actions of its set.
class ButtonReaderTest : public ButtonActionsTest {
protected:
    void SetUp() override {
        ButtonActionsTest::SetUp();
        render::install();
        for (const char* sound : {"giu", "su", "dentro", "fuori"})
            make_file(QString("c/Corsi/suoni/%1.wav").arg(sound));
        // Each state has its colour: blue for the first lesson's button, red for the second's,
        // green for the Move in look. The green picture is only 20 x 20, so it leaves part of the
        // 30 x 30 button uncovered.
        save_button(filled(30, 30, kBlue), "avanti1.bmp");
        save_button(filled(30, 30, kRed), "indietro1.bmp");
        save_button(filled(20, 20, kGreen), "avanti2.bmp");
        page_file("lezione_1.pag", button("avanti1.bmp", "<pag.successiva>", R"(C:\\pulsanti\\avanti2.bmp)"));
        page_file("lezione_2.pag", button("indietro1.bmp", "<pag.precedente>", R"(C:\\pulsanti\\avanti2.bmp)"));
    }

    void page_file(const std::string& name, const std::string& buttons) {
        // The background covers the whole 200 x 150 window, which gives every test the same known
        // colour around the button.
        write_page(name, {"sfondo([colore(16777214,0,0,200,150)],[])", "pulsanti([" + buttons + "])"});
    }

    // A page window of `page` in reader mode, its page built.
    Window reader_window(const char* page = kLezione1) {
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 150}, page, 0, {}, {1},
                                                   shell::win_finestra_principale_eh()));
        // The page is built while the waiting events run, so pixels are worth reading only after
        // this.
        platform::flush_events();
        return w;
    }

    // Sent events reach the handler at once, so a test can check the outcome on its next line
    // without flushing.
    static void move(Window w, Pnt p) { platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousemove, p, 0)); }
    static void click(Window w, Pnt p, int button = platform::mb_Left) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, p, button));
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, button));
    }
    static std::vector<std::string> sounds_named(std::vector<std::string> names) {
        for (std::string& n : names) n = "C:\\Corsi\\suoni\\" + n + ".wav";
        return names;
    }
    static std::string flag(const char* kind) { return PicturePageTest::flag(kind); }
};

TEST_F(ButtonReaderTest, PointerOverAButtonRunsItsMoveInSetAndLeavingItPutsThePageBack) {
    const Window w = reader_window();
    ASSERT_EQ(pixel(w, 160, 110), kBlue);

    // A button's corners are inclusive, unlike the platform's rectangles: 150 to 179 is 30 pixels,
    // matching the picture. The green look covers x 150 to 169, so (175, 125) stays blue.
    move(w, {179, 129});  // the bottom-right corner belongs to the button
    EXPECT_EQ(pixel(w, 160, 110), kGreen) << "Move in look";
    EXPECT_EQ(pixel(w, 175, 125), kBlue) << "the look keeps its natural size";
    EXPECT_EQ(platform::cursor_Get(w), 10816);
    EXPECT_EQ(pixel(w, 10, 10), kBlack) << "pop-up box";
    EXPECT_EQ(pixel(w, 12, 37), kYellow);
    EXPECT_EQ(flag("prima_volta_di_pulsante"), "falso");
    // A second move inside the same button must not run the Move in set again; the sound list
    // below would show it.
    move(w, {160, 110});

    // One pixel past the right edge, which is the nearest point that counts as leaving.
    move(w, {180, 110});
    EXPECT_EQ(pixel(w, 160, 110), kBlue) << "the area under the button painted back";
    EXPECT_EQ(pixel(w, 12, 37), kPage) << "pop-up text taken down";
    EXPECT_EQ(platform::cursor_Get(w), 1);
    EXPECT_EQ(sounds, sounds_named({"dentro", "fuori"})) << "one Move in and one Move out per crossing";
    EXPECT_EQ(flag("prima_volta_di_pulsante"), "vero");
}

TEST_F(ButtonReaderTest, PressAndReleaseRunTheirSetsAndTheReleaseGoesToTheNextPageAndBack) {
    // Actions are passed on to the real interpreter, otherwise the click would be recorded but the
    // page would not change.
    forward_actions = true;
    const Window w = reader_window();
    platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, {160, 110}, platform::mb_Left));
    EXPECT_EQ(pixel(w, 150, 115), kGrey) << "Down look: inset frame";
    EXPECT_EQ(platform::cursor_Get(w), 10816);
    EXPECT_EQ(platform::win_GetText(w), kLezione1);

    platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, {160, 110}, platform::mb_Left));
    // The Up set names "mano", yet the arrow is what remains.
    EXPECT_EQ(platform::cursor_Get(w), 1) << "the release sets the arrow whatever its own cursor";
    EXPECT_EQ(sounds, sounds_named({"giu", "su"}));
    EXPECT_EQ(actions, std::vector<std::string>{"<pag.successiva>"}) << "the Down action is nessuna";
    // After a page change the window's text holds the path in lower case, unlike the name it was
    // opened with.
    EXPECT_EQ(platform::win_GetText(w), "c:\\corsi\\lezione_2.pag");
    // The text changes during the click, but the new page's picture appears only once the waiting
    // events have run.
    platform::flush_events();
    EXPECT_EQ(pixel(w, 160, 110), kRed) << "the next page rebuilt with its own button";

    click(w, {160, 110});
    EXPECT_EQ(platform::win_GetText(w), "c:\\corsi\\lezione_1.pag");
    platform::flush_events();
    EXPECT_EQ(pixel(w, 160, 110), kBlue);
}

TEST_F(ButtonReaderTest, OnlyTheLeftButtonOfTheReaderClicksAButton) {
    forward_actions = true;
    const Window w = reader_window();
    click(w, {160, 110}, platform::mb_Right);
    // At x 149 the click falls one pixel left of the button.
    click(w, {149, 110});
    EXPECT_EQ(platform::win_GetText(w), kLezione1);
    EXPECT_TRUE(sounds.empty());

    set_mode("voduru");
    click(w, {160, 110});
    move(w, {160, 110});
    EXPECT_EQ(platform::win_GetText(w), kLezione1);
    EXPECT_TRUE(sounds.empty());
}

// The click changes the page while the pointer is still inside the old button. That entered state
// must not carry over: the first move afterwards gives no Move out sound, and the next enters the
// new button normally.
TEST_F(ButtonReaderTest, TheButtonsOfTheNextPageAnswerThePointerAfterAClickThatChangedThePage) {
    forward_actions = true;
    const Window w = reader_window();
    move(w, {160, 110});
    click(w, {160, 110});
    platform::flush_events();
    sounds.clear();
    move(w, {100, 100});
    move(w, {160, 110});
    EXPECT_EQ(sounds, sounds_named({"dentro"}));
    EXPECT_EQ(pixel(w, 160, 110), kGreen);
}

TEST_F(ButtonReaderTest, ALookThatFailsEndsTheSetAndTheButtonIsNotEntered) {
    // "sfocato" is no known look. The look comes first in the set, so its failure also holds back
    // the cursor, the sound and the pop-up text, and the flag stays "vero" as if the pointer had
    // not come in.
    page_file("lezione_1.pag", button("avanti1.bmp", "<pag.successiva>", "sfocato"));
    const Window w = reader_window();
    move(w, {160, 110});
    EXPECT_TRUE(sounds.empty());
    EXPECT_NE(platform::cursor_Get(w), 10816);
    EXPECT_EQ(pixel(w, 12, 37), kPage);
    EXPECT_EQ(flag("prima_volta_di_pulsante"), "vero");
}

TEST_F(ButtonReaderTest, AnIrregularButtonIsEnteredOnItsShapeAndLeftOnItsWhiteBackground) {
    QImage disc = filled(40, 40, kWhite);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&disc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The disc has its centre at (20, 20) and a radius of 15. With the button at (20, 20) on
        // the page it spans about 25 to 55, so (22, 22) falls on the picture's white pixel (2, 2)
        // and (40, 40) on its centre.
        p.drawEllipse(QPoint(20, 20), 15, 15);
    }
    save_button(disc, "disco.bmp");
    page_file("lezione_1.pag", button("disco.bmp", "<pulsante irregolare>", "niente", "20,20,60,60"));
    const Window w = reader_window();
    move(w, {22, 22});
    EXPECT_TRUE(sounds.empty()) << "white corner inside the rectangle";
    move(w, {40, 40});
    // Still inside the rectangle, but back on white, which counts as leaving; the next move
    // therefore enters a second time.
    move(w, {22, 22});
    move(w, {40, 40});
    EXPECT_EQ(sounds, sounds_named({"dentro", "fuori", "dentro"}));
}

// The sample course in reader mode: the forward button of the first lesson shows its highlighted
// twin under the pointer and walks to the second lesson, whose back button walks back.
class SampleCourseButtonsTest : public ButtonReaderTest {
protected:
    void SetUp() override {
        ButtonReaderTest::SetUp();
        for (const char* folder : {"clipart", "sfondi", "pulsanti"})
            copy_folder(QString(PELAGRIN_SOURCE_DIR "/program/") + folder, QString("c/Corsi/") + folder);
        copy_folder(PELAGRIN_SOURCE_DIR "/sample", "c/Corsi");
        forward_actions = true;
    }

    void copy_folder(const QString& from, const QString& to) {
        make_folder(to);
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            // QFile::copy refuses to overwrite, so a file of the same name is removed beforehand.
            // Subfolders are not entered.
            QFile::remove(host(to + "/" + name));
            ASSERT_TRUE(QFile::copy(from + "/" + name, host(to + "/" + name)));
        }
    }

    // A pixel of the picture that is not white and differs from the pixel at its place in `other`.
    Pnt telling_pixel(const char* relative, const char* other) {
        const QImage image(host(relative)), other_image(host(other));
        // White pixels are skipped because a look leaves white out, so such a pixel would never
        // show on the page. The search goes row by row and takes the first match; `other` has to
        // be at least as large as the picture.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255) && image.pixel(x, y) != other_image.pixel(x, y)) return {x, y};
        ADD_FAILURE() << relative << " has no telling pixel";
        return {};
    }
    Colour picture_pixel(const char* relative, Pnt p) {
        const QRgb rgb = QImage(host(relative)).pixel(p.x, p.y);
        return platform::vpi_ComposeRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    Window lesson_window() {
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, kLezione1, 0, {}, {1},
                                                   shell::win_finestra_principale_eh()));
        platform::flush_events();
        return w;
    }
};

TEST_F(SampleCourseButtonsTest, TheForwardAndBackButtonsWalkTheLessons) {
    const Window w = lesson_window();
    const char* twin = "c/Corsi/pulsanti/avanti2.bmp";
    const Pnt p = telling_pixel(twin, "c/Corsi/pulsanti/avanti1.bmp");
    const Pnt on_page{590 + p.x, 440 + p.y};  // the twin is painted at the button's corner
    // Guards the check after the move: if the page already had the twin's colour here, that check
    // would pass without the look being painted.
    ASSERT_NE(pixel(w, on_page.x, on_page.y), picture_pixel(twin, p));

    // A point 14 pixels in from the button's corner at (590, 440).
    move(w, {604, 454});
    EXPECT_EQ(pixel(w, on_page.x, on_page.y), picture_pixel(twin, p));
    EXPECT_EQ(platform::cursor_Get(w), 10816);
    EXPECT_EQ(pixel(w, 400, 420), kBlack) << "the pop-up text's box";

    click(w, {604, 454});
    EXPECT_EQ(platform::win_GetText(w), "c:\\corsi\\lezione_2.pag");
    platform::flush_events();
    move(w, {300, 300});
    // No move onto the back button comes first, so a click has to work on a button the pointer
    // never entered.
    click(w, {564, 454});
    EXPECT_EQ(platform::win_GetText(w), "c:\\corsi\\lezione_1.pag");
}

}  // namespace
}  // namespace render_test
