// Creating from the rubber band: each insertion mode opens its dialog for a new object with the
// band as its rectangle, stores a drawing, or opens a text box; and the double-click opens the
// dialog of an existing object set to replace it.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/create_from_band.h"
#include "editing/rubber_band.h"
#include "editing/selection_state.h"
#include "platform/host/paths.h"
#include "tests/editing/editing_fixture.h"
#include "platform/host/codepage.h"

namespace editing_test {
namespace {

class Creating : public EditingFixture {
protected:
    // A band dragged on empty page from (600, 300) to (520, 250): stored as (520, 250, 600, 300).
    void band() { drag({600, 300}, {520, 250}); }
    static std::string state_string(const char* kind) {
        auto f = pagedb::database_stato().first(pagedb::Pattern::any(kind));
        return f ? f->args()[0].as_string() : "<none>";
    }
};

TEST_F(Creating, EachInsertionModeOpensItsDialogForANewObject) {
    const std::string button_picture = platform::program_folder() + "pulsanti\\avanti1.bmp";
    const struct {
        const char* mode;
        std::string call;
    } cases[] = {
        {"immagini", "immagini1(|stira|1000 1 1)"},
        {"timer pagina", "timer(15000|||64|3)"},
        {"lead", "forme()"},
        {"coordinate", "coordinate(nessuna|niente)"},
        {"pulsanti", "immagini(" + button_picture +
                         "|||[0,0,0,0,niente,nessuna,mano,,,niente,nessuna,mano,,,inset,nessuna,mano,,,niente,"
                         "nessuna,freccia,,])"},
        {"video", "video(||down)"},
        {"tabella", "tabella([])"},
        {"albero", "albero(|alto|8)"},
        {"allineamento", "allineamento()"},
        {"controllo", "controlli(bottone|||[])"},
        {"rtf", "rtf(||no|no)"},
        {"con toolbar", "toolbar()"},
        {"suonomarcato", "suono_marcato()"},
        {"pulsanti animati", "animati(||auto|100)"},
        {"automatico", "senza_controlli()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        dialogs.clear();
        pagedb::database_stato().remove_all("avi_condizione");
        set_mode(c.mode);
        band();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.call});
        EXPECT_EQ(rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru"), (Rct{520, 250, 600, 300}));
        EXPECT_EQ(rct_fact(pagedb::database_stato(), "rettangolo_per_dialogo"), (Rct{520, 250, 600, 300}));
        const bool sets_new = std::string(c.mode) != "allineamento" && std::string(c.mode) != "con toolbar" &&
                              std::string(c.mode) != "suonomarcato";
        EXPECT_EQ(state_string("avi_condizione"), sets_new ? "nuovo" : "<none>");
        EXPECT_EQ(editing::tipo_operazione(), c.mode);  // the next band opens the same dialog
    }
}

TEST_F(Creating, ADrawingModeStoresTheDrawingAtTheBand) {
    set_mode("disegni cerchio");
    band();
    Objects expected;
    const std::string before = page_text(expected);
    const auto drawings = pagedb::from_list_fact<pagedb::OggettoG>(
        *pagedb::database_pagina().first(pagedb::Pattern::any("disegni")));
    ASSERT_TRUE(drawings);
    ASSERT_EQ(drawings->size(), 2u);
    EXPECT_EQ(drawings->front(), (pagedb::OggettoG{"cerchio", "trasparente", 1, 0, 0, {520, 250, 600, 300}}));
    EXPECT_NE(text_of("pagina.pag").find("oggetto_g(\"cerchio\",\"trasparente\",1,0,0,520,250,600,300)"),
              std::string::npos);
    EXPECT_EQ(snapshot_count(), 1u);
    EXPECT_TRUE(dialogs.empty());
    (void)before;
}

TEST_F(Creating, NoModeWipesTheBandAndAZeroBandDoesNothing) {
    for (const char* mode : {"", "niente"}) {
        SCOPED_TRACE(mode);
        set_mode(mode);
        band();
        EXPECT_FALSE(rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru"));
        platform::flush_events();
    }
    set_mode("immagini");
    drag({600, 300}, {600, 250});
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(snapshot_count(), 0u);
}

TEST_F(Creating, TheBandIsDrawnInvertedAndErasedAsItMoves) {
    set_mode("immagini");
    const QImage clean = area({500, 240, 620, 320});
    press(600, 300);
    move(520, 250);
    EXPECT_EQ(platform::win_GetPixel(page, {520, 250}), 0u);  // white inverted under the dotted pen
    move(600, 300);
    EXPECT_EQ(area({500, 240, 620, 320}), clean);
}

TEST_F(Creating, TheFigureOutlineComesFromTheShapeCatalogue) {
    std::vector<std::string> outlines;
    editing::neighbours().ora_oggetto = [&](Window, const std::string& figure, const Rct& r) {
        outlines.push_back(figure + " " + rect_text(r));
    };
    set_mode("disegni linea1");
    press(10, 300);
    move(50, 340);
    EXPECT_EQ(outlines, (std::vector<std::string>{"linea1 10 300 10 300", "linea1 10 300 10 300",
                                                  "linea1 50 300 10 340"}));
    set_mode("disegni");
    EXPECT_FALSE(editing::controlfigureD(page, 10, 10));
}

TEST_F(Creating, DoubleClickOpensTheObjectsDialogToReplaceIt) {
    // Files the drawing code would find: the picture in the program folder's clip-art folder.
    make_file("c/Corsi/clipart/foto.bmp", "x");
    objects.image.file = "foto.bmp";
    write_page("pagina.pag", page_text(objects));
    repaint();
    const struct {
        platform::Pnt at;
        std::string call;
    } cases[] = {
        {{30, 30}, "immagini1(C:\\Corsi\\clipart\\foto.bmp|stira|1000 1 1)"},
        {{40, 110}, "controlli(bottone|OK|<storia>|[])"},
        {{340, 140}, "tabella([a;b,c;d])"},
        {{430, 130}, "coordinate(<pag.successiva>|niente)"},
        {{30, 220}, "timer(15000|30|220|64|3)"},
        {{500, 120}, "trascinamento(480|100|C:\\Corsi\\d.bmp|x|500|300)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        dialogs.clear();
        EXPECT_TRUE(double_click(c.at.x, c.at.y));
        EXPECT_EQ(dialogs, std::vector<std::string>{c.call});
        EXPECT_EQ(state_string("avi_condizione"), "aggiorna");
    }
    EXPECT_TRUE(modals->log().empty());
}

// A file that cannot be found is named in a note, and the dialog keeps the name the object holds.
TEST_F(Creating, AMissingFileIsNotedAndItsNameKept) {
    answer_note();
    EXPECT_TRUE(double_click(140, 140));
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].text, "Attenzione ! Zona della pagina riferita a file inesistente :  " +
                                         platform::to_cp1252(host("c/Corsi/t.alb")));
    EXPECT_EQ(dialogs, std::vector<std::string>{"albero(C:\\Corsi\\t.alb|alto|8)"});
}

// A page drawn twice registers its objects twice; a picture whose file is missing and whose
// display mode no dialog knows gives its note once, not once per drawing.
TEST_F(Creating, AnObjectDrawnTwiceGivesItsNoteOnce) {
    objects.image.file = "manca.bmp";
    objects.image.mode = "ignota";
    write_page("pagina.pag", page_text(objects));
    pagedb::database_stato().remove_all("struttura_unica");
    repaint();
    repaint();
    const std::vector<std::string> drawn = registry();
    ASSERT_GE(std::count(drawn.begin(), drawn.end(), "immagini semplici " + rect_text({10, 10, 60, 60})), 2);
    answer_note();
    answer_note();
    double_click(30, 30);
    EXPECT_EQ(modals->log().size(), 1u);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(Creating, ADoubleClickOnADrawingOpensNothingAndIsConsumed) {
    EXPECT_TRUE(double_click(430, 30));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(Creating, ASecondSequenceObjectIsRefused) {
    const std::string plain = page_text(objects);
    EXPECT_TRUE(editing::eventuale_proibizione(page, plain, "pagine_readchar"));
    EXPECT_EQ(dialogs, std::vector<std::string>{"stream_readchar()"});
    // Only a real sequence fact refuses; the name inside a text does not.
    objects.text.text = "stream_immagini(";
    EXPECT_TRUE(editing::eventuale_proibizione(page, page_text(objects), "img_timer"));
    EXPECT_EQ(dialogs.back(), "stream_immagini()");
    answer_note();
    EXPECT_TRUE(editing::eventuale_proibizione(page, plain + "stream_immagini(5000,[\"a.bmp\"])\n", "pagine_timer"));
    EXPECT_EQ(modals->log().back().text, "Non \xE8 possibile introdurre l'oggetto");
    EXPECT_EQ(dialogs.size(), 2u);
    // A line that does not read before the sequence hides it from nothing.
    answer_note();
    EXPECT_TRUE(editing::eventuale_proibizione(
        page, plain + "disegni([rettangolo(99999999999999999999,0,1,1)])\nstream_immagini(5000,[\"a.bmp\"])\n", "pagine_timer"));
    EXPECT_EQ(modals->log().back().text, "Non \xE8 possibile introdurre l'oggetto");
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(editing::eventuale_proibizione(page, plain, "altro"));
}

}  // namespace
}  // namespace editing_test
