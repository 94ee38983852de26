// The placed-image walk: display modes in the window's pixels, registry entries, the end flags,
// the elements that stop the walk or are left out, and the child windows of a rebuilt page.
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "render/absolute_images.h"
#include "render/figure_movement.h"
#include "render/picture_record.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::ImmagineP;
using pagedb::Pattern;

class AbsoluteImagesTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        photo = save(halves(20, 10, kWhite, kRed), "foto.bmp");
    }

    static ImmagineP image(const std::string& file, const std::string& mode, pagedb::Rct rect = {10, 10, 50, 30},
                           const std::string& effect = "1000 1 1") {
        return {kTag, {file, mode, effect, rect}};
    }
    static bool walk(Window w, const std::vector<ImmagineP>& images) {
        return render::disegna_le_immagini_assolute(w, kTag, 1, images);
    }
    static std::size_t count(const pagedb::Database& db, const char* kind) { return db.count(kind); }
    static std::vector<int> picture_numbers() {
        std::vector<int> out;
        for (const auto& f : pagedb::database_pagina().all(Pattern::any("pittura")))
            out.push_back(int(f.args()[1].as_integer()));
        return out;
    }
    // True when a pixel of the rectangle is not white (the banner preview's caption on white).
    static bool marked(Window w, platform::Rct r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixel(w, x, y) != kWhite) return true;
        return false;
    }

    std::string photo;  // 20 x 10: white left half, red right half
};

