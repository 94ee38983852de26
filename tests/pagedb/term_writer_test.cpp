// The writer of term text and of whole databases.
#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

Term str(std::string s) { return Term::string(std::move(s)); }
// The 64-bit parameter lets one helper cover both ends of the tested range, -2147483648 and
// 4294967295.
Term num(std::int64_t v) { return Term::integer(v); }

// Integers keep all their digits while reals are cut to six significant ones, so 16777215 becomes
// 1.67772e+07 as a real. Quotes and backslashes are escaped in strings but stand bare in
// characters. The three-byte binary is given its length explicitly, because its last byte is zero
// and would otherwise end the text early.
TEST(TermWriter, WritesEachKindOfTermExactly) {
    const struct {
        Term term;
        const char* text;
    } cases[] = {
        {num(-1), "-1"},
        {num(16777215), "16777215"},
        {num(-2147483648LL), "-2147483648"},
        {num(4294967295LL), "4294967295"},
        {Term::real(16777215), "1.67772e+07"},
        {Term::real(123456), "123456"},
        {Term::real(0.0001), "0.0001"},
        {Term::real(0.00001), "1e-05"},
        {Term::real(-2.5), "-2.5"},
        {Term::real(1.0), "1"},
        {str("a\"b\\c\rd\ne\tf\xe8"), "\"a\\\"b\\\\c\\rd\\ne\tf\xe8\""},
        {str(""), "\"\""},
        {Term::character('\n'), "'\\n'"},
        {Term::character('\r'), "'\\r'"},
        {Term::character('\0'), "'\\0'"},
        {Term::character('\''), "'''"},
        {Term::character('\\'), "'\\'"},
        {Term::binary(std::string("\x0a\xff\x00", 3)), "$[0A,FF,00]"},
        {Term::binary("\x7f"), "$[7F]"},
        {Term::binary(""), "$[]"},
        {Term::handle(0x1f2e), "~1f2e"},
        {Term::list({}), "[]"},
        {Term::list({num(1), Term::list({str("x")})}), "[1,[\"x\"]]"},
        {Term::compound("rct", {num(0), num(-5), num(10), num(20)}), "rct(0,-5,10,20)"},
        {Term::compound("niente"), "niente"},
    };
    for (const auto& c : cases) EXPECT_EQ(term_to_string(c.term), c.text) << c.text;
}

TEST(DatabaseWriter, WritesKindsInDeclarationOrderWithCrLfAfterEveryFact) {
    Database& db = database_pagina();
    db.clear();
    // Added first but written after sfondo, since the order between kinds comes from their
    // declaration and not from insertion.
    db.add_end(Term::compound("midi", {str("C:\\corso\\a.mid"), str("")}));
    db.add_end(Term::compound("sfondo", {Term::list({Term::compound("colore", {num(16777214), num(0), num(0),
                                                                                num(800), num(600)})}),
                                         Term::list({})}));
    db.add_end(Term::compound("ricorda_pagine", {str("b.pag")}));
    // Within one kind the stored order counts: a.pag is added later but at the front, so it is
    // written before b.pag.
    db.add_front(Term::compound("ricorda_pagine", {str("a.pag")}));
    db.add_end(Term::compound("tipo_operazione", {str("niente")}));  // a working fact is written too
    EXPECT_EQ(database_to_text(db),
              "ricorda_pagine(\"a.pag\")\r\n"
              "ricorda_pagine(\"b.pag\")\r\n"
              "sfondo([colore(16777214,0,0,800,600)],[])\r\n"
              "midi(\"C:\\\\corso\\\\a.mid\",\"\")\r\n"
              "tipo_operazione(\"niente\")\r\n");
    // An empty database gives empty text, without even a line end, and the shared database is left
    // empty for later tests.
    db.clear();
    EXPECT_EQ(database_to_text(db), "");
}

}  // namespace
}  // namespace pagedb
