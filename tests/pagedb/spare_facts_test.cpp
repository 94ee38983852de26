// Loading over the facts a removal took out: the loader reads each line over a removed fact of
// its kind, reusing its strings, lists and argument vectors, so every value of the old fact must
// be replaced, a fact still held by a walk must stay as it was, and a much larger old fact must
// not lend the new one its room.
#include <gtest/gtest.h>

#include <string>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

// The page as the loader reads it into an empty page database with nothing spare.
std::string fresh_load_of(const std::string& text) {
    // Serves as the reference for the other loads. It empties the page database before and after,
    // so callers must take the expected text before they load anything of their own.
    Database& db = database_pagina();
    db.clear();
    // Comes after clear(), because the facts that clear() removes become spare themselves and
    // would otherwise be read over.
    db.drop_spares();
    load_text(db, text);
    std::string written = database_to_text(db);
    // Emptied again so that the reference load leaves no spare facts behind for the load under
    // test to reuse.
    db.clear();
    db.drop_spares();
    return written;
}

const char* const kButton =
    R"(pulsanti([pulsante("C:\\corso\\a.bmp",0,0,120,40,1,1,121,41,"C:\\giu.bmp","#p.pag","mano","","Avanti","su","<x>","","","","","","mano","","Vai \"oltre\"","","","","","")]))";
// Against kButton this changes the length of the list, and its strings are both shorter and longer
// than the old ones, so leftovers from either side would show in the written text.
const char* const kTwoButtons =
    R"(pulsanti([pulsante("b",1,2,3,4,5,6,7,8,"","","","","","","","","","","","","","","","","","","",""),pulsante("a very long name of a picture file.bmp",-1,-2,-3,-4,-5,-6,-7,-8,"a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t")]))";
const char* const kText =
    R"(testo_semplice([testo_sem("testo","","","Riga\ndue",1,1,121,41,"0x0000 2",$[F4,FF,00,01],16711681)]))";
// The binaries have one byte and none, against the four of kText, so old bytes that were kept
// would be written out.
const char* const kTextShortFont =
    R"(testo_semplice([testo_sem("","a","b","c",9,9,9,9,"",$[0A],5),testo_sem("x","","","",0,0,0,0,"",$[],0)]))";
const char* const kControl = R"(controlli_pagina([controllo("lista","Scegli","<v>",5,5,125,45,["uno","due","tre"])]))";
const char* const kControlEmpty = R"(controlli_pagina([controllo("lista","","",0,0,0,0,[])]))";
const char* const kPages = "ricorda_pagine(\"a\")\nricorda_pagine(\"b\")\nricorda_pagine(\"c\")";
const char* const kPage = "ricorda_pagine(\"only\")";

// Each part gets its line end here, so a part may itself hold several lines, as kPages does, if it
// has no final line end.
std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text += std::string(part) + "\n";
    return text;
}

struct OverCase {
    std::string first;
    std::string second;
};

// The pairs cover the same page twice, values and lists that grow or shrink, more or fewer facts
// of a kind, kinds missing from the second page, and an empty list on either side.
TEST(SpareFacts, APageReadOverAnotherIsReadAsIfFresh) {
    const OverCase cases[] = {
        {lines({kButton, kText, kControl}), lines({kButton, kText, kControl})},
        {lines({kButton, kText, kControl}), lines({kTwoButtons, kTextShortFont, kControlEmpty})},
        {lines({kTwoButtons, kTextShortFont, kControlEmpty}), lines({kButton, kText, kControl})},
        {lines({kPages, kButton}), lines({kPage, kControl})},
        {lines({kPage}), lines({kPages})},
        {lines({kText}), lines({kButton, kControl})},
        {lines({"pulsanti([])"}), lines({kTwoButtons})},
        {lines({kTwoButtons}), lines({"pulsanti([])"})},
    };
    Database& db = database_pagina();
    // Facts can be taken out kind by kind or all at once, and the next load must come out the same
    // after both.
    for (bool by_kind : {false, true}) {
        for (const auto& c : cases) {
            // Has to come before the first load, since it clears the database and drops the spare
            // facts.
            const std::string expected = fresh_load_of(c.second);
            load_text(db, c.first);
            if (by_kind)
                for (int number = 1; number <= db.kind_count(); ++number) db.remove_all(number);
            else
                db.clear();
            // No drop_spares() since the removal: that would leave nothing to read over and the
            // comparison would prove nothing.
            load_text(db, c.second);
            EXPECT_EQ(database_to_text(db), expected) << c.first << "\nthen\n" << c.second;
            db.clear();
        }
    }
    db.drop_spares();
}

