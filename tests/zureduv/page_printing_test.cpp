// F3 prints the page as it stands on the screen: with no printer on the system the page goes
// into a PDF file, which is read back here, and the reader is told the file.
#include <gtest/gtest.h>

#include <QFile>

#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/gui/print.h"
#include "platform/gui/window.h"
#include "reader/rich_text_links.h"
#include "tests/platform/control_input.h"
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
        platform::print_SetOutput(host("stampa.pdf").toStdString());
    }
    void TearDown() override {
        platform::print_SetOutput("");
        ZureduvFixture::TearDown();
    }
    QByteArray pdf() const {
        QFile f(host("stampa.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PagePrintingTest, F3WritesOnePdfPageHoldingTheWindowsPictureAndTellsWhere) {
    page("pagina.pag", 255);
    const Window w = main_window("pagina.pag");
    modals->push(platform::answer_button(0));
    platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_F1 + 2));
    platform::flush_events();

    const QByteArray file = pdf();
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
    EXPECT_NE(notes()[0].find(host("stampa.pdf").toStdString()), std::string::npos) << notes()[0];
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
    const QByteArray file = pdf();
    ASSERT_TRUE(file.startsWith("%PDF-")) << "a PDF file";
    EXPECT_TRUE(file.contains("/Type /Font")) << "the document's text is printed";
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_NE(notes()[0].find(host("stampa.pdf").toStdString()), std::string::npos) << notes()[0];
    EXPECT_EQ(title(w), "C:\\Corsi\\lezione.pag") << "the page stays";

    for (const char* code : {"PROCEDURA STAMPA", "procedura  stampa", "procedura stampa ", "stampa"}) {
        SCOPED_TRACE(code);
        QFile::remove(host("stampa.pdf"));
        const bool print = std::string(code) == "PROCEDURA STAMPA";
        if (print) modals->push(platform::answer_button(0));
        EXPECT_EQ(zureduv::scegli_azione_per_BUF(box, code), print);
        EXPECT_EQ(QFile::exists(host("stampa.pdf")), print);
    }
    EXPECT_FALSE(reader::scegli_azione_per_BUF(box, "procedura stampa")) << "the authoring program has no print link";
}

}  // namespace
}  // namespace zureduv_test
