// A reader page with a picture in every display mode, a banner, a drawing and a moving text:
// drawn, and drawn the same when the page is visited again.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"

#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

using platform::Colour;
using render_test::kBlack;
using render_test::kGrey;

// Shows one page holding many kinds of object, samples single pixels to prove each was drawn, then
// leaves by a link, returns and compares complete snapshots. A snapshot is the page window's
// pixels followed by those of each picture window, found through facts in the page and state
// databases. Both visits must collect them in the same order, since the final comparison goes by
// position.
class PageObjectsTest : public ZureduvFixture {
protected:
    // The colours of every pixel of the window and of its picture windows.
    static std::vector<Colour> pixels(Window w) {
        std::vector<Colour> out;
        const platform::Rct r = platform::win_GetClientRect(w);
        // Row by row from (0,0), so equal vectors mean the same colour at the same place; a window
        // with a different number of pixels gives a vector of another length and compares unequal.
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) out.push_back(pixel(w, x, y));
        return out;
    }
    static std::vector<Window> picture_windows() {
        std::vector<Window> out;
        // Page facts come first, then state facts; this fixed order lets the snapshots of two
        // visits be matched one to one.
        for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestra_figlia_img")))
            out.push_back(shell::window_of(f.args()[0]));
        for (const Term& f : pagedb::database_stato().all(Pattern::any("finestra_scorrimento")))
            out.push_back(shell::window_of(f.args()[0]));
        return out;
    }
    static std::string text_line() {
        const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, 14);
        // The font bytes are copied by iterator range, which keeps zero bytes that a plain C
        // string would end at.
        const pagedb::TestoSem t{"sinistra-destra", "", "0", "Ciao", {60, 80, 190, 110}, "0x0000 0x0000 2 2 8421504 16777215 0",
                                 pagedb::Font{std::string(font.begin(), font.end())}, int(kBlue)};
        // The term is wrapped as a list of one, the form in which the page file holds its moving
        // texts.
        std::string out = "testo_semplice([";
        pagedb::write_term(out, pagedb::to_term(t));
        return out + "])";
    }
};

TEST_F(PageObjectsTest, EveryDisplayModeABannerADrawingAndAMovingTextShowTheSameOnASecondVisit) {
    save(halves(20, 20, kRed, kGreen), "quadro.bmp");
    save(halves(40, 30, kBlue, kYellow), "esatta.bmp");    // exactly as large as its place
    save(halves(60, 40, kBlue, kRed), "grande.bmp");       // larger than its place: scroll bars
    save(halves(30, 60, kGreen, kBlue), "striscia.bmp");   // a banner
    QImage sprite(20, 20, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    // A red square over columns and rows 5 to 14. Placed at (75,5) it covers x 80 to 89 and y 10
    // to 19, so (85,15) is red while (76,6) falls on the white border.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) sprite.setPixel(x, y, qRgb(255, 0, 0));
    save(sprite, "sprite.bmp");
    const auto image = [](const char* file, const char* mode, int l, int t, int r, int b) {
        // Backslashes are doubled twice, once for C++ and once for the quoted string in the page
        // text, which therefore reads C:\\Corsi\\.
        return std::string("immagine(\"C:\\\\Corsi\\\\") + file + "\",\"" + mode + "\",\"1000 1 1\"," + std::to_string(l) + "," +
               std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) + ")";
    };
    // The last picture is a plain one placed after those that get windows of their own, so its
    // pixel shows that drawing went on past them.
    write_page("galleria.pag",
               {"sfondo([colore(8421504,0,0,200,150)],[])",
                "immagini_assolute([" + image("quadro.bmp", "semplice", 5, 5, 25, 25) + "," +
                    image("quadro.bmp", "stira", 30, 5, 70, 25) + "," + image("sprite.bmp", "sprite", 75, 5, 95, 25) +
                    "," + image("quadro.bmp", "riempi rettangolo", 100, 5, 150, 25) + "," +
                    image("esatta.bmp", "finestra", 5, 40, 45, 70) + "," + image("grande.bmp", "finestra", 50, 40, 90, 70) +
                    "," + image("striscia.bmp", "alto_basso", 100, 40, 130, 70) + "," +
                    image("quadro.bmp", "semplice", 160, 40, 180, 60) + "])",
                R"(disegni([oggetto_g("cerchio","solido",1,255,65280,10,80,50,120)]))", text_line()});
    page("altra.pag", kBlack);
    set_flag("evita_update_bmp", "no");  // as the frame's creation leaves it
    const Window w = main_window("galleria.pag");

    EXPECT_EQ(pixel(w, 10, 10), kRed);     // semplice
    // The 20 pixel wide picture fills x 30 to 70, so its halves meet at 50 and 65 is green.
    // Unstretched it would end at 50 and leave the ground there.
    EXPECT_EQ(pixel(w, 65, 10), kGreen);   // stira: the right half stretched
    EXPECT_EQ(pixel(w, 76, 6), kGrey);     // sprite: white is transparent
    EXPECT_EQ(pixel(w, 85, 15), kRed);
    EXPECT_EQ(pixel(w, 122, 10), kRed);    // riempi rettangolo: the third tile's left half
    EXPECT_EQ(pixel(w, 165, 50), kRed) << "the pictures after the exactly fitting one are drawn";
    // The circle's rectangle runs from (10,80) to (50,120), so (30,100) is its centre, well away
    // from the outline.
    EXPECT_EQ(pixel(w, 30, 100), kGreen);  // the drawing's fill
    ASSERT_EQ(picture_windows().size(), 3u) << "two picture windows and a banner";
    // Entry 0 is the page window; the picture windows follow from entry 1.
    std::vector<std::vector<Colour>> first{pixels(w)};
    for (Window child : picture_windows()) first.push_back(pixels(child));
    const auto shows = [](const std::vector<Colour>& p, Colour c) { return std::find(p.begin(), p.end(), c) != p.end(); };
    // Yellow occurs only in esatta.bmp, so finding it identifies that picture's window. The search
    // skips entry 0 because yellow on the page itself would not prove a separate window.
    EXPECT_TRUE(std::any_of(first.begin() + 1, first.end(), [&](const auto& p) { return shows(p, kYellow); }))
        << "the exactly fitting picture has its window";

    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\altra.pag"));
    EXPECT_EQ(pixel(w, 10, 10), kBlack);
    // The list is read from the recorded facts, so this checks that both kinds were removed with
    // the page; leftovers would add entries to the second snapshot.
    EXPECT_TRUE(picture_windows().empty());
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\galleria.pag"));
    // Pending events are handled first, so the snapshot does not catch the page before they have
    // taken effect.
    platform::flush_events();
    std::vector<std::vector<Colour>> second{pixels(w)};
    for (Window child : picture_windows()) second.push_back(pixels(child));
    // Vector equality also covers the number of windows and their order, so one missing, extra or
    // swapped with a differing one fails here.
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace zureduv_test
