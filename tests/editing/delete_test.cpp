// Delete of the selected object, kind by kind: the page file afterwards is the file before
// without exactly that object, and Ctrl+Z gives back the exact earlier file.
#include <gtest/gtest.h>

#include "editing/selection_state.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

// One row of the deletion table. `kind` serves only to name the row in a failure trace, `inside`
// is the point clicked to select the object, and `fact` is the page fact that must differ
// afterwards.
struct DeleteCase {
    const char* kind;
    platform::Pnt inside;
    const char* fact;
    bool list;  // a list fact keeps its line with an empty list; a whole fact goes
};

// Every point lies inside a default rectangle of `Objects`; {30, 30}, for instance, falls in the
// picture's 10..60 square. The last two rows share the fact avanzamento, because one record
// supplies both rectangles: deleting either half takes the whole fact away.
const std::vector<DeleteCase> kDeletable = {
    {"immagini semplici", {30, 30}, "immagini_assolute", true},
    {"testo semplice", {120, 20}, "testo_semplice", true},
    {"pulsanti", {220, 30}, "pulsanti", true},
    {"pulsanti animati", {280, 30}, "p_animati", true},
    {"forme", {350, 30}, "forme_l", true},
    {"disegni", {430, 30}, "disegni", true},
    {"avi", {520, 40}, "file_avi", true},
    {"controllo", {40, 110}, "controlli_pagina", true},
    {"albero", {140, 140}, "elenco_alberi", true},
    {"rtf", {240, 140}, "file_rtf", true},
    {"tabelle", {340, 140}, "tabelle", true},
    {"coordinate", {430, 130}, "coordinate", true},
    {"trascinamento", {500, 120}, "drag", true},
    {"timer pagina", {30, 220}, "timer_pagina", false},
    {"stream_di_suoni", {130, 230}, "stream_suoni", false},
    {"toolbar", {250, 215}, "avanzamento", false},
    {"finestra-toolbar", {250, 255}, "avanzamento", false},
};

// Builds the expected file text. The old fact has to go before the empty one is added, or the name
// would stand twice; "disegni" with `list` true ends as one fact holding an empty list,
// "timer_pagina" with false as none.
std::string without(const std::string& text, const char* fact, bool list) {
    return edited(text, [&](pagedb::Database& db) {
        db.remove_all(fact);
        if (list) db.add_front(pagedb::Term::compound(fact, {pagedb::Term::list({})}));
    });
}

using Delete = EditingFixture;

// `before` is computed once and holds for every row, since `start_over` rewrites the same default
// page and empties the undo snapshots. That reset also makes the expected snapshot count 1 in each
// round.
TEST_F(Delete, EveryKindLeavesThePageAndUndoBringsBackTheExactFile) {
    const std::string before = page_text(Objects{});
    for (const DeleteCase& c : kDeletable) {
        SCOPED_TRACE(c.kind);
        start_over();
        select_at(c.inside);
        command(10614);
        EXPECT_EQ(text_of("pagina.pag"), without(before, c.fact, c.list));
        EXPECT_EQ(snapshot_count(), 1u);
        // The selection must go together with its object. Were this fact left behind, the second
        // Delete below would still have something to act on.
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
        // A second Delete finds no selection.
        command(10614);
        EXPECT_EQ(snapshot_count(), 1u);
        command(shell::kCmdRipristina);
        // Events still queued after the undo are handled before the file is read back.
        platform::flush_events();
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

TEST_F(Delete, OneTableOfSeveralGoesAndTheOthersStay) {
    // This rectangle lies well apart from the default table at 300..380 by 100..180, so the click
    // at (340, 140) can hit only the default one, which is second in the list.
    const pagedb::Tabella other{{400, 300, 500, 400}, {"x;y"}};
    const std::string before = edited(page_text(objects), [&](pagedb::Database& db) {
        put_in_front(db, "tabelle", other);
    });
    write_page("pagina.pag", before);
    repaint();
    select_at({340, 140});
    command(10614);
    // The expectation starts from the default page, not from `before`, and replaces the list with
    // one that holds `other` alone.
    EXPECT_EQ(text_of("pagina.pag"), edited(page_text(objects), [&](pagedb::Database& db) {
                  db.remove_all("tabelle");
                  db.add_front(pagedb::list_fact("tabelle", std::vector{other}));
              }));
}

TEST_F(Delete, OfTwoEqualObjectsOnlyTheFirstGoes) {
    // The list now holds the same drawing twice at the same rectangle. After one Delete the file
    // must equal the page with a single drawing, so a removal that dropped each equal record would
    // fail.
    const std::string before = edited(page_text(objects), [&](pagedb::Database& db) {
        put_in_front(db, "disegni", objects.drawing);
    });
    write_page("pagina.pag", before);
    repaint();
    select_at({430, 30});
    command(10614);
    EXPECT_EQ(text_of("pagina.pag"), page_text(objects));
}

TEST_F(Delete, NothingChangesWithoutASelectionOfThisWindowOrAMatchingRecord) {
    const std::string before = page_text(objects);
    command(10614);
    // The click has to come before the fact is removed. The selection then describes a picture
    // that the page database lacks, and the file on disk still holds it, so an unchanged file
    // shows that nothing was saved.
    select_at({30, 30});
    // The page file no longer holds the picture as it was drawn.
    pagedb::database_pagina().remove_all("immagini_assolute");
    command(10614);
    EXPECT_EQ(text_of("pagina.pag"), before);
    EXPECT_EQ(snapshot_count(), 0u);
    // Both commands were passed on: a Delete that finds nothing to remove ends up at the task
    // window.
    EXPECT_EQ(task_commands, (std::vector<int>{10614, 10614}));
}

// The marks of a picture sub-window or a panorama are selected in their own window and deleted
// only in their marking mode; the delete ends the mode.
TEST_F(Delete, AMarkIsDeletedOnlyInItsMarkingMode) {
    const pagedb::CoordFiglia mark{{5, 5, 20, 20}, "<pag.successiva>", "niente"};
    const pagedb::CoordVr spot{{1, 2, 3, 4}, "vr.pag"};
    // Neither list exists on the default page, so `put_in_front` creates both. Each case expects
    // one of them emptied and the other left as it was.
    const std::string before = edited(page_text(objects), [&](pagedb::Database& db) {
        put_in_front(db, "coordinate_figlia", mark);
        put_in_front(db, "coordinate_vr", spot);
    });
    const struct {
        const char* mode;
        editing::Oggetto selected;
        const char* fact;
    } cases[] = {
        {"marcatura sottofinestra", {task, "coordinate figlia", "", mark.link, mark.graphic, {5, 5, 20, 20}, {}},
         "coordinate_figlia"},
        {"marcatura panorama", {task, "coordinate VR", "", spot.link, "", {1, 2, 3, 4}, {}}, "coordinate_vr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        write_page("pagina.pag", before);
        repaint();
        // No builder of the fixture registers these marks, so a click could not select them; the
        // selection is set directly, with the mark's own link and rectangle.
        editing::seleziona(c.selected);
        command(10614);
        EXPECT_EQ(text_of("pagina.pag"), before) << "not in author mode";
        // The qualified name is needed, as the fixture's own `set_mode` hides this one. The
        // selection is not made again, so the refused Delete above must have left it in place.
        page_commands_test::PageCommands::set_mode(c.mode);
        command(10614);
        EXPECT_EQ(text_of("pagina.pag"), without(before, c.fact, true));
        EXPECT_EQ(state_string("voduru_zureduv"), "voduru");
    }
}

}  // namespace
}  // namespace editing_test
