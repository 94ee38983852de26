// Table page controls: the tab panel, the tab records, the raised tab and the tab's page opened
// inside the table in reader mode.
#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"
#include "tests/render/render_fixture.h"
#include "text_controls/tables.h"

using namespace render_test;
using platform::Rct;
using text_controls::disegna_controllo_tabella;

namespace {

// The three channels are equal, so this value reads as the same grey whatever order the channels
// are packed in.
constexpr platform::Colour kLightGrey = 0xC0C0C0;

// Each row is "title;page file". The tests pass broken rows through here unchanged, since nothing
// is checked before the drawing call.
pagedb::Tabella table(Rct r, std::vector<std::string> rows) {
    return {{r.left, r.top, r.right, r.bottom}, std::move(rows)};
}

}  // namespace

class TablesTest : public RenderFixture {
protected:
    // The flag must be "vero", because with "falso" an author-mode drawing call returns false and
    // records no tabs. The mid-grey ground differs from the white, black and light grey that the
    // controls draw, so a pixel that was left alone can be told apart.
    void SetUp() override {
        RenderFixture::SetUp();
        shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
        // Starting from "si" lets the reader-mode test see the change to "no" once a page has
        // opened inside the table.
        shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));  // as reader mode starts
        w = page_window();
        platform::win_Clear(w, 0x808080);
    }
    // Tab numbers start at 1 and follow the row order, so select(2) names the second row.
    void select(int number) {
        shell::set_single(pagedb::database_stato(),
                          Term::compound("numero_per_tabella", {Term::integer(number)}));
    }
    // The tabs recorded, newest first: (title, rect, table left, table right, page file, number).
    struct Tab {
        std::string title;
        Rct rect;
        int left, right;
        std::string page;
        int number;
        bool operator==(const Tab&) const = default;
    };
    // Argument 0 of each fact is skipped, and arguments 1 to 6 fill the fields in order. As the
    // newest fact comes first, index 0 is the last tab drawn: with rows Uno and Due, tabs()[0] is
    // Due.
    std::vector<Tab> tabs() const {
        std::vector<Tab> out;
        for (const Term& f : facts(pagedb::database_pagina(), "coordinate_tabella")) {
            const auto& a = f.args();
            out.push_back({a[1].as_string(), render::rct_of(a[2]), int(a[3].as_integer()), int(a[4].as_integer()),
                           a[5].as_string(), int(a[6].as_integer())});
        }
        return out;
    }
    // With no finestra_tabella_pulsanti fact the result is a default Window, which tests false.
    // EXPECT_FALSE(child()) therefore checks that no page was opened.
    platform::Window child() const {
        auto f = pagedb::database_stato().first(Pattern::any("finestra_tabella_pulsanti"));
        return f ? shell::window_of(f->args()[0]) : platform::Window{};
    }
    platform::Colour pixel(int x, int y) const { return platform::win_GetPixel(w, {x, y}); }
    platform::Window w;
};

