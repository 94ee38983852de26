// Picture buttons: painted scaled with white left out, registered with the 24-string layout, a
// button whose picture is missing (kept in its place by the author's walk, stopping the reader's),
// the right-answer rectangle, and the rebuild step on the sample course.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "render/install.h"
#include "render/loading_steps.h"
#include "render/picture_buttons.h"
#include "render/registry.h"
#include "shell/page_loading.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using pagedb::Pulsante;

// Draws lists of picture buttons on a grey page and checks three results of each walk: the return
// value, the pixels, and the struttura_unica records that registry and registered_strings read
// back. The fixture's picture is half white and half red, so a grey pixel means transparent or
// unpainted and a red one means painted. Databases outlive a single case, so the table tests clear
// the records they count before each draw. The last test takes the same path from a real lesson
// page through the rebuild step.
class PictureButtonsTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        picture = save(halves(40, 20, kWhite, kRed), "puls.bmp");
    }

    // A button whose state strings name their state and part ("d-look" ... "o-text").
    static Pulsante button(const std::string& file, pagedb::Rct rect, const std::string& down_action = "d-action",
                           const std::string& up_action = "u-action") {
        // The order of the five fields is fixed: look, action, cursor, sound, text. The registered
        // list repeats it for each state.
        auto state = [](const std::string& s, const std::string& action) {
            return pagedb::ButtonState{s + "-look", action, s + "-cursor", s + "-sound", s + "-text"};
        };
        // The four numbers come first in the registered list, followed by down, up, i and o, which
        // gives 4 + 4 x 5 = 24 strings.
        return {file, rect, {1, 2, 3, 4}, state("d", down_action), state("u", up_action), state("i", "i-action"),
                state("o", "o-action")};
    }
    static bool draw(Window w, const std::vector<Pulsante>& buttons) {
        return render::disegna_i_pulsanti_1(w, buttons, platform::Hdc{w});
    }
    static std::string cerca_rct() {
        auto fact = pagedb::database_stato().first(Pattern::any("cerca_rct"));
        // A missing fact gives a text that no rectangle can produce, so a table case can ask for
        // the absence of a right answer.
        if (!fact) return "<none>";
        const platform::Rct r = render::rct_of(fact->args()[0]);
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }

    std::string picture;  // 40 x 20: white left half, red right half
};

TEST_F(PictureButtonsTest, ButtonsArePaintedScaledAndRegisteredWithTheirTwentyFourStrings) {
    const Window w = page_window();
    // The first button doubles the 40 x 20 picture, so its red half starts at x = 40: (10, 10)
    // comes from the white half and (60, 30) from source point (30, 15). The second keeps the
    // original size.
    ASSERT_TRUE(draw(w, {button(picture, {0, 0, 80, 40}), button(picture, {100, 50, 140, 70})}));

    EXPECT_EQ(pixel(w, 10, 10), kGrey) << "white pixels leave the page showing";
    EXPECT_EQ(pixel(w, 60, 30), kRed) << "the picture is stretched to 80 x 40";
    EXPECT_EQ(pixel(w, 79, 39), kRed);
    // The right and bottom edges are exclusive: (79, 39) is the last painted pixel and (80, 40) is
    // already page.
    EXPECT_EQ(pixel(w, 80, 40), kGrey);
    EXPECT_EQ(pixel(w, 130, 60), kRed);

    // The registry lists the newest record first, so the button drawn second stands at the top.
    EXPECT_EQ(registry(), (std::vector<std::string>{"pulsanti|C:\\Corsi\\puls.bmp||C:\\Corsi\\pagina.pag|100,50,140,70",
                                                    "pulsanti|C:\\Corsi\\puls.bmp||C:\\Corsi\\pagina.pag|0,0,80,40"}));
    const std::vector<std::string> expected{
        "1",        "2",        "3",         "4",                                                          //
        "d-look",   "d-action", "d-cursor",  "d-sound", "d-text", "u-look", "u-action", "u-cursor", "u-sound",
        "u-text",   "i-look",   "i-action",  "i-cursor", "i-sound", "i-text", "o-look", "o-action", "o-cursor",
        "o-sound",  "o-text"};
    EXPECT_EQ(registered_strings(), (std::vector<std::vector<std::string>>{expected, expected}));
}

