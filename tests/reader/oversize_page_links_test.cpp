// Page links to a page file too large to read, in the author's reader mode: the window keeps its
// page, so back in author mode no edit can save an empty page over the large file.
#include <gtest/gtest.h>

#include "pagedb/file_bytes.h"
#include "reader/action_interpreter.h"
#include "shell/page_saving.h"
#include "tests/platform/file_state.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

class OversizePageLinks : public ReaderFixture {};

// '#', '-' and '°' links and the next-page keyword to the page after pag1.pag, one byte over the
// size of fact files: each names the file in one note and leaves the window on its page; an edit
// made afterwards in author mode saves that page, and the large file stays as it was.
TEST_F(OversizePageLinks, ALinkToAPageTooLargeToReadIsNamedAndNotFollowed) {
    page("pag1.pag", render_test::kRed);
    const QString large = host("c/Corsi/pag2.pag");
    test_support::write_padded(large, "sfondo([colore(255,0,0,200,150)],[])\r\n",
                               qint64(pagedb::kMaxFactFileBytes) + 1);
    const test_support::FileState before = test_support::file_state(large);
    const std::string note = "Il file della pagina " + large.toStdString() +
                             " \xE8 pi\xF9 grande di 16 MB: la pagina non viene aperta";
    for (const std::string& action : {std::string("#C:\\Corsi\\pag2.pag"), std::string("-C:\\Corsi\\pag2.pag"),
                                      std::string("\xB0" "C:\\Corsi\\pag2.pag"), std::string("<pag.successiva>")}) {
        SCOPED_TRACE(action);
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(Term::binary(""));
        set_mode("zureduv");
        const Window w = page_window_of(kPag1);
        const std::size_t asked = modals->log().size();
        modals->push(platform::answer_button(0));
        reader::azione_ipertestuale(w, action);
        platform::flush_events();
        ASSERT_EQ(modals->log().size(), asked + 1);
        EXPECT_EQ(modals->log().back().kind, platform::ModalKind::note);
        EXPECT_EQ(modals->log().back().text, note);
        EXPECT_EQ(title(w), kPag1);
        EXPECT_EQ(pixel(w, 5, 5), render_test::kRed);

        set_mode("voduru");
        shell::bubba(w, "", {255, 65280, "pieno", "2", Term::binary("F")});  // the save after an edit
        EXPECT_EQ(modals->log().size(), asked + 1) << "the save of pag1.pag is told nothing";
        EXPECT_TRUE(errors.empty());
        platform::win_Destroy(w);
    }
    EXPECT_TRUE(test_support::file_state(large) == before);
}

}  // namespace
}  // namespace reader_test
