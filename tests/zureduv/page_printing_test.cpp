// F3 prints the page as it stands on the screen: with no printer on the system the page goes
// into a new PDF file of the documents folder, which is read back here, and the reader is told
// the file's whole path.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/gui/print.h"
#include "platform/gui/window.h"
#include "reader/rich_text_links.h"
#include "tests/platform/control_input.h"
#include "tests/platform/documents_folder.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/page_printing.h"
#include "zureduv/rich_text_print.h"

namespace zureduv_test {
namespace {

class PagePrintingTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        zureduv::install_page_printing();
    }
    void TearDown() override {
        documents.reset();
        ZureduvFixture::TearDown();
    }
    static std::string note_of(const QString& file) {
        return "Nessuna stampante disponibile: la pagina \xE8 stata salvata nel file " + file.toStdString();
    }
    void f3(Window w) {
        modals->push(platform::answer_button(0));
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_F1 + 2));
        platform::flush_events();
    }

    std::unique_ptr<test_support::DocumentsFolder> documents = std::make_unique<test_support::DocumentsFolder>();
};

TEST_F(PagePrintingTest, F3WritesOnePdfPageHoldingTheWindowsPictureAndTellsWhere) {
    page("pagina.pag", 255);
    const Window w = main_window("pagina.pag");
    f3(w);

    const QByteArray file = documents->read(1);
    ASSERT_TRUE(file.startsWith("%PDF-")) << "a PDF file";
    EXPECT_TRUE(file.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(file.count("/Type /Page\n") + file.count("/Type /Page\r") + file.count("/Type /Page "), 1)
        << "one page";
    EXPECT_TRUE(file.contains("/MediaBox [0 0 595.000000 842.000000]")) << "an A4 sheet";
    EXPECT_TRUE(file.contains("/Width 200") && file.contains("/Height 150")) << "the window's client area";
    QByteArray title("\xfe\xff", 2);
    for (char c : std::string("Test di stampa...")) title.append('\0').append(c);
    EXPECT_TRUE(file.contains(title)) << "the job's title";
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], note_of(documents->print(1)));
}

// Each F3 makes a file of its own, created there: a name that exists, also a link planted at it
// (to a file or to nowhere), is passed over, and what the link names is never written.
TEST_F(PagePrintingTest, EachF3MakesANewFileAndNeverFollowsALinkPlantedAtItsName) {
    page("pagina.pag", 255);
    const Window w = main_window("pagina.pag");
    f3(w);
    f3(w);
    QTemporaryDir elsewhere;
    const QString nowhere = elsewhere.filePath("nuovo.pdf");
    const QString victim = elsewhere.filePath("vittima.pdf");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("da non toccare");
    }
    ASSERT_TRUE(QFile::link(nowhere, documents->print(3)));
    ASSERT_TRUE(QFile::link(victim, documents->print(4)));
    f3(w);
    EXPECT_FALSE(QFile::exists(nowhere));
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "da non toccare");
    const std::vector<std::string> expected{note_of(documents->print(1)), note_of(documents->print(2)),
                                            note_of(documents->print(5))};
    EXPECT_EQ(notes(), expected);
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(documents->read(n).startsWith("%PDF-"));
        EXPECT_TRUE(documents->read(n).contains("/Width 200"));
    }
}

// A desktop without a documents folder (user-dirs.dirs names none): the page goes to the pupil's
// home folder, never to the course's (the program folder), which may not be written.
TEST_F(PagePrintingTest, WithoutADocumentsFolderThePrintGoesToTheHomeFolderNotTheCourses) {
    documents.reset();  // puts HOME back first, so that the desktop made next keeps its own
    documents = std::make_unique<test_support::DocumentsFolder>(test_support::Documents::unnamed);
    page("pagina.pag", 255);
    f3(main_window("pagina.pag"));
    const QString print = documents->home() + "/stampa_1.pdf";
    QFile file(print);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no PDF in the home folder";
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Width 200")) << "the page's picture";
    EXPECT_EQ(notes(), std::vector<std::string>{note_of(print)});
    EXPECT_FALSE(QFile::exists(host("c/Corsi/stampa_1.pdf"))) << "a print in the course folder";
}

// A rich-text link "procedura stampa" (any letter case) prints its box's document into the PDF
// file, and the reader is told where; other spellings are not the print link. A click on the
// link phrase of a page's box reaches it through the page window.
TEST_F(PagePrintingTest, TheRichTextLinkProceduraStampaPrintsTheBoxsDocument) {
    write_page("lezione.rtf", {R"({\rtf1 Vai {\v Procedura Stampa}{\linkphrase stampa}\par Il mare e le sue onde})"});
    const pagedb::FileRtf box_object{"lezione.rtf", "", "no", "no", {10, 10, 190, 140}};
    page("lezione.pag", 16777214, {"file_rtf([" + pagedb::term_to_string(pagedb::to_term(box_object)) + "])"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
    const Window w = main_window("lezione.pag");
    const auto fact = pagedb::database_stato().first(Pattern::any("finestra_bella_rtf"));
    ASSERT_TRUE(fact);
    const Window box = shell::window_of(fact->args()[0]);
    modals->push(platform::answer_button(0));
    control_input::click_at_text(box, 5);
    platform::flush_events();
    const QByteArray file = documents->read(1);
    ASSERT_TRUE(file.startsWith("%PDF-")) << "a PDF file";
    EXPECT_TRUE(file.contains("/Type /Font")) << "the document's text is printed";
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], "Nessuna stampante disponibile: il documento \xE8 stato salvato nel file " +
                              documents->print(1).toStdString());
    EXPECT_EQ(title(w), "C:\\Corsi\\lezione.pag") << "the page stays";

    int printed = 1;
    for (const char* code : {"PROCEDURA STAMPA", "procedura  stampa", "procedura stampa ", "stampa"}) {
        SCOPED_TRACE(code);
        const bool print = std::string(code) == "PROCEDURA STAMPA";
        if (print) modals->push(platform::answer_button(0));
        EXPECT_EQ(zureduv::scegli_azione_per_BUF(box, code), print);
        printed += print;
        EXPECT_TRUE(QFile::exists(documents->print(printed)));
        EXPECT_FALSE(QFile::exists(documents->print(printed + 1)));
    }
    EXPECT_FALSE(reader::scegli_azione_per_BUF(box, "procedura stampa")) << "the authoring program has no print link";
}

}  // namespace
}  // namespace zureduv_test
