// A page read again from the same text after the page's content was emptied: whatever happened
// to the page database in between, the facts and the unread lines are those a fresh read of the
// text over the same database gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

const std::string kPage =
    "sfondo([colore(255,rct(1,2,30,40))],[])\n"
    "ricorda_pagine(\"a\")\nnot a fact\nricorda_pagine(\"b\")\n"
    "immagini_assolute([immagine(\"C:\\\\x.bmp\",\"sprite\",\"1000 1 1\",rct(0,0,9,9))])\n";
const std::string kOtherPage = "ricorda_pagine(\"c\")\nsfondo([],[])\n";
// A kind the emptying of the page's content leaves: every read adds its fact again.
const std::string kKeptKindLine = "tipo_di_controllo(\"lista\")\n";
const Term kAdded = Term::compound("ricorda_pagine", {Term::string("aggiunta")});

void empty_store() {
    Database& db = database_pagina();
    db.clear();
    db.drop_spares();
}

// What `text` reads as over a page database holding `held` (read the same way) alone.
std::string fresh(const std::string& held, const std::string& text) {
    Database& db = database_pagina();
    empty_store();
    load_text(db, held);
    load_readable_text(db, text);
    std::string written = database_to_text(db);
    empty_store();
    return written;
}

std::string unread_numbers(const std::vector<UnreadLine>& unread) {
    std::string out;
    for (const UnreadLine& line : unread) out += std::to_string(line.number) + ":" + line.text + ";";
    return out;
}

struct Case {
    const char* name;
    std::string first, second;
    int reads;                                     // emptyings, each followed by a read of `second`
    std::function<void(Database&)> after_load;     // between a read and the emptying
    std::function<void(Database&)> after_emptying;  // between the emptying and the next read
    bool held_by_walk;                             // a walk holds the page's facts through the emptying
    std::string expected_held;                     // what the expected page holds before `second`
};

void empty_and_read(const Case& c, std::vector<UnreadLine>& unread) {
    Database& db = database_pagina();
    if (c.after_load) c.after_load(db);
    cancella_tutto_il_contenuto();
    if (c.after_emptying) c.after_emptying(db);
    unread = load_readable_text(db, c.second);
}

TEST(LoadMemo, AReadOfTheSameTextGivesWhatAFreshReadGives) {
    const auto add = [](Database& db) { db.add_end(kAdded); };
    const auto take_one = [](Database& db) { db.remove_first(Pattern::any("ricorda_pagine")); };
    const Case cases[] = {
        {"same text", kPage, kPage, 1, {}, {}, false, ""},
        {"same text, read five times", kPage, kPage, 5, {}, {}, false, ""},
        {"another text", kPage, kOtherPage, 1, {}, {}, false, ""},
        {"back to the first text", kOtherPage, kPage, 2, {}, {}, false, ""},
        {"a fact added before the emptying", kPage, kPage, 2, add, {}, false, ""},
        {"a fact taken before the emptying", kPage, kPage, 2, take_one, {}, false, ""},
        {"a fact added after the emptying", kPage, kPage, 1, {}, add, false, "ricorda_pagine(\"aggiunta\")\n"},
        {"a walk holds the facts", kPage, kPage, 2, {}, {}, true, ""},
        {"a kind the emptying keeps", kKeptKindLine + kPage, kKeptKindLine + kPage, 1, {}, {}, false, kKeptKindLine},
        {"an empty text", "", "", 2, {}, {}, false, ""},
    };
    Database& db = database_pagina();
    for (const Case& c : cases) {
        const std::string expected = fresh(c.expected_held, c.second);
        empty_store();
        const std::string expected_unread = unread_numbers(load_readable_text(db, c.second));
        empty_store();
        load_readable_text(db, c.first);
        std::vector<UnreadLine> unread;
        for (int read = 0; read < c.reads; ++read) {
            if (!c.held_by_walk) {
                empty_and_read(c, unread);
                continue;
            }
            db.for_each(Pattern::any("ricorda_pagine"), [&](const Term&) {
                empty_and_read(c, unread);
                return false;
            });
        }
        EXPECT_EQ(database_to_text(db), expected) << c.name;
        EXPECT_EQ(unread_numbers(unread), expected_unread) << c.name;
    }
    empty_store();
}

}  // namespace
}  // namespace pagedb