// A missing picture stops the reader's walk; the author's marks the button's place, registers it
// under its stored name and goes on. An unreadable one is registered unpainted, and the author's
// walk marks its place as that of a missing one.
TEST_F(PictureButtonsTest, AMissingPictureKeepsItsPlaceForTheAuthorAndAnUnreadableOneIsRegisteredUnpainted) {
    struct Case {
        const char* mode;
        const char* second;
        bool walk;
        std::size_t registered;
        bool marked;                // black dots along the second button's top edge
        Colour third;               // a pixel of the third button's red half
        const char* registered_as;  // the second button's name in the registry, when checked
    };
    // A count of 1 shows a walk that stopped at the second button, and 3 one that reached the end.
    // The third button's pixel confirms it: grey when never reached, red when painted.
    const Case cases[] = {
        {"zureduv", "C:\\Corsi\\manca.bmp", false, 1, false, kGrey, nullptr},
        {"voduru", "C:\\Corsi\\manca.bmp", true, 3, true, kRed, "C:\\Corsi\\manca.bmp"},
        {"voduru", "rotto.bmp", true, 3, true, kRed, nullptr},
        {"zureduv", "rotto.bmp", true, 3, false, kRed, nullptr},
    };
    corrupt("rotto.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.second);
        set_mode(c.mode);
        // Records of the case before would otherwise be added to the count checked below.
        pagedb::database_stato().remove_all("struttura_unica");
        const Window w = page_window();
        EXPECT_EQ(draw(w, {button(picture, {0, 0, 40, 20}), button(c.second, {50, 0, 90, 20}),
                           button(picture, {100, 0, 140, 20})}),
                  c.walk);
        EXPECT_EQ(registry().size(), c.registered);
        if (c.registered_as) {
            // With three records the middle one is the second button whichever end the list starts
            // from.
            EXPECT_EQ(registry()[1], std::string("pulsanti|") + c.registered_as + "||C:\\Corsi\\pagina.pag|50,0,90,20")
                << "under its stored name";
        }
        EXPECT_EQ(pixel(w, 30, 10), kRed) << "the first button stays painted";
        bool marked = false;
        // The mark is dotted, so testing a single pixel could fall into a gap; the whole top edge
        // from x = 50 to 89 is searched. The fixture picture has no black that could be mistaken
        // for it.
        for (int x = 50; x < 90; ++x) marked = marked || pixel(w, x, 0) == kBlack;
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(pixel(w, 130, 10), c.third);
    }
}

TEST_F(PictureButtonsTest, ARightAnswerButtonRecordsItsRectangleAndIsPaintedWithoutThePageFlag) {
    struct Case {
        const char* name;
        const char* flag;  // pagine_proibite, or nullptr for none
        std::vector<Pulsante> buttons;
        bool walk;
        const char* right;  // cerca_rct
        std::size_t registered;
    };
    // The link to vero.pag is recognised in either action, in any case, with a folder before it,
    // behind "#" or "|", and with a number after it. A button without it is drawn only when
    // pagine_proibite is set; otherwise the walk fails with nothing registered.
    const Case cases[] = {
        {"down link in capitals", nullptr, {button(picture, {0, 0, 40, 20}, "#C:\\Corsi\\VERO.PAG")}, true,
         "0,0,40,20", 1},
        {"up link", nullptr, {button(picture, {0, 0, 40, 20}, "nessuna", "|vero.pag 10")}, true, "0,0,40,20", 1},
        {"the later of two wins", nullptr,
         {button(picture, {0, 0, 40, 20}, "vero.pag"), button(picture, {50, 0, 90, 20}, "vero.pag")}, true,
         "50,0,90,20", 2},
        {"no link and no flag", nullptr, {button(picture, {0, 0, 40, 20})}, false, "<none>", 0},
        {"no link, pages forbidden", "proibite", {button(picture, {0, 0, 40, 20})}, true, "<none>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagedb::database_stato().remove_all("struttura_unica");
        pagedb::database_stato().remove_all("cerca_rct");
        // Removing the flag first makes nullptr mean that the fact is absent, whatever the fixture
        // or the case before had set.
        pagedb::database_stato().remove_all("pagine_proibite");
        if (c.flag) set_flag("pagine_proibite", c.flag);
        const Window w = page_window();
        EXPECT_EQ(draw(w, c.buttons), c.walk);
        EXPECT_EQ(cerca_rct(), c.right);
        EXPECT_EQ(registry().size(), c.registered);
        // The point (30, 10) lies in the red half of the first button, so it shows paint exactly
        // when the walk succeeds.
        EXPECT_EQ(pixel(w, 30, 10), c.walk ? kRed : kGrey);
    }
}

TEST_F(PictureButtonsTest, TheRebuildStepDrawsTheSampleLessonsButtonsAndAlwaysSucceeds) {
    make_folder("c/Corsi/pulsanti");
    const QString from = PELAGRIN_SOURCE_DIR "/program/pulsanti";
    // The page refers to its button pictures by file, so they must be in the course folder before
    // the page is loaded.
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + "/" + name, host("c/Corsi/pulsanti/" + name)));
    ASSERT_TRUE(QFile::copy(PELAGRIN_SOURCE_DIR "/sample/lezione_1.pag", host("c/Corsi/lezione_1.pag")));
    render::install();
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\Corsi\\lezione_1.pag", 0,
                                               {}, {1}, {}));
    shell::carica_la_pagina(w, "C:\\Corsi\\lezione_1.pag");

    Pattern buttons{"struttura_unica", {{}, pagedb::Term::string("pulsanti")}};
    // A pattern has to have as many arguments as the record; the ones added here are empty and
    // match anything, leaving the kind "pulsanti" as the only condition.
    buttons.args.resize(8);
    std::vector<std::string> actions;
    for (const pagedb::Term& f : pagedb::database_stato().all(buttons))
        actions.push_back(f.args()[6].items().at(10).as_string());
    EXPECT_EQ(actions, (std::vector<std::string>{"#.\\indice.pag", "<pag.successiva>"}));
    // Comparing with a corner of the page avoids tying the test to the exact colours of the sample
    // picture.
    EXPECT_NE(pixel(w, 605, 455), pixel(w, 5, 5)) << "the forward button is painted";

    // With the pulsanti facts gone the step has nothing to draw, and it must still report success.
    pagedb::database_pagina().remove_all("pulsanti");
    EXPECT_TRUE(render::carica_i_pulsanti_1(w)) << "a page without buttons";
}

}  // namespace
}  // namespace render_test
