// Page-name arithmetic, link splitting, the history of visited links and the clean-up steps.
#include "reader/name_arithmetic.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "pagedb/tokens.h"
#include "platform/gui/picture.h"
#include "reader/clean_up.h"
#include "reader/link_history.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

// Covers the reader's text helpers from small tables, then the steps that work on facts, pictures
// and windows. A page name is reversed so that its trailing number can be read from the front as a
// token, which is why the token rules tested further down also decide which names have a next
// page. The link tests record what would be run through the sound_file case, and the history and
// clean-up tests put facts in, call one function and look at what is left.
TEST(NameArithmetic, SplitsTheTrailingNumberAndGivesTheNextName) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no usable number
        int number;
        const char* next;
    };
    // The number is added to as a value: "pag09" gives 9 and then "pag10", and a blank at the end
    // is dropped. The refused names fail by how they read backwards: "a1.2" becomes "2.1a" and
    // "a1e2" becomes "2e1a", both starting with a real number, while "fax0" becomes "0xaf" and
    // "17o0" becomes "0o71", numbers with a base prefix. 99999999999 does not fit an int of 32
    // bits.
    const Case cases[] = {
        {"pagina3", "pagina", 3, "pagina4"},
        {"pagina 3", "pagina ", 3, "pagina 4"},
        {"12", "", 12, "13"},
        {"pag09", "pag", 9, "pag10"},
        {"pag3 ", "pag", 3, "pag4"},
        {"c:\\corso\\pagina3", "c:\\corso\\pagina", 3, "c:\\corso\\pagina4"},
        {"indice", nullptr, 0, nullptr},
        {"a1.2", nullptr, 0, nullptr},
        {"a1e2", nullptr, 0, nullptr},
        {"fax0", nullptr, 0, nullptr},
        {"17o0", nullptr, 0, nullptr},
        {"p99999999999", nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only trova_alfanum_num wants the name reversed; prendi_nome_vai takes it as written.
        std::string reversed(c.name);
        std::reverse(reversed.begin(), reversed.end());
        const auto split = reader::trova_alfanum_num(reversed);
        const auto next = reader::prendi_nome_vai(c.name);
        // Both checks stop the test on a mismatch, since the lines below read the two results
        // without asking again.
        ASSERT_EQ(split.has_value(), c.text != nullptr);
        ASSERT_EQ(next.has_value(), c.next != nullptr);
        if (!c.text) continue;
        EXPECT_EQ(split->text, c.text);
        EXPECT_EQ(split->number, c.number);
        EXPECT_EQ(*next, c.next);
    }
}

TEST(NameArithmetic, SplitsAPathAtItsLastBackslash) {
    const auto split = reader::trova_numero_giusto("c:\\a\\b\\pag5");
    ASSERT_TRUE(split);
    // The folder keeps its last backslash, so folder and file joined give the path back; only the
    // file part is reversed.
    EXPECT_EQ(split->folder, "c:\\a\\b\\");
    EXPECT_EQ(split->file, "pag5");
    EXPECT_EQ(split->reversed, "5gap");
    // A name without a backslash gives no result, not an empty folder.
    EXPECT_FALSE(reader::trova_numero_giusto("pag5"));
}

TEST(Tokens, FollowTheTokenRuleAndTheCaseTable) {
    struct Case {
        const char* text;
        const char* token;
        pagedb::TokenKind kind;
    };
    using K = pagedb::TokenKind;
    // Blanks in front are skipped and the longest token is taken, so "2e-3" is one real number.
    // Bytes above ASCII differ: \x8A starts a name, while \xE0 stands alone as another character.
    // The \x8A literals are split because the b would count as a hex digit.
    const Case cases[] = {
        {"  12ab", "12", K::integer}, {"1.5x", "1.5", K::real},  {"2e-3", "2e-3", K::real}, {"0x1F!", "0x1F", K::based},
        {"0o17", "0o17", K::based},   {"_a1 b", "_a1", K::name}, {"\xE0x", "\xE0", K::other}, {"\x8A" "b", "\x8A" "b", K::name},
        {"<mouse", "<", K::other},
    };
    for (const Case& c : cases) {
        const auto t = pagedb::fronttoken(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->text, c.token);
        EXPECT_EQ(t->kind, c.kind) << c.text;
    }
    // The byte \x1A is skipped like a blank, so nothing remains to form a token.
    EXPECT_FALSE(pagedb::fronttoken(" \t\r\x1A"));
    // Besides A to Z the table folds \x8E to \x84 and \x99 to \x94, but leaves \xC0 as it is.
    EXPECT_EQ(pagedb::fold_case("ABC\x8E\x99\xC0z"), "abc\x84\x94\xC0z");
}

