// The advance bar: painted and registered for the author with its window's outline, its pressed
// look and toolbar window for the reader, the window made once per page display, and the cases
// that leave the bar out.
#include <gtest/gtest.h>

#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/advance_bar.h"
#include "render/loading_steps.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Avanzamento;
using pagedb::Pattern;

// One bar record serves both modes. Each test changes just the fields or flags its case turns on,
// paints, and reads back pixels, registry entries or the toolbar window fact.
class AdvanceBarTest : public PicturePageTest {
protected:
    // The two pictures differ in size on purpose: the red one is 40 x 20, exactly the bar's
    // rectangle, while the pressed look is 20 x 10 and fills it only when stretched. The names in
    // registry2 and registry3 get no file here.
    void SetUp() override {
        PicturePageTest::SetUp();
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(qt_rgb(kRed));
        bar.picture = save(red, "barra.bmp");
        bar.registry1 = save(halves(20, 10, kWhite, kBlue), "pbarra.bmp");
        bar.registry2 = "C:\\Corsi\\ubarra.bmp";
        bar.registry3 = "C:\\Corsi\\barra.pag";
        bar.rect = {150, 100, 190, 120};
        bar.numbers = "10 10 100 80";
    }

    // `first` becomes the flag that permits the toolbar window: "si" allows one, "no" means it was
    // already made.
    void reader(const char* first) {
        set_mode("zureduv");
        set_flag("se_non_ultimo", "primo");
        set_flag("purchè_first", first);
    }
    // The toolbar window the page database records, or the empty handle.
    static Window bar_window() {
        // The fact's first argument carries the window. An empty handle tests false, which is what
        // the EXPECT_FALSE checks below lean on.
        auto fact = pagedb::database_pagina().first(Pattern::any("finestra_toolbar"));
        return fact ? shell::window_of(fact->args()[0]) : Window{};
    }

    Avanzamento bar;
};

TEST_F(AdvanceBarTest, AuthorModePaintsRegistersTheWindowFirstAndOutlinesIt) {
    const Window w = page_window();
    // The outline is drawn with the window's own pen and brush. The hollow brush is why the inside
    // stays grey at (50, 50), and since right and bottom are exclusive the far corner of 10 10 100
    // 80 is (99, 79).
    platform::win_SetPen(w, {1, platform::ps_Solid, kBlack});
    platform::win_SetBrush(w, {platform::pat_Hollow, 0});
    ASSERT_TRUE(render::disegna_avanzamento(w, bar));

    EXPECT_EQ(pixel(w, 170, 110), kRed) << "the bar picture";
    EXPECT_EQ(pixel(w, 10, 10), kBlack) << "the window's outline";
    EXPECT_EQ(pixel(w, 99, 79), kBlack);
    EXPECT_EQ(pixel(w, 50, 50), kGrey);
    EXPECT_EQ(registry(), (std::vector<std::string>{
                              "finestra-toolbar|C:\\Corsi\\barra.bmp|C:\\Corsi\\barra.pag|10 10 100 80|10,10,100,80",
                              "toolbar|C:\\Corsi\\barra.bmp|||150,100,190,120"}));
    // Both registry entries carry the same six strings: the bar's rectangle as text, then the
    // pressed look and registry2.
    const std::vector<std::string> strings{"150", "100", "190", "120", bar.registry1, bar.registry2};
    EXPECT_EQ(registered_strings(), (std::vector<std::vector<std::string>>{strings, strings}));
}

TEST_F(AdvanceBarTest, AuthorModeRegistersNothingForABadRectangleOrAMissingPicture) {
    struct Case {
        const char* numbers;
        const char* picture;
        Colour bar_pixel;
    };
    // A false result does not mean an untouched window. With three numbers, or "80x" as the last
    // one, the red picture is already there when reading the text fails; only the missing picture
    // leaves the page grey.
    const Case cases[] = {
        {"10 10 100", "C:\\Corsi\\barra.bmp", kRed},  // painted before the text is read
        {"10 10 100 80x", "C:\\Corsi\\barra.bmp", kRed},
        {"10 10 100 80", "C:\\Corsi\\manca.bmp", kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        bar.numbers = c.numbers;
        bar.picture = c.picture;
        const Window w = page_window();
        EXPECT_FALSE(render::disegna_avanzamento(w, bar));
        EXPECT_EQ(pixel(w, 170, 110), c.bar_pixel);
        EXPECT_TRUE(registry().empty());
    }
}

TEST_F(AdvanceBarTest, ReaderModeOpensTheToolbarWindowOncePerPageDisplay) {
    reader("si");
    // The loader is given just a window, so the bar has to reach it as a term in the page
    // database.
    pagedb::database_pagina().add_front(pagedb::to_term(bar));
    // Building off-screen must not use up the flag. If it did, the real page window built next
    // would find "no" and get no toolbar window.
    const Window off_screen = platform::pict_Open({0, 0, 200, 150});  // the build before a transition
    render::carica_avanzamento(off_screen);
    platform::pict_Destroy(platform::pict_Close(off_screen));
    EXPECT_FALSE(bar_window()) << "no window on the off-screen build";
    EXPECT_EQ(flag("purchè_first"), "si");

    const Window w = page_window();
    render::carica_avanzamento(w);
    const Window first = bar_window();
    ASSERT_TRUE(platform::win_Exists(first));
    EXPECT_EQ(platform::win_GetText(first), "C:\\Corsi\\barra.pag");
    EXPECT_EQ(platform::win_GetParent(first), w);
    // Stretching doubles the 20-pixel picture: x 180 is 30 pixels in and shows column 15, in the
    // blue half, while x 160 shows column 5, in the white half.
    EXPECT_EQ(pixel(w, 180, 110), kBlue) << "the pressed look, stretched";
    EXPECT_EQ(pixel(w, 160, 110), kGrey) << "its white left out";

    for (int repaint = 0; repaint < 2; ++repaint) render::carica_avanzamento(w);
    EXPECT_EQ(bar_window(), first) << "a repaint keeps the page's toolbar window";

    // No flag is set by hand here, so the second window has to follow from this clearing and the
    // destroying alone.
    pagedb::cancella_tutto_bene();  // a page change forgets the window
    platform::win_Destroy(first);
    render::carica_avanzamento(w);
    EXPECT_TRUE(platform::win_Exists(bar_window()));
}

TEST_F(AdvanceBarTest, ReaderModeLeavesTheWindowOrTheWholeBarOut) {
    struct Case {
        const char* name;
        const char* first;     // purchè_first
        const char* sequence;  // se_non_ultimo
        const char* pressed;
        Colour bar_pixel;
    };
    // The result tells whether the toolbar window was made, not whether something was painted: the
    // first case paints the blue look and still gives false.
    const Case cases[] = {
        {"window already made for a numbered page", "no", "primo", "C:\\Corsi\\pbarra.bmp", kBlue},
        {"pressed look missing", "si", "primo", "C:\\Corsi\\manca.bmp", kGrey},
        {"not the reader's first page", "si", "ultimo", "C:\\Corsi\\pbarra.bmp", kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reader(c.first);
        // This has to follow reader(), which puts "primo" into the same flag.
        set_flag("se_non_ultimo", c.sequence);
        bar.registry1 = c.pressed;
        const Window w = page_window();
        EXPECT_FALSE(render::disegna_avanzamento(w, bar));
        EXPECT_EQ(pixel(w, 180, 110), c.bar_pixel);
        EXPECT_FALSE(bar_window());
    }
}

}  // namespace
}  // namespace render_test
