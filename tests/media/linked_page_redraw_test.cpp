// The redraw of a linked page's image maps, panorama maps and absolute pictures in a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "media/linked_page_redraw.h"
#include "render/install.h"
#include "tests/render/picture_page_fixture.h"

namespace media_test {
namespace {

using platform::Window;

class LinkedPageRedrawTest : public render_test::PicturePageTest {
protected:
    // The base fixture is set up before the renderer is installed, and the mode is in place before
    // a test opens its window.
    void SetUp() override {
        PicturePageTest::SetUp();
        render::install();
        set_mode("voduru");
    }
    static std::size_t in_page(const char* kind) { return pagedb::database_pagina().count(kind); }
};

TEST_F(LinkedPageRedrawTest, TheLinkedPageMapsAndPicturesAreDrawnInTheWindow) {
    // The picture must be on disk before the redraw, because the linked page names it by path.
    save(halves(20, 20, render_test::kRed, render_test::kRed), "quadro.bmp");
    write_page("collegata.pag", {"sfondo([colore(16777214,0,0,200,150)],[])",
                                 R"(coordinate([coord(10,10,50,50,"#C:\\Corsi\\altra.pag","")]))",
                                 R"(coordinate_vr([coord_vr(60,10,90,40,"#C:\\Corsi\\vista.pag")]))",
                                 R"(immagini_assolute([immagine("C:\\Corsi\\quadro.bmp","semplice","1000 1 1",100,10,120,30)]))"});
    const Window w = page_window();
    media::esegui_link(w, "C:\\Corsi\\collegata.pag");
    // The picture covers 100, 10 to 120, 30, so this point lies at its centre.
    EXPECT_EQ(pixel(w, 110, 20), render_test::kRed);
    const auto entries = registry();
    // The entry carries the link and rectangle from the linked page, but its page is "pagina.pag",
    // the one the window was opened with.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "coordinate|#C:\\Corsi\\altra.pag||C:\\Corsi\\pagina.pag|10,10,50,50"),
              entries.end());
    EXPECT_EQ(in_page("coordinate_virtuali"), 1u);
}

TEST_F(LinkedPageRedrawTest, AnEmptyOrMissingPageDrawsNothing) {
    const Window w = page_window();
    // An empty name and a missing file must end the same way: no registry entry, no panorama map,
    // and grey at the very point where the other test finds red.
    for (const char* file : {"", "C:\\Corsi\\manca.pag"}) {
        SCOPED_TRACE(file);
        media::esegui_link(w, file);
        EXPECT_TRUE(registry().empty());
        EXPECT_EQ(in_page("coordinate_virtuali"), 0u);
        EXPECT_EQ(pixel(w, 110, 20), render_test::kGrey);
    }
}

}  // namespace
}  // namespace media_test
