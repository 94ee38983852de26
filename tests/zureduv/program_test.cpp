// The reader's start, page windows, page build and page window keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>

#include "platform/gui/app.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/paths.h"
#include "shell/page_loading.h"
#include "shell/services.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/frame.h"
#include "zureduv/page_loading.h"
#include "zureduv/web_mode.h"

namespace zureduv_test {
namespace {

using ProgramTest = ZureduvFixture;

// Events the key leaves queued run before this returns, so a caller can check the outcome on the
// next line.
void send_char(Window w, int key) {
    platform::win_SendEvent(w, platform::ev_key(platform::e_char, key));
    platform::flush_events();
}

TEST_F(ProgramTest, TheFirstTickOpensTheIndexPageCentredInReaderModeOnce) {
    // The first number of colore is the background colour, with red in its low byte: 255 paints
    // pure red, which the last check of this test reads back. The other four are the page's
    // rectangle, 800 by 600 here.
    write_page("indice.pag", {"sfondo([colore(255,0,0,800,600)],[])"});
    // Starts from the other mode, so that the check for "zureduv" below proves the tick itself
    // switched to reader mode.
    set_mode("voduru");
    const Window frame = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 1000, 700}, "Pelagrin", 0, {}, {1}, {}));
    zureduv::carica_comline(frame);
    EXPECT_EQ(count(pagedb::database_pagina(), "timer_task"), 1u);
    // The first tick uses up the timer_task fact that carica_comline left. The second must find it
    // gone and do nothing, or a second finestra_prima would be counted.
    zureduv::continua_timer_task(frame);
    zureduv::continua_timer_task(frame);  // a late tick
    platform::flush_events();

    EXPECT_EQ(flag("voduru_zureduv"), "zureduv");
    EXPECT_EQ(count(pagedb::database_pagina(), "timer_task"), 0u);
    EXPECT_EQ(count(pagedb::database_finestre_prime(), "finestra_prima"), 1u);
    const auto main = zureduv::main_page_window();
    ASSERT_TRUE(main);
    keep(*main);
    EXPECT_EQ(title(*main), "C:\\Corsi\\indice.pag");
    // Centred in the 1000 by 700 frame: (1000 - 800) / 2 = 100 from the left and (700 - 600) / 2 =
    // 50 from the top, so the right and bottom edges fall at 900 and 650.
    EXPECT_EQ(platform::win_GetOuterRect(*main), (platform::Rct{100, 50, 900, 650}));
    EXPECT_EQ(pixel(*main, 400, 300), kRed) << "the first update builds the page";
}

// The course is named by PELAGRIN_HOME and the reader started from elsewhere (the README's
// command starts it from the checkout): the index's links, written relative to the course
// folder, resolve there, since the first page's folder becomes the current folder.
TEST_F(ProgramTest, TheFirstTickMakesTheCourseFolderCurrentSoTheIndexLinksResolve) {
    write_page("indice.pag", {"sfondo([colore(255,0,0,200,150)],[])"});
    page("lezione_1.pag", kBlue);
    // The file's content plays no part; it gives the folder C:\Altrove something to exist for, so
    // that it can be made current.
    make_file("c/Altrove/niente.txt");
    platform::set_current_folder("C:\\Altrove");
    const Window frame = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 1000, 700}, "Pelagrin", 0, {}, {1}, {}));
    zureduv::carica_comline(frame);
    zureduv::continua_timer_task(frame);
    platform::flush_events();
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi");
    const auto main = zureduv::main_page_window();
    ASSERT_TRUE(main);
    keep(*main);
    // The link is relative, and C:\Altrove holds no lezione_1.pag, so it can only open if the tick
    // has moved the current folder to C:\Corsi.
    EXPECT_TRUE(zureduv::azione_ipertestuale(*main, "#.\\lezione_1.pag"));
    platform::flush_events();
    EXPECT_EQ(pixel(*main, 10, 10), kBlue) << "the index's link opened its page";
    EXPECT_TRUE(notes().empty()) << "no note of a missing link";
}

// The red pixels of the status line's rectangle as the screen shows the frame's client area (the
// text's smoothed edges included).
std::vector<bool> status_line_on_screen(Window frame) {
    // Both queues are drained before grabbing, so the image includes any repaint still pending.
    QApplication::processEvents();
    platform::flush_events();
    const QImage shown = platform::win_rec(frame).canvas->grab().toImage();
    // One entry for each pixel, row by row: 15 rows of 300 make 4500, with pixel (x, y) at y * 300
    // + x. Two results can therefore be compared entry by entry.
    std::vector<bool> red;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb c = shown.pixel(x, y);
            // Smoothed edges of red text on black are darker reds. A pixel of (0x90, 0, 0) counts
            // and one of (0x60, 0, 0) does not, while white or grey fails on green and blue.
            red.push_back(qRed(c) >= 0x80 && qGreen(c) < 0x40 && qBlue(c) < 0x40);
        }
    return red;
}

