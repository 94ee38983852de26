// The next page of a numbered series: a full copy (10822) or the background line alone (10647).
#include <gtest/gtest.h>

#include "tests/shell/page_commands_fixture.h"

namespace page_commands_test {
namespace {

using platform::answer_button;
using platform::answer_cancel;
using platform::answer_text;

// One row of the table. The row's page is opened, the command is sent with the answers queued, and
// the last three fields are compared with the dialog, the window title and the file on disk.
struct SeriesCase {
    const char* name;
    int command;
    std::string page;                  // the page file in C:\Corsi
    std::string text;                  // its text
    // Written as pagina10.pag whatever the row's page is called, so it only makes sense for rows
    // that start from pagina9.pag.
    std::string existing;              // a file already holding the next page, or ""
    std::vector<ModalAnswer> answers;
    std::string proposed;              // the name the dialog proposes, or "" for no dialog
    std::string title_after;
    // Also filled when an old file is kept: after No it is the old text "vecchia", not the copy.
    std::string written;               // the text the new page holds, or "" when none is written
};

TEST_F(PageCommands, NextNumberedPageIsWrittenAfterAskingBeforeReplacing) {
    const std::string copy = "C:\\Corsi\\pagina10.pag";
    // The proposed name is the page's number plus one without padding: pagina9 gives pagina10 and
    // p007 gives p8. The midi line of kPageText contains "sfondo(" inside a string, so the 10647
    // rows also show that such a match is not taken for the background.
    const SeriesCase cases[] = {
        {"copy", 10822, "pagina9.pag", kPageText, "", {answer_text(copy)}, copy, copy, kPageText},
        {"copy under a changed name", 10822, "pagina9.pag", kPageText, "", {answer_text("C:\\Corsi\\altro.pag")},
         copy, "C:\\Corsi\\altro.pag", kPageText},
        {"leading zeros go", 10822, "p007.pag", kPageText, "", {answer_cancel()}, "C:\\Corsi\\p8.pag",
         "C:\\Corsi\\p007.pag", ""},
        {"blanks after the number go", 10822, "p9 .pag", kPageText, "", {answer_cancel()}, "C:\\Corsi\\p10.pag",
         "C:\\Corsi\\p9 .pag", ""},
        {"no number, no dialog", 10822, "pagina.pag", kPageText, "", {}, "", "C:\\Corsi\\pagina.pag", ""},
        {"existing page kept on No", 10822, "pagina9.pag", kPageText, "vecchia\n", {answer_text(copy), answer_button(1)},
         copy, "C:\\Corsi\\pagina9.pag", "vecchia\n"},
        {"existing page replaced on Si", 10822, "pagina9.pag", kPageText, "vecchia\n",
         {answer_text(copy), answer_button(0)}, copy, copy, kPageText},
        {"background alone", 10647, "pagina9.pag", kPageText, "", {answer_text(copy)}, copy, copy, kBackground + "\n"},
        {"background line only at a line start", 10647, "pagina9.pag",
         "midi(\"sfondo(a).mid\",\"\")\n" + kBackground + "\n", "", {answer_text(copy)}, copy, copy,
         kBackground + "\n"},
        {"no background, no dialog", 10647, "pagina9.pag", "midi(\"sfondo(a).mid\",\"\")\n", "", {}, "",
         "C:\\Corsi\\pagina9.pag", ""},
        {"background existing page kept on No", 10647, "pagina9.pag", kPageText, "vecchia\n",
         {answer_text(copy), answer_button(1)}, copy, "C:\\Corsi\\pagina9.pag", "vecchia\n"},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        // reset_case leaves files alone, and a pagina10.pag from an earlier row would bring up the
        // replace question.
        QDir(host("c/Corsi")).removeRecursively();
        open_page(write_page(c.page, c.text), c.text);
        if (!c.existing.empty()) write_page("pagina10.pag", c.existing);
        script(c.answers);
        command(c.command);

        EXPECT_EQ(modals->pending(), 0u);
        if (!c.proposed.empty()) {
            ASSERT_FALSE(modals->log().empty());
            // The name dialog comes first; a replace question, if there is one, is the second
            // entry.
            EXPECT_EQ(modals->log().front().title, "Nuovo frame");
            EXPECT_EQ(modals->log().front().initial, c.proposed);
        } else {
            EXPECT_TRUE(modals->log().empty());
        }
        EXPECT_EQ(platform::win_GetText(page), c.title_after);
        // Only the row with the changed name ends on altro.pag, so the title decides which file to
        // read.
        const std::string written = c.title_after == "C:\\Corsi\\altro.pag" ? text_of("altro.pag") : text_of("pagina10.pag");
        // An absent file reads as "<missing>", which keeps it apart from an empty one.
        EXPECT_EQ(written, c.written.empty() ? std::string("<missing>") : c.written);
        EXPECT_EQ(text_of(c.page), c.text) << "the old page stays as it was";
    }
}

}  // namespace
}  // namespace page_commands_test
