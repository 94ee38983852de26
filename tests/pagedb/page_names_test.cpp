/*
 * Runs two text helpers over tables of inputs: testo_costruito, which gives the next page name of
 * a series, and dammi_rect_giusto, which reads four integers as a rectangle. The rows are
 * independent and a mismatch prints its input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pagedb/page_names.h"

namespace pagedb {
namespace {

// The number is written afresh, so leading zeros go: lez_007 gives lez_8. In
// c:\mio_corso\pagina_3.pag the first underscore is the folder's, what follows it is no integer,
// and the name comes back as it was.
TEST(PageNames, NextNameOfASeriesGrowsTheNumberAfterTheFirstUnderscore) {
    const struct {
        const char* name;
        const char* next;
    } cases[] = {
        {"pagina_9.pag", "pagina_10.pag"},
        {"lez_007.pag", "lez_8.pag"},
        {"pagina_-1.pag", "pagina_0.pag"},
        {"lez_3", "lez_4"},
        {"pagina_ 9 .pag", "pagina_10.pag"},
        {"c:\\corso\\lez_3.pag", "c:\\corso\\lez_4.pag"},
        // A dot in a folder name is no extension.
        {"c:\\corso.v2\\lez_3", "c:\\corso.v2\\lez_4"},
        // Unchanged: no integer after the first underscore, or no underscore at all.
        {"a_b_2.pag", "a_b_2.pag"},
        {"pagina.pag", "pagina.pag"},
        {"pagina_.pag", "pagina_.pag"},
        {"c:\\mio_corso\\pagina_3.pag", "c:\\mio_corso\\pagina_3.pag"},
        {"pagina_+3.pag", "pagina_+3.pag"},
        {"pagina_99999999999.pag", "pagina_99999999999.pag"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(testo_costruito(c.name), c.next) << c.name;
}

// Extra blanks are accepted, but a wrong count, trailing letters, a fraction or an oversized
// number gives nullopt, not a partly filled rectangle.
TEST(PageNames, ZoneTextReadsAsFourIntegers) {
    const struct {
        const char* text;
        std::optional<Rct> rect;
    } cases[] = {
        {"10 20 300 400", Rct{10, 20, 300, 400}},
        {"  -5  0 7   8  ", Rct{-5, 0, 7, 8}},
        {"10 20 30", std::nullopt},
        {"10 20 30 40 50", std::nullopt},
        {"10 20 3x 40", std::nullopt},
        {"10 20 30 4.5", std::nullopt},
        {"10 20 30 99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(dammi_rect_giusto(c.text), c.rect) << c.text;
}

}  // namespace
}  // namespace pagedb
