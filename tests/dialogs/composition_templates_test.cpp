// The composition templates: cutting a section out of a template and filling its placeholders.
#include <gtest/gtest.h>

#include <optional>

#include "dialogs/composition_templates.h"
#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"

using dialogs::Valore;

TEST(CompositionTemplates, ASectionIsWhatLiesBetweenTheTagsLessOneCharacterEachSide) {
    struct Case {
        const char* text;
        std::optional<std::string> body;
    };
    for (const Case& c : {Case{"<a>\n\n<!a!>", ""}, Case{"<a>\n<!a!>", std::nullopt}, Case{"<a>\nx\ny\n\n<!a!>", "x\ny\n"},
                          Case{"prima\n<a>\nuno\n<!a!>\n<a>\ndue\n<!a!>", "uno"}, Case{"<a>\nsenza fine", std::nullopt},
                          Case{"<b>\nx\n<!b!>", std::nullopt}}) {
        EXPECT_EQ(dialogs::estrai_sezione(c.text, "a"), c.body) << c.text;
    }
    EXPECT_EQ(dialogs::estrai_sezione("<S1=>\nbottone\n<!S1!>", "<S1=>", "<!S1!>"), "bottone");
}

TEST(CompositionTemplates, PlaceholdersAreFilledAsPrintfFillsItsFormat) {
    struct Case {
        const char* body;
        std::vector<Valore> values;
        const char* filled;
    };
    const std::vector<Case> cases = {
        {"a%%b", {}, "a%b"},
        {"x=%d;", {42LL}, "x=42;"},
        {"[%5d]", {42LL}, "[   42]"},
        {"[%-5d]", {42LL}, "[42   ]"},
        {"[%05d]", {-42LL}, "[-0042]"},
        {"%x %X %o", {255LL, 255LL, 8LL}, "ff FF 10"},
        {"%", {7LL}, "7"},
        {"%ssfondi", {std::string("C:\\P\\")}, "C:\\P\\sfondi"},
        {"%sfondi", {std::string("C:\\P\\")}, "C:\\P\\fondi"},  // the letter that fits is taken
        {"%d", {std::string("testo")}, "testod"},               // a letter that does not fit stays
        {"[%.2s|%-4s]", {std::string("abc"), std::string("z")}, "[ab|z   ]"},
        {"[%.0s]", {std::string("nascosto")}, "[]"},
        {"a%sb%sc%sd", {std::string("1")}, "a1b"},  // fewer values: cut at the first one left
        {"100%% e %s", {std::string("%d")}, "100% e %d"},  // values are not scanned again
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::compila_sezione(c.body, c.values), c.filled) << c.body;
}

TEST(CompositionTemplates, WidthsAndPrecisionsAreBoundedToWhatAPageLineHolds) {
    // Numbers past the bound (past int and long long as well) are read without overflow and give
    // a field of the bound, filled as printf fills it; what fits the bound is kept exactly.
    const std::size_t line = pagedb::kMaxFactFileBytes;
    struct Case {
        const char* body;
        Valore value;
        std::size_t size;
        const char* starts;
        const char* ends;
    };
    const std::vector<Case> cases = {
        {"%.99999999999d", 42LL, line, "000", "0042"},
        {"%2000000000s", std::string("abc"), line, "   ", " abc"},
        {"%-99999999999999999999999s", std::string("abc"), line, "abc ", "   "},
        {"%016777216d", -7LL, line, "-00", "0007"},
        {"%.16777217x", 255LL, line, "000", "00ff"},
        {"%.2000000000s", std::string("abc"), 3, "abc", "abc"},
        {"%.70d", -5LL, 71, "-00", "005"},  // more digits than a printf buffer of 64 holds
    };
    for (const Case& c : cases) {
        const std::string filled = dialogs::compila_sezione(c.body, {c.value});
        EXPECT_EQ(filled.size(), c.size) << c.body;
        EXPECT_TRUE(filled.starts_with(c.starts)) << c.body;
        EXPECT_TRUE(filled.ends_with(c.ends)) << c.body;
    }
    // A section's padding stops at the bound: the second field gets its text only.
    EXPECT_EQ(dialogs::compila_sezione("%2000000000s%2000000000s", {std::string("abc"), std::string("def")}).size(),
              line + 3);
}

TEST(CompositionTemplates, MoreValuesThanPlaceholdersRaiseTheRunTimeError) {
    try {
        dialogs::compila_sezione("solo %s", {std::string("a"), std::string("b")});
        FAIL() << "no error";
    } catch (const pagedb::RunError& e) {
        EXPECT_EQ(e.code(), dialogs::kErrTroppiValori);
    }
}

TEST(CompositionTemplates, TextForATermStringReadsBackExactly) {
    EXPECT_EQ(dialogs::testo_termine("C:\\nuovo\\"), "C:\\\\nuovo\\\\");
    EXPECT_EQ(dialogs::stringa_termine("a\"b"), "\"a\\\"b\"");
}