// Without "config.vuz" the frame covers the screen, black, with the web-mode status line: on the
// screen behind the page windows, not only in the frame's backing image.
TEST_F(ProgramTest, TheFrameWithoutConfigVuzShowsBlackWithTheStatusLineOnTheScreen) {
    // Hands the service on to the real drawing function, so that the text truly reaches the frame.
    // It is set before the frame is created, to cover a status line written during creation.
    zureduv::reader_services().scrivi_informaz = [](Window w, const std::string& state, const platform::Rct& r) {
        zureduv::scrivi_informaz(w, state, r);
    };
    const Window frame =
        keep(platform::task_Create(zureduv::prepara_frame(), platform::Handler(zureduv::task_win_eh), 0, "Pelagrin"));
    platform::vpi_SetMultipleDocuments(true);
    const std::vector<bool> local = status_line_on_screen(frame);
    const platform::Rct screen = platform::vpi_GetScreenRect();
    EXPECT_EQ(platform::win_GetClientRect(frame), (platform::Rct{0, 0, screen.width(), screen.height()}));
    const QImage shown = platform::win_rec(frame).canvas->grab().toImage();
    EXPECT_EQ(shown.pixel(screen.width() - 5, screen.height() - 5), qRgb(0, 0, 0));
    // Just right of the 300 pixels that the status line's rectangle spans, so the black must begin
    // again here.
    EXPECT_EQ(shown.pixel(305, 5), qRgb(0, 0, 0));
    EXPECT_GT(std::count(local.begin(), local.end(), true), 20) << "\"Risorse locali\" in red";

    send_char(frame, F(1));
    const std::vector<bool> web = status_line_on_screen(frame);
    EXPECT_TRUE(zureduv::web_mode());
    EXPECT_GT(std::count(web.begin(), web.end(), true), 20);
    // Both texts are red, so the pixel counts alone could not tell them apart; the positions of
    // the red pixels must differ.
    EXPECT_NE(web, local) << "\"Navigazione WEB abilitata\" shows in its place";
}

TEST_F(ProgramTest, AMissingFirstPageAsksForOneAndCancelMakesNoWindow) {
    modals->push(platform::answer_cancel());
    // No page file has been written yet, so creation has to ask, and the queued cancel makes it
    // return no window.
    EXPECT_FALSE(shell::win_finestra_principale_Create({}, {0, 0, 200, 150}, "C:\\Corsi\\indice.pag", 1, "prima"));
    EXPECT_FALSE(zureduv::main_page_window());

    page("altra.pag", kGreen);
    platform::ModalAnswer chosen = platform::answer_text("C:\\Corsi\\altra.pag");
    modals->push(chosen);
    EXPECT_TRUE(shell::win_finestra_principale_Create({}, {0, 0, 200, 150}, "C:\\Corsi\\indice.pag", 1, "prima"));
    // The log keeps the cancelled dialog too, so entry 1 is the one from the second attempt.
    ASSERT_EQ(modals->log().size(), 2u);
    EXPECT_EQ(modals->log()[1].title, "Apri la pagina");
    EXPECT_EQ(modals->log()[1].initial, platform::program_folder()) << "no page shown: the course's folder";
    const auto main = zureduv::main_page_window();
    ASSERT_TRUE(main);
    keep(*main);
    EXPECT_EQ(title(*main), "C:\\Corsi\\altra.pag");
}

TEST_F(ProgramTest, TheImageMapZonesAreBuiltAfterButtonsTextsAndTheAdvanceBar) {
    // The file puts coordinate first on purpose: the zones coming last must be the build's own
    // order, not the order of the facts.
    write_page("mappe.pag", {"sfondo([colore(16777214,0,0,200,150)],[])", "coordinate([])", "pulsanti([])",
                             "testo_semplice([])"});
    std::vector<std::string> order;
    shell::Services& s = shell::services();
    s.carica_coordinate_mappe = [&](Window, const std::vector<pagedb::Coord>&) { return order.push_back("zone"), true; };
    s.carica_i_pulsanti_1 = [&](Window) { return order.push_back("pulsanti"), true; };
    s.disegna_il_testo_semplice = [&](Window, const std::string&, int, const std::vector<pagedb::TestoSemP>&) {
        return order.push_back("testi"), true;
    };
    // This step runs even though mappe.pag has no avanzamento fact, so the drawer is called for
    // pages without a bar as well.
    s.carica_avanzamento = [&](Window) { return order.push_back("avanzamento"), true; };
    const Window w = page_window();
    zureduv::carica_la_pagina(w, "C:\\Corsi\\mappe.pag");
    EXPECT_EQ(order, (std::vector<std::string>{"pulsanti", "testi", "avanzamento", "zone"}));
}

