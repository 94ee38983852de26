// The style string, the movement field, the step tables and the external movement list.
#include "text_controls/text_style.h"

#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "text_controls/movement_tables.h"
#include "tests/render/picture_page_fixture.h"

namespace {

using text_controls::Specifica;

TEST(TextStyle, ReadsTheSevenValuesOrRefusesTheString) {
    struct Case {
        const char* styling;
        bool valid;
        Specifica expected;
    };
    // The values stand in the order style, align, depth_x, depth_y, shadow, highlight, angle. Hex
    // is accepted, as 0x20 gives 32, and extra spaces do no harm. A colour is rounded, 255.5 to
    // 256 and 255.4 to 255, but a depth with a fraction or a minus sign refuses the whole string.
    // The angle may be negative. Six or eight values are refused as well.
    const Case cases[] = {
        {"0x0000 0x0000 2 2 8421504 16777215 0", true, {0, 0, 2, 2, 8421504, 16777215, 0}},
        {"3 16 2 2 255 0 -30", true, {3, 16, 2, 2, 255, 0, -30}},
        {"3 16 2 2 255.5 0 0", true, {3, 16, 2, 2, 256, 0, 0}},
        {"3 16 2 2 255.4 0  12 ", true, {3, 16, 2, 2, 255, 0, 12}},
        {"7 0x20 0 0 0 0 0", true, {7, 32, 0, 0, 0, 0, 0}},
        {"3 16 -2 2 255 0 0", false, {}},
        {"3 16 2.5 2 255 0 0", false, {}},
        {"3 16 2 2 255 0", false, {}},
        {"3 16 2 2 255 0 0 5", false, {}},
        {"3 16 2 2 rosso 0 0", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styling);
        const auto styling = text_controls::separa_align(c.styling);
        ASSERT_EQ(styling.has_value(), c.valid);
        // A refused string yields an empty optional, which must not be dereferenced by the checks
        // below.
        if (!c.valid) continue;
        EXPECT_EQ(styling->style, c.expected.style);
        EXPECT_EQ(styling->align, c.expected.align);
        EXPECT_EQ(styling->depth_x, c.expected.depth_x);
        EXPECT_EQ(styling->depth_y, c.expected.depth_y);
        EXPECT_EQ(styling->shadow, c.expected.shadow);
        EXPECT_EQ(styling->highlight, c.expected.highlight);
        EXPECT_EQ(styling->angle, c.expected.angle);
    }
    // With style and align both 0 the flags are 4096 alone. In the next line, style 7 and align 32
    // bring in 39 more.
    EXPECT_EQ(text_controls::separa_align("0x0000 0x0000 2 2 8421504 16777215 0")->flags(), 4096);
    EXPECT_EQ(text_controls::separa_align("7 32 0 0 0 0 0")->flags(), 4096 + 39);
}

TEST(TextStyle, TheMovementIsWhatStandsBeforeTheFirstSemicolon) {
    EXPECT_EQ(text_controls::pulisci_ancora_stringa("spirale;Laser"), "spirale");
    EXPECT_EQ(text_controls::pulisci_ancora_stringa("a;b;c"), "a");
    EXPECT_EQ(text_controls::pulisci_ancora_stringa("statico"), "statico");
}

TEST(MovementTables, GiveTheirValuesForTheStepsInRange) {
    // Steps count from 1, hence the step - 1 index. The values are whole pixels for a 640 by 480
    // area: 106, for example, is 640 / 6 with its fraction dropped.
    const std::pair<int, int> spiral[] = {{10, 240}, {80, 120}, {106, 80}, {160, 60}, {320, 48},
                                          {400, 60}, {426, 80}, {426, 120}, {426, 160}, {400, 240}};
    for (int step = 1; step <= 10; ++step) {
        const auto p = text_controls::numero_spirale(step, 640, 480);
        ASSERT_TRUE(p);
        EXPECT_EQ(std::make_pair(p->x, p->y), spiral[step - 1]) << step;
    }
    // The table ends at step 10; a step past it gives an empty result, not the last place again.
    EXPECT_FALSE(text_controls::numero_spirale(11, 640, 480));
    EXPECT_EQ(text_controls::numero_alto_basso(10, 5, 50), (platform::Rct{5, 190, 50, 210}));
    // The text rises from the bottom edge. Step 1 is a rectangle without height at 480, and step 2
    // spans 480 - 50 to 480 - 25. Left and right pass through unchanged.
    EXPECT_EQ(text_controls::numero_basso_alto(2, 5, 50, 480), (platform::Rct{5, 430, 50, 455}));
    EXPECT_EQ(text_controls::numero_basso_alto(1, 5, 50, 480), (platform::Rct{5, 480, 50, 480}));
    // The step is 15 pixels in both directions: from the right, 640 - 9 * 15 = 505 at step 10;
    // from the left, 10 * 15 = 150.
    EXPECT_EQ(text_controls::numero_destra_sinistra(1, 640, 7)->x, 640);
    EXPECT_EQ(text_controls::numero_destra_sinistra(10, 640, 7)->x, 505);
    EXPECT_EQ(text_controls::numero_sinistra_destra(1, 7)->x, 15);
    EXPECT_EQ(text_controls::numero_sinistra_destra(10, 7)->x, 150);
    EXPECT_EQ(*text_controls::numero_lampeggia(6), 16711935u);
    // Blinking has seven colours, so 0 and 8 are the nearest steps outside the range on either
    // side.
    EXPECT_FALSE(text_controls::numero_lampeggia(0));
    EXPECT_FALSE(text_controls::numero_lampeggia(8));
}

class ExternalMovementList : public render_test::PicturePageTest {
protected:
    void list(const QByteArray& lines) { make_file("c/Corsi/lista_movimento_testo.lst", lines); }
    // This counts the facts still held in the shared movement database, which should be 0 after a
    // lookup, whether it succeeded or not.
    static std::size_t loaded() { return pagedb::database_movimenti_testo().count("movimento_testo_esterno"); }
};

TEST_F(ExternalMovementList, TheFirstLineOfTheNameGivesTheParametersAndNothingStaysLoaded) {
    using M = text_controls::MovimentoEsterno;
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza;Laser"), (M{2000, 4, 1}));  // no file
    // The name stands on two lines with different numbers, so taking the last match would return
    // 1, 1, 1 and fail the checks below.
    list("movimento_testo_esterno(\"Push DS\",2007,20,4)\r\n"
         "movimento_testo_esterno(\"Dissolvenza\",2012,30,8)\r\n"
         "movimento_testo_esterno(\"Dissolvenza\",1,1,1)\r\n");
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza;Laser"), (M{2012, 30, 8}));
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza"), (M{2012, 30, 8}));
    EXPECT_EQ(text_controls::ricava_i_parametri("Manca"), (M{2000, 4, 1}));
    EXPECT_EQ(loaded(), 0u);
    // One unreadable line spoils the whole list: the good line before it is not used and the
    // default values come back. Tree files differ here, as they skip bad lines.
    list("movimento_testo_esterno(\"Dissolvenza\",2012,30,8)\r\nrotto(\r\n");
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza"), (M{2000, 4, 1}));
    EXPECT_EQ(loaded(), 0u);
}

TEST_F(ExternalMovementList, TheShippedListNamesEveryMovementOfTheTextDialog) {
    QFile shipped(PELAGRIN_SOURCE_DIR "/program/lista_movimento_testo.lst");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    list(shipped.readAll());
    // A name that isn't found gives the default effect 2000, so any other effect proves that the
    // name was matched. A shipped line for one of these names must therefore not use 2000 itself.
    for (const char* name : {"Lineare a D", "Strisce  -><-", "Strisce dopie A-B", "Slides diag. BD",
                             "Cerchio da sinistra", "Dissolvenza"})
        EXPECT_NE(text_controls::ricava_i_parametri(name).effect, 2000) << name;
}

}  // namespace
