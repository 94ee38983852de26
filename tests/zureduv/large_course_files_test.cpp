// Course files of the sizes that froze the reader: a page of one text of 15 MB shows in the time
// and memory of what can show, the text drawn cut and kept whole in the page; a page over the
// size of fact files and a rich text over the size of rich texts are refused, each named to the
// user once in an Italian note.
#include <gtest/gtest.h>

#include <QFile>

#include "pagedb/file_bytes.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "platform/host/shown_names.h"
#include "platform/imaging/text_layout.h"
#include "platform/richtext/ter.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/page_loading.h"

namespace zureduv_test {
namespace {

class LargeCourseFilesTest : public ZureduvFixture {
protected:
    const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, 14);

    std::string simple_text(const std::string& shown, platform::Rct r) const {
        const pagedb::TestoSem t{"statico", "", "", shown, {r.left, r.top, r.right, r.bottom}, "0x0000 0x0000 0 0 0 0 0",
                                 pagedb::Font{std::string(font.begin(), font.end())}, int(kBlue)};
        std::string out;
        pagedb::write_term(out, pagedb::to_term(t));
        return out;
    }
    // The file C:\Corsi\<name> made `size` bytes long by zero bytes after its text.
    void pad(const std::string& name, std::size_t size) {
        ASSERT_TRUE(QFile(host(QString::fromStdString("c/Corsi/" + name))).resize(qint64(size)));
    }
};

// A page of one simple text of 15 MB in one line, under the size of fact files: the page shows the
// text in its colour, the text laid out is cut to what can show, and the page keeps the whole text.
TEST_F(LargeCourseFilesTest, AFifteenMegabyteTextShowsCutAndStaysWholeInThePage) {
    const std::string shown(std::size_t{15} << 20, 'x');
    const platform::Rct r{10, 10, 190, 140};
    page("lungo.pag", 16777214, {"testo_semplice([" + simple_text(shown, r) + "])"});
    const Window w = main_window("lungo.pag");
    repaint(w);
    EXPECT_TRUE(has_colour(w, r, kBlue)) << "the text shows";

    const auto fact = pagedb::database_pagina().first(Pattern::any("testo_semplice"));
    ASSERT_TRUE(fact);
    const auto texts = pagedb::from_list_fact<pagedb::TestoSem>(*fact);
    ASSERT_TRUE(texts && texts->size() == 1);
    const std::string& whole = texts->front().text;
    EXPECT_TRUE(whole == shown) << "the page keeps the text whole";

    const auto& lines = platform::text_layout(font, whole, QSizeF(r.width(), r.height()), 0).lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::size_t(lines[0].text.text().size()), platform::kShownLineChars);
    EXPECT_TRUE(notes().empty());
}

// A page one byte over the size of fact files is refused unread and named once, in Italian, as the
// reader opens it (its size, its window, its first paint) and on the repaints that follow; the
// page shows nothing of it.
TEST_F(LargeCourseFilesTest, APageOverTheSizeCapIsNamedOnce) {
    page("enorme.pag", 255);
    pad("enorme.pag", pagedb::kMaxFactFileBytes + 1);
    modals->push(platform::answer_button(0));
    zureduv::prendi_larg("C:\\Corsi\\enorme.pag");
    const Window w = main_window("enorme.pag");
    repaint(w);
    repaint(w);
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], "Il file della pagina " + platform::shown_in_text("C:\\Corsi\\enorme.pag") +
                              " \xE8 pi\xF9 grande di 16 MB: la pagina non viene mostrata");
    EXPECT_FALSE(has_colour(w, {0, 0, 200, 150}, kRed));
    EXPECT_EQ(count(pagedb::database_pagina(), "sfondo"), 0u);
}

// A rich text over the size of rich texts, generated as many paragraphs of text, makes an empty box
// and is named once in Italian, also after repaints; one at the size shows its text.
TEST_F(LargeCourseFilesTest, ARichTextOverTheSizeCapIsNamedAndTheBoxStaysEmpty) {
    std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 )";
    while (rtf.size() <= platform::kMaxRichTextFileBytes) rtf += "una riga di testo\\par ";
    rtf += "}";
    make_file("c/Corsi/grande.rtf", QByteArray::fromStdString(rtf));
    make_file("c/Corsi/giusto.rtf", R"({\rtf1 Ciao})");
    pad("giusto.rtf", platform::kMaxRichTextFileBytes);
    page("testi.pag", 16777214,
         {R"(file_rtf([file_rtf("grande.rtf","","no","no",10,10,100,140),file_rtf("giusto.rtf","","no","no",100,10,190,140)]))"});
    modals->push(platform::answer_button(0));
    const Window w = main_window("testi.pag");
    repaint(w);
    repaint(w);
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], "Il file del testo grande.rtf \xE8 pi\xF9 grande di " +
                              std::to_string(platform::kMaxRichTextFileBytes >> 20) + " MB: il testo non viene mostrato");
    std::vector<std::string> shown;
    for (const Term& f : pagedb::database_stato().all(Pattern::any("finestra_bella_rtf")))
        shown.push_back(platform::ter_GetText(shell::window_of(f.args()[0])));
    EXPECT_EQ(shown, (std::vector<std::string>{"Ciao", ""}));
}

}  // namespace
}  // namespace zureduv_test