// A kind the page file reader of another page would leave behind (the advance bar) is gone
// before the next page is built: a page without a bar shows none.
TEST_F(ProgramTest, APageWithoutAnAdvanceBarGetsNoneFromThePageBefore) {
    write_page("barra.pag", {"sfondo([colore(16777214,0,0,200,150)],[])",
                             R"(avanzamento("a","b","c","d",1,2,3,4,"e"))"});
    page("senza.pag");
    page("prima.pag");
    const Window w = main_window("prima.pag");
    int bars = 0;
    // Set after prima.pag is shown, so only the two linked pages are counted. The comparison adds
    // 1 when the fact is present and 0 otherwise: barra.pag gives 1 and senza.pag must leave it
    // there.
    shell::services().carica_avanzamento = [&](Window) {
        bars += count(pagedb::database_pagina(), "avanzamento") > 0;
        return true;
    };
    for (const char* next : {"#C:\\Corsi\\barra.pag", "#C:\\Corsi\\senza.pag"}) {
        zureduv::azione_ipertestuale(w, next);
        platform::flush_events();
    }
    EXPECT_EQ(title(w), "C:\\Corsi\\senza.pag");
    EXPECT_EQ(bars, 1) << "only the page with the bar hands one to the drawer";
    EXPECT_EQ(count(pagedb::database_pagina(), "avanzamento"), 0u);
}

TEST_F(ProgramTest, ThePageSizeFallsBackAndWarnsWhenThePageIsLargerThanTheScreen) {
    // A missing page yields the default size without a dialog; the single log entry checked below
    // belongs to the oversized page.
    EXPECT_EQ(zureduv::prendi_larg("C:\\Corsi\\manca.pag"), (platform::Rct{0, 0, 640, 480}));
    write_page("enorme.pag", {"sfondo([colore(255,0,0,9000,7000)],[])"});
    modals->push(platform::answer_button(0));
    // The warning does not shrink the result: the page's full 9000 by 7000 comes back.
    EXPECT_EQ(zureduv::prendi_larg("C:\\Corsi\\enorme.pag"), (platform::Rct{0, 0, 9000, 7000}));
    ASSERT_EQ(modals->log().size(), 1u);
    // Only the first 30 characters are compared, which is why the expected text stops inside a
    // word.
    EXPECT_EQ(modals->log()[0].text.substr(0, 30), "Queste pagine richiedono uno s");
}

TEST_F(ProgramTest, PageWindowKeysSwitchWebModeOpenAPageAndAskBeforeLeaving) {
    page("pag1.pag", kGreen);
    page("pag2.pag", kBlue);
    const Window w = main_window("pag1.pag");
    std::vector<bool> http;
    zureduv::reader_services().http_library = [&](bool on) { http.push_back(on); };
    send_char(w, F(1));
    EXPECT_TRUE(zureduv::web_mode());
    send_char(w, F(1));
    EXPECT_FALSE(zureduv::web_mode());
    // One call for each switch, carrying the new state: on for the first F1, off for the second.
    EXPECT_EQ(http, (std::vector<bool>{true, false}));

    // The open dialog starts in the folder of the page shown, wherever the process stands.
    platform::set_current_folder("C:\\");
    // The answer is queued before the key, because the dialog opens and is answered while
    // send_char runs.
    modals->push(platform::answer_text("C:\\Corsi\\pag2.pag"));
    send_char(w, F(4));
    EXPECT_EQ(modals->log().back().initial, "C:\\Corsi\\");
    EXPECT_EQ(title(w), "C:\\Corsi\\pag2.pag");
    EXPECT_EQ(pixel(w, 10, 10), kBlue);

    // Buttons are numbered from 0, so 1 is the second one, and the window must survive the Esc.
    modals->push(platform::answer_button(1));  // "No"
    send_char(w, platform::k_Esc);
    EXPECT_TRUE(platform::win_Exists(w));
    EXPECT_EQ(modals->log().back().text, "Sei sicuro di voler uscire ?");
}

TEST_F(ProgramTest, APageWithATransitionIsPaintedWithItAndBuiltOnTheWindow) {
    write_page("effetto.pag", {"sfondo([colore(255,0,0,200,150)],[])", "animazione_sfondo(3,1,1)"});
    std::vector<int> effects;
    shell::services().efx_paint_picture = [&](Window w, platform::Picture p, const platform::Rct&, int effect, int, int) {
        effects.push_back(effect);
        platform::pict_Draw(w, p, platform::Pnt{0, 0});
    };
    const Window w = main_window("effetto.pag");
    // The 3 is the first argument of animazione_sfondo. The exact list also shows that opening the
    // page runs the effect once, not again on a later repaint.
    EXPECT_EQ(effects, std::vector<int>{3});
    EXPECT_EQ(pixel(w, 50, 50), kRed);
}

}  // namespace
}  // namespace zureduv_test
