// The key-driven page sequence stepped by the arrow keys of a reader page window.
#include <gtest/gtest.h>

#include "platform/gui/dialog.h"
#include "reader/key_sequence.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;

class KeySequenceTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_key_sequence();
        page("a.pag", kRed, {R"(controlli_pagina([controllo("edit","Roma","",10,10,90,30,[])]))"});
        page("b.pag", kBlue, {R"(controlli_pagina([controllo("edit","Bari","",10,40,90,60,[])]))"});
        page("c.pag", kGreen);
        first_build();
        w = page_window_of("C:\\Corsi\\a.pag");
    }
    // The sequence a, b, c as its page has left it, page 1 shown.
    static void start_sequence() {
        auto& db = pagedb::database_pagina();
        int n = 1;
        for (const char* p : {"a.pag", "b.pag", "c.pag"})
            db.add_end(Term::compound("nomi_pagine_stream_key", {Term::integer(n++), Term::string(std::string("C:\\Corsi\\") + p)}));
        shell::set_single(db, Term::compound("numero_per_stream_di_pagine_key", {Term::integer(1)}));
    }
    static void first_build() { shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_controlli", "vero")); }
    static std::string number() { return fact_text(pagedb::database_pagina(), "numero_per_stream_di_pagine_key"); }
    std::string key(int code, int shift = 0) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_keydown, code, shift));
        platform::flush_events();
        return shell::bare_name(title(w));
    }
    Window w;
};

TEST_F(KeySequenceTest, ArrowKeysStepTheSequenceWithinItsPages) {
    start_sequence();
    struct Case {
        const char* name;
        int key;
        int shift;
        const char* page;
        int number;
    };
    const Case cases[] = {
        {"no page before the first", platform::k_Left, 0, "a.pag", 1},
        {"Ctrl+Right is another key", platform::k_CtrlRight, 0, "a.pag", 1},
        {"Shift+Right steps", platform::k_Right, platform::ss_Shift, "b.pag", 2},
        {"Right", platform::k_Right, 0, "c.pag", 3},
        {"no page after the last", platform::k_Right, 0, "c.pag", 3},
        {"Left", platform::k_Left, 0, "b.pag", 2},
        {"Ctrl+Left is another key", platform::k_CtrlLeft, 0, "b.pag", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(key(c.key, c.shift), c.page);
        EXPECT_EQ(number(), "numero_per_stream_di_pagine_key(" + std::to_string(c.number) + ")");
    }
    EXPECT_EQ(platform::win_GetPixel(w, {150, 120}), kBlue) << "the window shows the page its title names";
}

TEST_F(KeySequenceTest, NothingStepsWithoutASequenceOrInAuthorMode) {
    EXPECT_EQ(key(platform::k_Right), "a.pag");
    start_sequence();
    set_mode("voduru");
    EXPECT_EQ(key(platform::k_Right), "a.pag");
    EXPECT_EQ(number(), "numero_per_stream_di_pagine_key(1)");
}

// The old page's answer field goes before the new page is built, and the new page makes its own.
TEST_F(KeySequenceTest, TheNextPageShowsItsOwnChildWindows) {
    start_sequence();
    const Window old_field = platform::win_GetCtlHandle(w, 1);
    EXPECT_EQ(key(platform::k_Right), "b.pag");
    EXPECT_FALSE(platform::win_Exists(old_field));
    EXPECT_EQ(pagedb::database_pagina().count("finestra_controllo"), 1u);
    const Window new_field = platform::win_GetCtlHandle(w, 1);
    EXPECT_EQ(platform::win_MapPoints(new_field, w, {{0, 0}}).front(), (platform::Pnt{10, 40}));
    EXPECT_EQ(key(platform::k_Right), "c.pag");
    EXPECT_FALSE(platform::win_Exists(new_field));
    EXPECT_EQ(pagedb::database_pagina().count("finestra_controllo"), 0u);
}

// The sequence lives in the window its page started it in, as long as that window shows one of
// its pages: another page window neither steps it nor ends it, and another page shown in its own
// window ends it, so the arrow keys step nothing there.
TEST_F(KeySequenceTest, TheSequenceEndsWhenItsWindowShowsAnotherPage) {
    page("serie.pag", kGreen, {R"(stream_pagine_key("",["C:\\Corsi\\a.pag","C:\\Corsi\\b.pag"]))"});
    const Window series = page_window_of("C:\\Corsi\\serie.pag");
    ASSERT_EQ(shell::bare_name(title(series)), "a.pag") << "the sequence shows its first page";
    EXPECT_EQ(key(platform::k_Right), "a.pag") << "another window steps nothing";
    w = series;
    EXPECT_EQ(key(platform::k_Right), "b.pag") << "the other window's build left the sequence";

    platform::win_SetText(series, "C:\\Corsi\\c.pag");
    platform::win_SendEvent(series, platform::ev_update(platform::win_GetClientRect(series)));
    EXPECT_EQ(pagedb::database_pagina().count("nomi_pagine_stream_key"), 0u);
    EXPECT_EQ(number(), "<none>");
    EXPECT_EQ(key(platform::k_Left), "c.pag") << "the page that left the sequence steps nothing";
}

}  // namespace
}  // namespace reader_test