class LinkSplitTest : public ReaderFixture {};

TEST_F(LinkSplitTest, RunsWhatFollowsTheSeparator) {
    const Window w = page_window_of("C:\\Corsi\\pagina.pag");
    std::vector<std::string> run;
    reader::reader_cases().sound_file = [&](Window, const std::string& s) { run.push_back(s); return true; };
    reader::ricava_link(w, "x;a.wav");
    // The split is at the first semicolon, so the rest, "b.wav;c", is run whole; the text without
    // a semicolon runs nothing.
    reader::ricava_link(w, "a;b.wav;c");
    reader::ricava_link(w, "senza.wav");
    reader::ricava_link1(w, "colore 255\xA7" "d.wav");
    // The second function splits at \xA7 only, so a semicolon does not count as a separator here.
    reader::ricava_link1(w, "e.wav;f");
    EXPECT_EQ(run, (std::vector<std::string>{"a.wav", "b.wav;c", "d.wav"}));
}

TEST(LinkHistory, RecordsTheWholePathOfEachPageLeftByAPageLink) {
    // This test has no fixture to prepare the databases, so it empties them itself.
    pagedb::clear_all_databases();
    reader::asserta_per_utlimo_link("c:\\corso\\a.pag", "<pag.successiva>");
    reader::asserta_per_utlimo_link("c:\\corso\\b.pag", "<pag.successiva>");
    // Neither <storia> nor the upper-case keyword after it adds another entry for b.pag. A link to
    // a page file counts even with its extension in capitals, and a blank page name is not
    // recorded.
    reader::asserta_per_utlimo_link("c:\\corso\\b.pag", "<storia>");
    reader::asserta_per_utlimo_link("c:\\corso\\b.pag", "<PAG.SUCCESSIVA>");
    reader::asserta_per_utlimo_link("c:\\corso\\c.pag", "#C:\\CORSO\\D.PAG");
    reader::asserta_per_utlimo_link("  ", "<pag.precedente>");
    std::vector<std::string> entries;
    for (const auto& f : pagedb::database_stato().all(pagedb::Pattern::any("ultimo_link_visitato")))
        entries.push_back(f.args()[0].as_string());
    EXPECT_EQ(entries, (std::vector<std::string>{"c:\\corso\\a.pag", "c:\\corso\\b.pag", "c:\\corso\\c.pag"}));
    // This separate fact holds just the page left last.
    EXPECT_EQ(pagedb::database_stato().first(pagedb::Pattern::any("ultimo_link_visitato_da_esci"))->args()[0].as_string(),
              "c:\\corso\\c.pag");
}

class CleanUpTest : public ReaderFixture {};

TEST_F(CleanUpTest, EveryRecordedPictureIsDestroyed) {
    const QImage image(4, 4, QImage::Format_RGB32);
    // Two pictures are needed, since with one the test would also pass if only the first record
    // were handled.
    std::vector<platform::Picture> pictures{platform::pict_FromImage(image), platform::pict_FromImage(image)};
    for (platform::Picture p : pictures)
        pagedb::database_pagina().add_end(Term::compound(
            "pittura", {Term::string("b.bmp"), Term::integer(1), shell::picture_term(p), pagedb::to_term(pagedb::Rct{}),
                        pagedb::to_term(pagedb::Rct{}), Term::integer(0), Term::integer(0)}));
    reader::cancella_pittura();
    for (platform::Picture p : pictures) EXPECT_FALSE(platform::pict_Exists(p));
    EXPECT_EQ(pagedb::database_pagina().count("pittura"), 0u);
}

TEST_F(CleanUpTest, ThePopUpWindowGoesAndTheWaveSoundStops) {
    // An ordinary page window stands in as the pop-up; what makes it one is the
    // finestra_per_tabella fact.
    const Window popup = page_window_of("C:\\Corsi\\pagina.pag");
    pagedb::database_pagina().add_front(Term::compound("finestra_per_tabella", {shell::window_term(popup)}));
    reader::chiudi_finestra_tabella();
    EXPECT_FALSE(platform::win_Exists(popup));
    EXPECT_EQ(pagedb::database_pagina().count("finestra_per_tabella"), 0u);
    // With no pop-up recorded the call closes nothing but still stops the wave sound, hence the
    // second entry in media.
    reader::chiudi_finestra_tabella();
    EXPECT_EQ(media, (std::vector<std::string>{"sndPlaySoundA()", "sndPlaySoundA()"}));
}

}  // namespace
}  // namespace reader_test
