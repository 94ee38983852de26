// The clipboard text of page objects: what the copy writes reads back as the same object, and
// text that is not exactly one object of its keyword's kind reads as nothing, never as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagedb/clipboard_text.h"
#include "pagedb/databases.h"

namespace pagedb {
namespace {

const std::vector<OggettoAppunti>& objects() {
    static const std::vector<OggettoAppunti> all = {
        PulsantiAnimati{"C:\\Corsi\\a.ani", 260, 10, "<pag.successiva>", "auto 100"},
        Drop{480, 100, "C:\\Corsi\\d.bmp", "x", 500, 300},
        TimerPagina{15000, {10, 200, 60, 250}, {30, 220}, 16777215, 3},
        Pulsante{"p.bmp", {100, 50, 180, 90}, {10, 10, 300, 200}, {"niente", "a \"b\"", "mano", "", ""},
                 {"niente", "su.pag", "mano", "", ""}, {"inset", "nessuna", "mano", "", ""},
                 {"niente", "nessuna", "freccia", "", "testo\r\nsu due righe"}},
        TestoSem{"", "", "0", "Citt\xE0", {80, 10, 180, 40}, "0x0000 0x0000 2 2 8421504 16777215 0",
                 Font{std::string("\x01\x00\xFF", 3)}, 16777215},
        FormaL{"", 2000, 255, 1, 65280, 0, 0, 1, 3, 16777215, 128, 0, 3, 0, 128, 0, 3, 5, 5, 0, {40, 30, 240, 130}},
        FileAvi1{"down", "C:\\Corsi\\v.avi", "", {480, 10, 560, 70}},
        Immagine{"C:\\Corsi\\foto.bmp", "stira", "1000 1 1", {-5, -7, 60, 60}},
        OggettoG{"rettangolo", "solido", 2, 255, 65280, {400, 10, 460, 60}},
    };
    return all;
}

class ClipboardText : public ::testing::Test {
protected:
    void SetUp() override { database_pagina(); }  // declares the page terms
};

TEST_F(ClipboardText, EveryCopyableKindReadsBackAsTheObjectItWasWrittenFrom) {
    const char* keywords[] = {"pulsanti_animati", "trascinamento", "timer_pagina", "pulsanti", "testi_semplici",
                              "forme",            "avi",           "immagini",     "disegni"};
    for (std::size_t i = 0; i < objects().size(); ++i) {
        const OggettoAppunti& object = objects()[i];
        const std::string text = testo_appunti(object);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.substr(0, text.find(' ')), keywords[i]);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "no line end, escapes inside strings";
        // As written, after an editor's line end, with blanks around and two blanks after the keyword.
        for (const std::string& variant : {text, text + "\r\n", "  \t\n" + text + " \t", text.substr(0, text.find(' ')) + " " + text.substr(text.find(' '))}) {
            const auto read = leggi_appunti(variant);
            ASSERT_TRUE(read) << variant;
            EXPECT_EQ(*read, object);
        }
    }
}

TEST_F(ClipboardText, TextThatIsNoObjectOfItsKeywordReadsAsNothing) {
    const std::string image = "immagine(\"a.bmp\",\"stira\",\"1000 1 1\",0,0,10,10)";
    const char* cases[] = {
        "",
        "   \r\n",
        "immagini",                                   // no blank, no term
        "immagini\timmagine(\"a\",\"b\",\"c\",0,0,1,1)", // the separator must be a blank
        "Immagini immagine(\"a\",\"b\",\"c\",0,0,1,1)",  // letter case counts
        "immagini_x immagine(\"a\",\"b\",\"c\",0,0,1,1)",
        "pulsanti pulsanti_animati(\"a.ani\",1,2,\"\",\"\")",  // the keyword names the term
        "avi immagine(\"a\",\"b\",\"c\",0,0,1,1)",
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1,1) altro",  // text after the term
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1,1)immagine(\"a\",\"b\",\"c\",0,0,1,1)",
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1",          // truncated
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1,1",
        "immagini immagine(\"a,0,0,1,1)",
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1)",          // a field missing
        "immagini immagine(\"a\",\"b\",\"c\",0,0,1,1,1)",      // one too many
        "immagini immagine(\"a\",\"b\",3,0,0,1,1)",            // a field of the wrong type
        "immagini immagine(\"a\",\"b\",\"c\",99999999999,0,1,1)",  // out of range
        "immagini immagine(\"a\",\"b\",\"c\",-2147483649,0,1,1)",
        "timer_pagina timer_pagina(1e999,0,0,1,1,0,0,0,3)",
        "immagini immagine (\"a\",\"b\",\"c\",0,0,1,1)",
        "disegni oggetto_g(\"a\",\"b\",1,2,3,4,5,6)",
        "testi_semplici testo_sem(\"\",\"\",\"\",\"\",0,0,1,1,\"\",$[0G],0)",
        "forme [forma_l]",
        "forme \"forma_l\"",
        "123 immagine(\"a\",\"b\",\"c\",0,0,1,1)",
    };
    for (const char* text : cases) EXPECT_FALSE(leggi_appunti(text)) << text;
    EXPECT_TRUE(leggi_appunti("immagini " + image)) << "the table's terms are wrong only where they say";
}

TEST_F(ClipboardText, TheKeywordRunsOverUnderscoresAndDigitsUpToTheBlank) {
    const struct {
        const char* text;
        const char* keyword;
        const char* term;
    } cases[] = {
        {"pulsanti_animati x", "pulsanti_animati", "x"},
        {"\n\t _a1 b c", "_a1", "b c"},
        {"avi  x", "avi", " x"},
    };
    for (const auto& c : cases) {
        const auto parts = dividi_appunti(c.text);
        ASSERT_TRUE(parts) << c.text;
        EXPECT_EQ(parts->keyword, c.keyword);
        EXPECT_EQ(parts->term, c.term);
    }
    for (const char* refused : {"avi", "avi\tx", "avi(x)", "1avi x", "-avi x"})
        EXPECT_FALSE(dividi_appunti(refused)) << refused;
}

}  // namespace
}  // namespace pagedb