// A fact abandoned halfway must neither be stored nor leave its partial values to a later load.
TEST(SpareFacts, ALineThatFailsOverSpareFactsLeavesTheNextLoadWhole) {
    Database& db = database_pagina();
    const std::string page = lines({kButton, kText, kControl});
    const std::string expected = fresh_load_of(page);
    load_text(db, page);
    db.clear();
    // The text fact breaks in its binary, halfway through a fact read over the old one.
    const std::string broken = lines({kTwoButtons, "testo_semplice([testo_sem(\"t\",\"\",\"\",\"\",1,1,1,1,\"\",$[0G],1)])"});
    // The button line is read whole; the text line then fails at 0G, which is no hexadecimal byte,
    // after its strings and numbers have been read.
    EXPECT_THROW(load_text(db, broken), RunError);
    EXPECT_EQ(db.count("testo_semplice"), 0u);
    // Removes the buttons loaded before the failure, so the page below is read over facts from
    // both earlier loads.
    db.clear();
    load_text(db, page);
    EXPECT_EQ(database_to_text(db), expected);
    db.clear();
    db.drop_spares();
}

TEST(SpareFacts, AFactHeldByAWalkIsNotReadOver) {
    Database& db = database_pagina();
    const std::string expected = fresh_load_of(lines({kTwoButtons}));
    load_text(db, lines({kButton}));
    // A copy, since the fact in the database is removed during the walk and could not serve to
    // compare with itself.
    const Term before = *db.first(Pattern::any("pulsanti"));
    db.for_each(Pattern::any("pulsanti"), [&](const Term& held) {
        // Removes the very fact the walk is on; the load that follows must not reuse it while held
        // still refers to it.
        db.clear();
        load_text(db, lines({kTwoButtons}));
        // It also fails if the walk goes on to the newly loaded fact, which differs from the copy.
        EXPECT_EQ(held, before);
    });
    EXPECT_EQ(database_to_text(db), expected);
    db.clear();
    db.drop_spares();
}

TEST(SpareFacts, AFactReadOverAMuchLargerOneDoesNotKeepItsRoom) {
    Database& db = database_pagina();
    std::string items, bytes;
    // The comma goes before every item but the first, giving a list of 5000 strings.
    for (int i = 0; i < 5000; ++i) items += i ? ",\"x\"" : "\"x\"";
    for (int i = 0; i < 5000; ++i) bytes += i ? ",0A" : "0A";
    // Fills each kind of storage with far more than the next page needs: a string of 100000
    // characters, a list of 5000 items and a binary of 5000 bytes, plus a string of just 50.
    load_text(db, "ricorda_pagine(\"" + std::string(100000, 'a') + "\")\n" +
                      "altre_specifiche_per_controlli(\"" + std::string(50, 'b') + "\",\"\",[" + items + "])\n" +
                      "font_presente($[" + bytes + "])\n");
    // Keeps the spare facts on purpose, so that the small page is offered the large storage.
    db.clear();
    load_text(db, "ricorda_pagine(\"a\")\naltre_specifiche_per_controlli(\"b\",\"\",[\"x\"])\nfont_presente($[0A])\n");
    const Term page = *db.first(Pattern::any("ricorda_pagine"));
    const Term control = *db.first(Pattern::any("altre_specifiche_per_controlli"));
    const Term font = *db.first(Pattern::any("font_presente"));
    EXPECT_EQ(page.args()[0].as_string(), "a");
    EXPECT_EQ(control.args()[0].as_string(), "b");
    EXPECT_EQ(control.args()[2].items().size(), 1u);
    EXPECT_EQ(font.args()[0].as_binary(), "\x0A");
    // The first() copies above have their own room; look at the stored facts themselves.
    db.for_each(Pattern::any("ricorda_pagine"),
                [](const Term& f) { EXPECT_LT(f.args()[0].as_string().capacity(), 1000u); });
    db.for_each(Pattern::any("altre_specifiche_per_controlli"), [](const Term& f) {
        // The limit lies below the 50 characters of the old string, so keeping even that modest
        // room fails, while it leaves space for the small buffer a string may have built in.
        EXPECT_LT(f.args()[0].as_string().capacity(), 40u);
        // The list now holds one item; a capacity near the old 5000 would mean the vector was
        // kept.
        EXPECT_LT(f.args()[2].items().capacity(), 100u);
    });
    db.for_each(Pattern::any("font_presente"),
                [](const Term& f) { EXPECT_LT(f.args()[0].as_binary().capacity(), 1000u); });
    db.clear();
    db.drop_spares();
}

}  // namespace
}  // namespace pagedb