TEST_F(AbsoluteImagesTest, EachDisplayModePaintsAndRegistersInAuthorMode) {
    // The picture goes into (10, 10, 50, 30): scaled twice, or tiled at its own size.
    struct Case {
        const char* mode;
        Colour at_15_15, at_25_15, at_45_25;
        bool caption;
    };
    const Case cases[] = {
        {"semplice", kWhite, kWhite, kRed, false},
        {"stira", kWhite, kWhite, kRed, false},
        {"sprite", kGrey, kGrey, kRed, false},
        {"spirale", kGrey, kGrey, kRed, false},
        {"D-S", kGrey, kGrey, kRed, false},
        {"B-A", kGrey, kGrey, kRed, false},
        {"riempi rettangolo", kWhite, kRed, kRed, false},
        {"alto_basso", kWhite, kWhite, kRed, true},  // with a red caption over the picture
        {"sinistra_destra", kWhite, kWhite, kRed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // An entry of another shape before, whose room the image's entry may take.
        render::registra(render::Entry{{}, "testo", std::string(100, 's'), "b", "c", {1, 2, 3, 4}, {"x", "y"},
                                       pagedb::Term::binary("f")});
        pagedb::database_stato().remove_all("struttura_unica");
        const Window w = page_window();
        EXPECT_TRUE(walk(w, {image(photo, c.mode)}));
        if (!c.caption) {
            EXPECT_EQ(pixel(w, 15, 15), c.at_15_15);
            EXPECT_EQ(pixel(w, 25, 15), c.at_25_15);
        }
        if (c.caption) {
            EXPECT_EQ(pixel(w, 15, 28), kWhite);
        }
        EXPECT_EQ(pixel(w, 45, 25), c.at_45_25);
        if (c.at_15_15 == kWhite) {
            EXPECT_EQ(marked(w, {10, 10, 20, 30}), c.caption);
        }
        EXPECT_EQ(pixel(w, 55, 25), kGrey);
        EXPECT_EQ(registry(), std::vector<std::string>{"immagini semplici|" + photo + "|" + c.mode +
                                                       "|1000 1 1|10,10,50,30"});
        // The whole fact, window, empty string list and empty font included, as an entry makes it.
        EXPECT_EQ(pagedb::database_stato().first(Pattern::any("struttura_unica")),
                  render::entry_fact({w, "immagini semplici", photo, c.mode, "1000 1 1", {10, 10, 50, 30}, {}}));
    }
}

TEST_F(AbsoluteImagesTest, ACompleteWalkSetsTheFlagsOfItsMode) {
    struct Case {
        const char* mode;
        bool empty;
        const char* avoid_before;  // evita_update_bmp before the walk
        bool result;
        const char* first;  // prima_volta_per_immagini after it
        const char* avoid;  // evita_update_bmp after it
    };
    const Case cases[] = {
        {"voduru", true, "si", true, "falso", "no"},
        {"zureduv", true, "no", true, "falso", "si"},
        {"voduru", false, "si", true, "falso", "no"},
        {"zureduv", false, "no", true, "falso", "si"},
        {"marcatura sottofinestra", true, "no", false, "vero", "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.empty ? " empty" : ""));
        set_mode(c.mode);
        set_flag("prima_volta_per_immagini", "vero");
        set_flag("evita_update_bmp", c.avoid_before);
        const std::vector<ImmagineP> images = c.empty ? std::vector<ImmagineP>{} : std::vector{image(photo, "stira")};
        EXPECT_EQ(walk(page_window(), images), c.result);
        EXPECT_EQ(flag("prima_volta_per_immagini"), c.first);
        EXPECT_EQ(flag("evita_update_bmp"), c.avoid);
    }
}

// In author mode a picture that cannot be shown keeps its place: marked with a dotted black frame
// and registered, under its stored name when its file is missing (the name its record holds).
TEST_F(AbsoluteImagesTest, AMissingOrUnreadablePictureKeepsItsPlaceAndAnUnknownElementStopsTheWalk) {
    const std::string other = save(halves(20, 10, kBlue, kBlue), "altra.bmp");
    const std::string broken = corrupt("rotta.bmp");
    // A WordPerfect graphic claiming 520 x 55551 pixels and holding none.
    make_file("c/Corsi/alta.wpg", QByteArray::fromHex("ff5750431000000001160100000000000b160802ffd8ffea0600"));
    const pagedb::Rct second{60, 10, 100, 30};
    struct Case {
        const char* name;
        ImmagineP middle;
        bool result;
        std::vector<std::string> registered;  // the middle element's entry, when it has one
        Colour last;  // the element after it
    };
    const Case cases[] = {
        {"missing picture", image("C:\\Altrove\\nessuna.bmp", "semplice"), true,
         {"immagini semplici|C:\\Altrove\\nessuna.bmp|semplice|1000 1 1|10,10,50,30"}, kBlue},
        {"unreadable picture", image(broken, "sprite"), true,
         {"immagini semplici|" + broken + "|sprite|1000 1 1|10,10,50,30"}, kBlue},
        {"picture of pixels never read", image("C:\\Corsi\\alta.wpg", "stira"), true,
         {"immagini semplici|C:\\Corsi\\alta.wpg|stira|1000 1 1|10,10,50,30"}, kBlue},
        {"missing banner picture", image("C:\\Altrove\\nessuna.bmp", "alto_basso"), true,
         {"immagini semplici|C:\\Altrove\\nessuna.bmp|alto_basso|1000 1 1|10,10,50,30"}, kBlue},
        {"unknown mode", image(photo, "boh"), false, {}, kGrey},
        {"another page's tag", {"C:\\Corsi\\altra.pag", {photo, "semplice", "", {10, 10, 50, 30}}}, false, {}, kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagedb::database_stato().remove_all("struttura_unica");
        set_flag("prima_volta_per_immagini", "vero");
        const Window w = page_window();
        EXPECT_EQ(walk(w, {image(photo, "semplice", {110, 10, 150, 30}), c.middle, image(other, "semplice", second)}),
                  c.result);
        const std::vector<std::string> entries = registry();
        EXPECT_EQ(entries.size(), c.result ? 3u : 1u);
        if (entries.size() == 3) {
            EXPECT_EQ(std::vector<std::string>{entries[1]}, c.registered);
        }
        bool framed = false;
        for (int x = 10; x < 50; ++x) framed = framed || pixel(w, x, 10) == kBlack;
        EXPECT_EQ(framed, c.result);
        EXPECT_EQ(pixel(w, 80, 20), c.last);
        EXPECT_EQ(flag("prima_volta_per_immagini"), c.result ? "falso" : "vero");
    }
}

TEST(SubWindowKind, ScrollsOnlyTheSidesLongerThanThePlace) {
    struct Case {
        pagedb::Rct place;
        const char* kind;
    };
    // A picture of 300 x 200; a side that fits exactly needs no scrolling.
    const Case cases[] = {
        {{0, 0, 400, 300}, "niente"},      {{0, 0, 400, 100}, "verticale"}, {{0, 0, 200, 300}, "orizzontale"},
        {{0, 0, 200, 100}, "due"},         {{0, 0, 300, 100}, "verticale"}, {{0, 0, 400, 200}, "niente"},
        {{0, 0, 300, 200}, "niente"},      {{0, 0, 200, 200}, "orizzontale"},
    };
    for (const Case& c : cases) {
        const platform::Rct place{c.place.left, c.place.top, c.place.right, c.place.bottom};
        EXPECT_EQ(render::tipo_finestra(300, 200, place), c.kind) << place.right << "x" << place.bottom;
    }
}

TEST_F(AbsoluteImagesTest, AuthorModeMakesSubWindowsOnceAndKeepsRegisteringAfterThem) {
    const std::string big = save(halves(60, 40, kBlue, kBlue), "grande.bmp");
    for (const char* first : {"vero", "falso"}) {
        SCOPED_TRACE(first);
        pagedb::database_stato().remove_all("struttura_unica");
        pagedb::database_pagina().remove_all("finestra_figlia_img");
        set_flag("prima_volta_per_immagini", first);
        set_flag("pagine_proibite", "non proibite");
        const Window w = page_window();
        EXPECT_TRUE(walk(w, {image(photo, "semplice"), image(big, "finestra", {60, 10, 100, 30}),
                             image(photo, "semplice", {110, 10, 150, 30})}));
        EXPECT_EQ(registry().size(), 3u);
        EXPECT_EQ(pixel(w, 145, 25), kRed);  // the image after the sub-window is painted
        EXPECT_EQ(count(pagedb::database_pagina(), "finestra_figlia_img"), std::string(first) == "vero" ? 1u : 0u);
        EXPECT_EQ(flag("pagine_proibite"), "proibite");
    }
}

TEST_F(AbsoluteImagesTest, AReaderRebuildKeepsOneChildWindowPerImageAndLeavesTheClipboard) {
    const std::string big = save(halves(60, 40, kBlue, kBlue), "grande.bmp");
    set_mode("zureduv");
    set_flag("evita_update_bmp", "si");
    platform::cb_PutString("testo dell'autore");
    const Window w = page_window();
    const std::vector<ImmagineP> images{image(photo, "semplice"), image(big, "finestra", {60, 10, 100, 30}),
                                        image(big, "alto_basso", {110, 10, 150, 30}),
                                        image(photo, "riempi rettangolo", {10, 40, 50, 60})};
    for (int rebuild = 0; rebuild < 3; ++rebuild) EXPECT_TRUE(walk(w, images));

    EXPECT_EQ(count(pagedb::database_pagina(), "finestra_figlia_img"), 1u);
    EXPECT_EQ(count(pagedb::database_stato(), "finestra_scorrimento"), 1u);
    EXPECT_EQ(picture_numbers(), (std::vector<int>{3, 2}));  // one record per image, by running number
    EXPECT_EQ(flag("alto_basso_destra_sinistra"), "alto_basso");
    EXPECT_EQ(flag("pagine_proibite"), "proibite");
    EXPECT_EQ(platform::cb_GetString(), "testo dell'autore");
    // The earlier windows are gone: only the newest of each is a child of the page.
    for (const char* kind : {"finestra_figlia_img", "finestra_scorrimento"}) {
        const pagedb::Database& db = std::string(kind) == "finestra_figlia_img" ? pagedb::database_pagina()
                                                                                 : pagedb::database_stato();
        const Window child = shell::window_of(db.first(Pattern::any(kind))->args()[0]);
        EXPECT_TRUE(platform::win_Exists(child)) << kind;
    }
}

TEST_F(AbsoluteImagesTest, AReaderRebuildOfTwoBannersKeepsOneWindowEachSteppingOnceATick) {
    const std::string tall = save(halves(40, 60, kBlue, kBlue), "alta.bmp");
    const std::string wide = save(halves(80, 20, kRed, kRed), "larga.bmp");
    set_mode("zureduv");
    set_flag("evita_update_bmp", "si");
    const Window w = page_window();
    const std::vector<ImmagineP> images{image(tall, "alto_basso", {10, 10, 50, 30}),
                                        image(wide, "sinistra_destra", {60, 10, 100, 30})};
    for (int rebuild = 0; rebuild < 3; ++rebuild) EXPECT_TRUE(walk(w, images));

    // Both banners are recorded, so each rebuild closes the earlier window of each.
    EXPECT_EQ(count(pagedb::database_stato(), "finestra_scorrimento"), 2u);
    for (const auto& fact : pagedb::database_stato().all(Pattern::any("finestra_scorrimento")))
        EXPECT_TRUE(platform::win_Exists(shell::window_of(fact.args()[0])));
    // One window per banner: a tick steps each picture by one pixel, not once per leftover window.
    platform::clock_Advance(50);
    EXPECT_EQ(render::pittura_named(tall)->view, (platform::Rct{0, 0, 40, 21}));
    EXPECT_EQ(render::pittura_named(wide)->view, (platform::Rct{0, 0, 41, 20}));
}

TEST_F(AbsoluteImagesTest, AnOffScreenBuildOpensNoChildWindows) {
    const std::string big = save(halves(60, 40, kBlue, kBlue), "grande.bmp");
    set_mode("zureduv");
    set_flag("evita_update_bmp", "si");
    const Window off_screen = platform::pict_Open({0, 0, 200, 150});
    platform::win_SetText(off_screen, kTag);
    EXPECT_TRUE(render::disegna_le_immagini_assolute(
        off_screen, kTag, 1, {image(big, "finestra", {60, 10, 100, 30}), image(big, "sinistra_destra")}));
    EXPECT_EQ(count(pagedb::database_pagina(), "finestra_figlia_img"), 0u);
    EXPECT_EQ(count(pagedb::database_pagina(), "pittura"), 0u);
    EXPECT_EQ(registry().size(), 2u);
    platform::pict_Destroy(platform::pict_Close(off_screen));
}

TEST_F(AbsoluteImagesTest, AReaderFirstPaintMovesFiguresAndReadsTheEffectText) {
    set_mode("zureduv");
    set_flag("evita_update_bmp", "no");
    // The paths come from the text movements' tables; here every step of every path is at (100, 100).
    const render::FigureStep paths = render::figure_step();
    render::figure_step() = [](const std::string&, int step, const platform::Rct&, const platform::Rct& t) {
        return step >= 1 && step <= 10 ? std::optional(platform::Rct{100, 100, 100 + t.width(), 100 + t.height()})
                                       : std::nullopt;
    };
    const Window w = page_window();
    std::int64_t start = platform::clock_Now();
    EXPECT_TRUE(walk(w, {image(photo, "spirale")}));
    EXPECT_EQ(platform::clock_Now() - start, 300);  // ten steps of 30 ms
    EXPECT_EQ(pixel(w, 45, 25), kRed);
    EXPECT_EQ(pixel(w, 100, 100), kGrey);  // every step is put back
    EXPECT_EQ(flag("evita_update_bmp"), "si");
    start = platform::clock_Now();
    EXPECT_TRUE(walk(w, {image(photo, "spirale"), image(photo, "semplice", {60, 10, 100, 30}, "12 5")}));
    EXPECT_EQ(platform::clock_Now() - start, 0);  // later paints are plain and read no effect text

    set_flag("evita_update_bmp", "no");
    EXPECT_FALSE(walk(w, {image(photo, "semplice", {60, 10, 100, 30}, "12 5")}));
    render::figure_step() = paths;
}

TEST_F(AbsoluteImagesTest, APanoramaShowsItsCentreInReaderModeAndAWindowInAuthorMode) {
    QImage wide(2000, 1000, QImage::Format_RGB32);
    wide.fill(qt_rgb(kBlue));
    const std::string bmp = save(wide, "PANO.BMP");
    const std::string png = save(wide.scaled(20, 10), "pano.png");
    const Window w = page_window(640, 480);

    set_mode("zureduv");
    EXPECT_TRUE(walk(w, {image(bmp, "panorama")}));
    auto view = pagedb::database_pagina().first(Pattern::any("immagine_panorama"));
    ASSERT_TRUE(view);
    EXPECT_EQ(render::rct_of(view->args()[1]), (platform::Rct{680, 270, 1320, 730}));
    EXPECT_EQ(pixel(w, 320, 459), kBlue);
    EXPECT_EQ(pixel(w, 320, 460), kGrey);  // the strip at the bottom is left
    EXPECT_TRUE(registry().empty());
    EXPECT_FALSE(walk(w, {image(png, "panorama")}));  // a reader panorama must be a .bmp

    set_mode("voduru");
    set_flag("prima_volta_per_immagini", "vero");
    EXPECT_TRUE(walk(w, {image(bmp, "panorama")}));
    EXPECT_EQ(count(pagedb::database_pagina(), "finestra_figlia_img"), 1u);
    EXPECT_EQ(registry().size(), 1u);
}

}  // namespace
}  // namespace render_test