TEST_F(TablesTest, AuthorModeDrawsThePanelAndTabsAndRecordsThem) {
    ASSERT_TRUE(disegna_controllo_tabella(w, {table({20, 40, 300, 200}, {"Uno;uno.pag", "Due;due.pag;x"})}));
    const auto recorded = tabs();
    ASSERT_EQ(recorded.size(), 2u);
    const Tab& first = recorded[1];
    const Tab& second = recorded[0];
    EXPECT_EQ(first.title, "Uno");
    EXPECT_EQ(first.rect.left, 28) << "the first tab starts 8 pixels right of the panel";
    // With the panel's top at 40, the tab spans 24 to 39: it starts 16 pixels above the panel and
    // ends one pixel short of its edge. Its right side is checked relative to the next tab,
    // because no fixed width is expected for a title.
    EXPECT_EQ(first.rect.top, 24);
    EXPECT_EQ(first.rect.bottom, 39);
    EXPECT_EQ(second.rect.left, first.rect.right + 2) << "tabs stand 2 pixels apart";
    EXPECT_EQ(second.page, "due.pag;x") << "the page file is all after the first ';'";
    // Here 20 and 300 are the edges of the whole table, not of the tab. Each tab record carries
    // them beside its own rectangle.
    EXPECT_EQ((std::vector{first.number, second.number, first.left, first.right}), (std::vector{1, 2, 20, 300}));
    // Panel outline: white left and top with cut corners, black bottom and right.
    EXPECT_EQ(pixel(20, 100), kWhite);
    EXPECT_EQ(pixel(150, 40), kWhite);
    EXPECT_EQ(pixel(21, 41), 0x808080u) << "the corner is cut";
    // The outline lies on the rectangle's own right and bottom values, x = 300 and y = 200, not
    // one pixel inside them.
    EXPECT_EQ(pixel(150, 200), kBlack);
    EXPECT_EQ(pixel(300, 100), kBlack);
    // Tab edges: white left and top, black right.
    EXPECT_EQ(pixel(first.rect.left, 30), kWhite);
    EXPECT_EQ(pixel(first.rect.left + 3, first.rect.top), kWhite);
    EXPECT_EQ(pixel(first.rect.right, 30), kBlack);
    // The table is also registered as one struttura_unica fact: argument 1 holds the kind of
    // control, argument 5 its rectangle and argument 6 its list of rows.
    const auto entry = pagedb::database_stato().first(Pattern::any("struttura_unica"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->args()[1].as_string(), "tabelle");
    EXPECT_EQ(render::rct_of(entry->args()[5]), (Rct{20, 40, 300, 200}));
    EXPECT_EQ(entry->args()[6].items().size(), 2u);
    EXPECT_FALSE(child());
}

TEST_F(TablesTest, ReaderModeRaisesTheSelectedTabAndOpensItsPageInsideTheTable) {
    // The page file must exist before the drawing call, which returns false when the selected
    // tab's page is missing. Only due.pag is needed, as tab 1 is not opened.
    write_page("due.pag", {});
    set_mode("zureduv");
    select(2);
    ASSERT_TRUE(disegna_controllo_tabella(w, {table({20, 40, 300, 200}, {"Uno;uno.pag", "Due;due.pag"})}));
    const Tab second = tabs()[0];
    // The record keeps the resting rectangle, while the raised one reaches 4 pixels higher and 2
    // lower. From 24..39 it becomes 20..41, so the pixel tested at bottom - 1 = 40 lies on the
    // panel's top line, which is white where no tab is raised.
    const Rct raised{second.rect.left, second.rect.top - 4, second.rect.right, second.rect.bottom + 2};
    EXPECT_EQ(pixel(raised.left + 2, raised.bottom - 1), kLightGrey) << "the raised tab covers the panel's edge";
    EXPECT_EQ(pixel(second.rect.left + 3, second.rect.top - 4), kWhite);
    auto kept = pagedb::database_pagina().first(Pattern::any("rettangolo_testo_penultimo"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(render::rct_of(kept->args()[0]), raised);
    EXPECT_EQ(kept->args()[1].as_string(), "Due");
    const platform::Window page = child();
    ASSERT_TRUE(page);
    EXPECT_EQ(platform::win_GetParent(page), w);
    // The page's corner is (20 + 10, 40 + 15) = (30, 55). Its far corner is (300 - 10, 200 - 10) =
    // (290, 190), which gives the client size of 260 by 135 below.
    EXPECT_EQ(platform::win_MapPoints(page, w, {{0, 0}}).front(), (platform::Pnt{30, 55}));
    EXPECT_EQ(platform::win_GetClientRect(page), (Rct{0, 0, 260, 135})) << "(L + 10, T + 15, R - 10, B - 10)";
    EXPECT_EQ(platform::win_GetText(page), "due.pag");
    EXPECT_EQ(first_string(pagedb::database_stato(), "purchè_first"), "no");
    EXPECT_EQ(first_string(pagedb::database_stato(), "pagine_proibite"), "proibite");
}

// A failed call returns false but does not undo its earlier steps, so each case also states how
// many tab records and whether a raised-tab record remain.
TEST_F(TablesTest, FailuresKeepWhatWasDrawn) {
    struct Case {
        const char* name;
        const char* mode;
        bool first_time;
        std::vector<std::string> rows;
        bool result;
        std::size_t tabs;
        bool raised;
    };
    // The row without ';' stops the drawing: Uno is recorded and Tre is never reached, hence one
    // tab. With assente.pag the tab is raised before its page is opened, so the raised record
    // stays although the call fails. An empty list counts as success.
    const Case cases[] = {
        {"row without ';'", "voduru", true, {"Uno;uno.pag", "Due", "Tre;tre.pag"}, false, 1, false},
        {"not the first time", "voduru", false, {"Uno;uno.pag"}, false, 0, false},
        {"tab page missing", "zureduv", true, {"Uno;assente.pag"}, false, 1, true},
        {"no tab of the selected number", "zureduv", true, {"Uno;uno.pag"}, false, 1, false},
        {"empty row list", "voduru", true, {}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records left by the case before would spoil the counts: the second case expects no tabs,
        // and the first leaves one.
        pagedb::database_pagina().remove_all("coordinate_tabella");
        pagedb::database_pagina().remove_all("rettangolo_testo_penultimo");
        shell::set_single(pagedb::database_pagina(),
                          shell::str_fact("prima_volta_disegno_tabella", c.first_time ? "vero" : "falso"));
        set_mode(c.mode);
        // The case's table has one tab, so 5 matches nothing, while 1 matches in the other cases
        // that have a first tab.
        select(std::string(c.name) == "no tab of the selected number" ? 5 : 1);
        EXPECT_EQ(disegna_controllo_tabella(w, {table({20, 40, 300, 200}, c.rows)}), c.result);
        EXPECT_EQ(tabs().size(), c.tabs);
        EXPECT_EQ(pagedb::database_pagina().contains(Pattern::any("rettangolo_testo_penultimo")), c.raised);
        EXPECT_FALSE(child());
    }
}

// Each table looks the selected number up among its own tabs: a table without that tab raises
// nothing and opens no page, and each table's page opens inside that table.
TEST_F(TablesTest, EveryTableRaisesOnlyItsOwnTab) {
    write_page("c.pag", {});
    set_mode("zureduv");
    select(3);
    // The result is false because the second table has no tab 3, yet what the first table raised
    // and opened stays in place.
    EXPECT_FALSE(disegna_controllo_tabella(w, {table({10, 40, 190, 140}, {"A;a.pag", "B;b.pag", "C;c.pag"}),
                                               table({210, 40, 390, 140}, {"D;d.pag", "E;e.pag"})}));
    // The five records run newest first, E, D, C, B, A, so index 2 is C.
    const Tab c = tabs()[2];
    ASSERT_EQ(c.title, "C");
    EXPECT_EQ(pixel(c.rect.left + 2, c.rect.bottom + 1), kLightGrey) << "the first table raises its tab 3";
    const platform::Window page = child();
    ASSERT_TRUE(page) << "the first table shows its tab 3's page";
    EXPECT_EQ(platform::win_MapPoints(page, w, {{0, 0}}).front(), (platform::Pnt{20, 55}));
    // A table's page window is looked up by the table's left and right edges, the same pair that
    // its tab records hold.
    EXPECT_EQ(text_controls::finestra_della_tabella(w, 10, 190), page);
    EXPECT_FALSE(text_controls::finestra_della_tabella(w, 210, 390)) << "the last table has no tab 3, so no page opens inside it";
}

// A page rebuilt in reader mode draws its tables again without piling up their records.
TEST_F(TablesTest, ARebuildRecordsEachTabAndTableOnce) {
    write_page("uno.pag", {});
    set_mode("zureduv");
    select(1);
    const auto tables = std::vector{table({10, 40, 190, 140}, {"A;uno.pag", "B;b.pag"})};
    // Other controls register under struttura_unica too, trees among them, so the kind in argument
    // 1 has to be compared before counting.
    const auto entries = [] {
        std::size_t n = 0;
        for (const Term& f : facts(pagedb::database_stato(), "struttura_unica")) n += f.args()[1].as_string() == "tabelle";
        return n;
    };
    // Nothing is cleared between rounds. If records piled up, the second round would already show
    // 4 tabs and 2 table entries.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        SCOPED_TRACE(rebuild);
        EXPECT_TRUE(disegna_controllo_tabella(w, tables));
        EXPECT_EQ(tabs().size(), 2u);
        EXPECT_EQ(entries(), 1u);
    }
}
