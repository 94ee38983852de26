// The reader of term text: what it accepts, how it normalises, and every error code.
#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

// The result of reading: the written form of what was read, or the error code.
std::string read_line(const std::string& line) {
    Database& db = database_pagina();
    db.clear();
    try {
        load_text(db, line);
    } catch (const RunError& e) {
        return "error " + std::to_string(e.code());
    }
    std::string text = database_to_text(db);
    return text.substr(0, text.size() - 2);  // without the CR LF
}

struct LineCase {
    const char* input;
    const char* expected;  // the fact as written back, or "error N"
};

const LineCase kLineCases[] = {
    {"sfondo([colore(16777214,0,0,800,600)],[])", "sfondo([colore(16777214,0,0,800,600)],[])"},
    // Spaces around arguments and brackets are blanks; text after the fact is ignored.
    {"sfondo( [ colore( 16777214 , 0 , -1 , 800 , 600 ) ] , [ ] )  ",
     "sfondo([colore(16777214,0,-1,800,600)],[])"},
    {"midi(\"a\",\"b\") anything at all", "midi(\"a\",\"b\")"},
    {"midi(\"a\",\"b\"))(", "midi(\"a\",\"b\")"},
    // The name runs up to "(", so a blank before it makes the name undeclared.
    {"sfondo ([colore(1,0,0,1,1)],[])", "error 1407"},
    {"\r\n", "error 1407"},
    {"   ", "error 1407"},
    {"Midi(\"a\",\"b\")", "error 1407"},
    {"spedito(\"a\")", "error 1407"},  // a kind of another database
    {"midi", "error 1408"},
    {"midi,", "error 1408"},
    // A tab is not a blank.
    {"midi(\t\"a\",\"b\")", "error 1403"},
    {"midi(\"a\" \"b\")", "error 1409"},
    {"animazione_sfondo(1000,6)", "error 1409"},
    {"animazione_sfondo(1000,6,2,3)", "error 1409"},
    // Numbers: sign, hexadecimal and octal forms, ranges.
    {"animazione_sfondo(0x1F,0o17,-0X10)", "animazione_sfondo(31,15,-16)"},
    {"animazione_sfondo(-2147483648,2147483647,007)", "animazione_sfondo(-2147483648,2147483647,7)"},
    {"animazione_sfondo(2147483648,6,2)", "error 1031"},
    {"animazione_sfondo(-2147483649,6,2)", "error 1031"},
    {"animazione_sfondo(99999999999999999999999999,6,2)", "error 1031"},
    {"timer_pagina(1,0,0,0,0,0,0,4294967295,0)", "error 1031"},
    {"animazione_sfondo(x,6,2)", "error 1401"},
    {"animazione_sfondo(-,6,2)", "error 1401"},
    {"animazione_sfondo(- 1,6,2)", "error 1401"},
    {"animazione_sfondo(0x,6,2)", "error 1401"},
    {"animazione_sfondo(1.5,6,2)", "error 1409"},
    // Strings: the four escapes; any other backslash stays; a string may run to the line end.
    {R"(midi("q\"b\\n\nr\r","\q"))", R"(midi("q\"b\\n\nr\r","\\q"))"},
    {R"(midi("a\x","b"))", R"(midi("a\\x","b"))"},
    {"midi(a,\"b\")", "error 1403"},
    {"midi(\"a\",\"b", "error 1409"},
    {"provvisorio(\"tab\there\")", "provvisorio(\"tab\there\")"},
    // Lists.
    {"stream_immagini(100,[ ])", "stream_immagini(100,[])"},
    {"stream_immagini(100,[\"a\" \"b\"])", "error 1406"},
    {"stream_immagini(100,[\"a\";\"b\"])", "error 1406"},
    {"stream_immagini(100,\"a\")", "error 1405"},
    {"stream_immagini(100,[\"a\",])", "error 1403"},
    {"lista_rif([p(1,2),q(3,4)])", "error 1407"},
    // Binaries (fonts of text objects); "$[]" is the empty binary the writer writes.
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[ 0a , Ff ],255)])",
     "testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[0A,FF],255)])"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[],255)])",
     "testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[],255)])"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[ ],255)])",
     "testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[],255)])"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[0],255)])", "error 1401"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[0G],255)])", "error 1401"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[0A,],255)])", "error 1401"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$[0A;0B],255)])", "error 1405"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",$0A,255)])", "error 1405"},
    {"testo_semplice([testo_sem(\"\",\"\",\"\",\"t\",0,0,1,1,\"x\",[0A],255)])", "error 1410"},
};

TEST(TermReader, ReadsOrRejectsEachLine) {
    for (const auto& c : kLineCases) EXPECT_EQ(read_line(c.input), c.expected) << c.input;
    database_pagina().clear();
}

struct StringCase {
    const char* type;
    const char* input;
    const char* expected;  // the term as written back, "error N", or "fails" (no term, no error)
};

const StringCase kStringCases[] = {
    {"real", " 1.5", "1.5"},
    {"real", "-2.5e-5", "-2.5e-05"},
    {"real", ".5", "0.5"},
    {"real", "7", "7"},
    {"real", "abc", "error 1402"},
    {"real", "-", "error 1402"},
    {"real", "1e999", "error 1402"},
    {"real", "1e", "fails"},
    {"char", "'a'", "'a'"},
    {"char", "'\\n'", "'\\n'"},
    {"char", "'\\0'", "'\\0'"},
    {"char", "'\\'", "'\\'"},
    {"char", "'''", "'''"},
    {"char", "'ab'", "error 1404"},
    {"char", "a", "error 1404"},
    {"window", "~1aF", "~1af"},
    {"window", "1a", "error 1411"},
    {"window", "~", "error 1401"},
    {"window", "~12345678901234567", "error 1031"},
    {"unsigned", "4294967295", "4294967295"},
    {"unsigned", "-1", "error 1401"},
    {"byte", "256", "error 1031"},
    {"sbyte", "-128", "-128"},
    {"short", "-32769", "error 1031"},
    {"ushort", "65535", "65535"},
    {"string", "\"unterminated", "\"unterminated\""},
    {"string", "\"a\"  ", "\"a\""},
    {"string", "\"a\" b", "fails"},
    {"[integer]", "[1 , 2 ]", "[1,2]"},
    {"rct", "rct(1,2,3,4)", "rct(1,2,3,4)"},
    {"pnt", "pnt (1,2)", "error 1407"},
    {"file", "file(\"a.bmp\") x", "fails"},
};

TEST(StringToTerm, ReadsOneTermOfTheGivenType) {
    database_pagina();  // declares the domains
    for (const auto& c : kStringCases) {
        std::string got;
        try {
            auto term = string_to_term(c.input, type_named(c.type));
            got = term ? term_to_string(*term) : "fails";
        } catch (const RunError& e) {
            got = "error " + std::to_string(e.code());
        }
        EXPECT_EQ(got, c.expected) << c.type << " " << c.input;
    }
}

}  // namespace
}  // namespace pagedb
