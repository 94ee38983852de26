// The drop check of the drag-and-drop exercise and the kiosk window's fill.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/picture.h"
#include "reader/drop_check.h"
#include "reader/kiosk_fill.h"
#include "render/registry.h"
#include "pagedb/term_text.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"

namespace reader_test {

using pagedb::Pattern;
using pagedb::Term;
using platform::Window;
namespace {

using platform::Rct;

// Calls the reader's functions directly, with no mouse events: verifica settles one drop, while
// azione_riempi and win_kiok_eh fill the kiosk window. The drop tests compare the azione_drop
// records, the mouse and first-drag facts, the picture's existence and the window's update
// rectangle before and after a call. That rectangle says something only if the window was
// validated beforehand, so SetUp and the second test do so. The kiosk tests read single pixels,
// using tiles whose red corner shows where each one starts.
class DropCheckTest : public render_test::PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 300, 200}, "p", 0, {}, {1}, {}));
        zone("mela.bmp", kItem);
        // A second record at another place shows that a drop changes only the record of the
        // picture dropped.
        zone("pera.bmp", {10, 100, 50, 140});
        shell::set_single(pagedb::database_pagina(), shell::str_fact("mouse", "premuto"));
        // This fact tells the two outcomes apart: a miss leaves it in place and a hit removes it.
        pagedb::database_pagina().add_front(shell::str_fact("prima_volta_di_drag", "vero"));
        platform::win_Validate(w);
    }
    // The arguments are window, place, file, "giusto", target and state. Records are added at the
    // end, so zones() lists them in the order they were made.
    void zone(const char* file, Rct at) {
        pagedb::database_pagina().add_end(Term::compound(
            "azione_drop", {shell::window_term(w), render::rct_term(at), Term::string(file), Term::string("giusto"),
                            render::rct_term(kTarget), Term::string("non selezionato")}));
    }
    bool drop(platform::Pnt at) {
        // Each drop needs a new picture, because verifica destroys the one it is given; the member
        // keeps the handle so that a test can ask afterwards whether it still exists.
        picture = platform::pict_FromImage(QImage(40, 40, QImage::Format_RGB32));
        return reader::verifica(w, "mela.bmp", kItem, picture, at, {}, kTarget);
    }
    static std::string first_text(const pagedb::Database& db, const char* kind) {
        auto fact = db.first(Pattern::any(kind));
        return fact ? pagedb::term_to_string(*fact) : "<none>";
    }
    std::vector<std::string> zones() const {
        std::vector<std::string> out;
        // Only place, file and state are kept, the parts in which a drop that hits differs from
        // one that misses.
        for (const Term& f : pagedb::database_pagina().all(Pattern::any("azione_drop")))
            out.push_back(pagedb::term_to_string(Term::list({f.args()[1], f.args()[2], f.args()[5]})));
        return out;
    }
    static constexpr Rct kItem{10, 10, 50, 50};
    static constexpr Rct kTarget{200, 100, 240, 140};
    Window w;
    platform::Picture picture;
};

TEST_F(DropCheckTest, ADropOutsideTheTargetPutsThePictureBack) {
    // x = 241 is one past the target's right edge of 240, while y = 120 lies within 100 to 140.
    // The result is still true: a miss is a drop that was dealt with.
    EXPECT_TRUE(drop({241, 120}));
    EXPECT_EQ(zones(), (std::vector<std::string>{R"([rct(10,10,50,50),"mela.bmp","non selezionato"])",
                                                 R"([rct(10,100,50,140),"pera.bmp","non selezionato"])"}));
    EXPECT_EQ(first_text(pagedb::database_pagina(), "mouse"), "mouse(\"non premuto\")");
    EXPECT_TRUE(pagedb::database_pagina().contains(Pattern::any("prima_volta_di_drag")));
    EXPECT_FALSE(platform::pict_Exists(picture));
    EXPECT_EQ(platform::win_GetUpdateRect(w), (Rct{0, 0, 300, 200})) << "the picture is drawn again where it was";
}

TEST_F(DropCheckTest, ADropOnTheTargetPlacesThePictureForGood) {
    EXPECT_TRUE(drop({240, 140})) << "the right and bottom edges count as inside";
    // The record now holds the target's rectangle as its place, so a repaint finds the picture
    // there; the other record is untouched.
    EXPECT_EQ(zones(), (std::vector<std::string>{R"([rct(200,100,240,140),"mela.bmp","selezionato"])",
                                                 R"([rct(10,100,50,140),"pera.bmp","non selezionato"])"}));
    // The place the picture came from survives only here, as the first argument, since its
    // azione_drop record has been overwritten with the target.
    EXPECT_EQ(first_text(pagedb::database_stato(), "selezionato_si"),
              R"(selezionato_si(rct(10,10,50,50),"mela.bmp","giusto",rct(200,100,240,140)))");
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("prima_volta_di_drag")));
    EXPECT_EQ(first_text(pagedb::database_pagina(), "mouse"), "mouse(\"non premuto\")");
    EXPECT_FALSE(platform::pict_Exists(picture));
    EXPECT_EQ(platform::win_GetUpdateRect(w), (Rct{0, 0, 300, 200}));
    // The drop above left the whole window to be repainted; without this the check for an empty
    // update rectangle below would fail.
    platform::win_Validate(w);
    // The state is "selezionato" by now, so no record matches. The call then changes no record and
    // asks for no repaint, yet it still destroys the picture.
    EXPECT_FALSE(drop({220, 120})) << "a picture placed already has no unplaced record";
    EXPECT_EQ(zones().size(), 2u);
    EXPECT_TRUE(platform::win_GetUpdateRect(w).empty());
    EXPECT_FALSE(platform::pict_Exists(picture));
}

class KioskFillTest : public render_test::PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 100, 50}, "kiok", 0, {}, {1}, {}));
        // Grey is none of the colours checked later, so a matching pixel must come from a fill.
        platform::win_Clear(w, render_test::kGrey);
    }
    void picture(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixel(0, 0, qRgb(255, 0, 0));  // each tile's corner is red
        ASSERT_TRUE(image.save(host("c/Corsi/" + name), "BMP"));
    }
    Window w;
};

TEST_F(KioskFillTest, FillsByColourNameOrTilesThePicture) {
    // The pixel (99, 49) is the last one of the 100 by 50 window, so the colour has to reach the
    // far corner.
    EXPECT_TRUE(reader::azione_riempi(w, "verde", ""));
    EXPECT_EQ(platform::win_GetPixel(w, {99, 49}), render_test::kGreen);
    picture("tessera.bmp", 30, 20);
    EXPECT_TRUE(reader::azione_riempi(w, "", "tessera.bmp"));
    // Tiles of 30 by 20 start at x = 0, 30, 60, 90 and y = 0, 20, 40; the last column is cut at
    // 100 and the last row at 50, but their corners are still drawn.
    for (int x : {0, 30, 60, 90})
        for (int y : {0, 20, 40}) EXPECT_EQ(platform::win_GetPixel(w, {x, y}), render_test::kRed) << x << "," << y;
    // One pixel right of and below the tile corner at (30, 20) the picture is black, which rules
    // out a plain red fill.
    EXPECT_EQ(platform::win_GetPixel(w, {31, 21}), render_test::kBlack);
    struct Refused {
        const char* colour;
        const char* file;
    };
    // A picture of no width would never advance the tiling.
    QByteArray empty_bmp("BM");
    empty_bmp += QByteArray::fromHex("3600000000000000360000002800000000000000000000000100180000000000000000000000000000000000000000000000");
    make_file("c/Corsi/vuota.bmp", empty_bmp);
    // Exactly one of colour and picture must be given, and it must be usable: refused are an
    // unknown colour name, both at once, a file that does not exist, neither, and the picture
    // without width.
    for (const Refused& r : {Refused{"viola", ""}, Refused{"verde", "tessera.bmp"}, Refused{"", "manca.bmp"},
                             Refused{"", ""}, Refused{"", "vuota.bmp"}}) {
        SCOPED_TRACE(std::string(r.colour) + "/" + r.file);
        EXPECT_FALSE(reader::azione_riempi(w, r.colour, r.file));
    }
    // The repaint of the kiosk window: the scheme, else black.
    EXPECT_TRUE(reader::win_kiok_eh(w, platform::ev_update({0, 0, 100, 50})));
    EXPECT_EQ(platform::win_GetPixel(w, {50, 25}), render_test::kBlack);
    // The colour name is the second argument of schema; the empty first one leaves the fill to the
    // colour.
    pagedb::database_pagina().add_front(Term::compound("schema", {Term::string(""), Term::string("blu")}));
    EXPECT_TRUE(reader::win_kiok_eh(w, platform::ev_update({0, 0, 100, 50})));
    EXPECT_EQ(platform::win_GetPixel(w, {50, 25}), render_test::kBlue);
}

}  // namespace
}  // namespace reader_test
