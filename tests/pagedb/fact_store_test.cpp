/*
 * Exercises the fact store through the state database: the order of facts within a kind, removal
 * by value or by pattern, walks during which facts come and go, type checks on adding, and the
 * reuse of removed facts. Facts are built as compound terms, added at the front or the end, and
 * read back by look-up, count or walk. The database is shared by the whole process, so the fixture
 * empties it before and after each test.
 */
#include "pagedb/fact_store.h"

#include <gtest/gtest.h>

#include "pagedb/databases.h"

namespace pagedb {
namespace {

Term str(const char* s) { return Term::string(s); }
// The kind is simply the name of the compound, so the same helper also builds nested terms such as
// the "colore" elements of a list.
Term fact(const char* kind, std::vector<Term> args) { return Term::compound(kind, std::move(args)); }

class FactStoreTest : public ::testing::Test {
protected:
    void SetUp() override { clear_all_databases(); }
    void TearDown() override { clear_all_databases(); }
    // A reference to the shared database, not a copy; clearing removes the facts but leaves the
    // declared kinds usable.
    Database& db = database_stato();
    // Lists the first argument of each fact in store order. It suits kinds whose first argument is
    // a string, and the callback returns nothing, so the walk goes to the end.
    std::vector<std::string> values(const char* kind) {
        std::vector<std::string> out;
        db.for_each(Pattern::any(kind), [&](const Term& t) { out.push_back(t.args()[0].as_string()); });
        return out;
    }
};

TEST_F(FactStoreTest, AddAtFrontWithoutRemovingLeavesNewestFirst) {
    db.add_front(fact("spedito", {str("a")}));
    db.add_front(fact("spedito", {str("b")}));
    // Traced: "a" alone, then "b" in front gives b, a, and "c" at the end gives b, a, c.
    db.add_end(fact("spedito", {str("c")}));
    EXPECT_EQ(values("spedito"), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(db.first(Pattern::any("spedito"))->args()[0].as_string(), "b");
}

TEST_F(FactStoreTest, RemoveFirstMatchRemovesOnlyTheFirstOfTwoEqualFacts) {
    db.add_end(fact("nome_generico_e_numero", {str("x"), Term::integer(1)}));
    db.add_end(fact("nome_generico_e_numero", {str("y"), Term::integer(2)}));
    db.add_end(fact("nome_generico_e_numero", {str("x"), Term::integer(1)}));
    EXPECT_TRUE(db.remove_first(fact("nome_generico_e_numero", {str("x"), Term::integer(1)})));
    EXPECT_EQ(db.count("nome_generico_e_numero"), 2u);
    // The last fact tells which of the equal two went: removing the first leaves y, x, whereas
    // removing the second would leave x, y with the same count.
    EXPECT_EQ(db.all(Pattern::any("nome_generico_e_numero")).back(),
              fact("nome_generico_e_numero", {str("x"), Term::integer(1)}));
    // A pattern with a wildcard: the first fact whose number is 2.
    EXPECT_TRUE(db.remove_first(Pattern{"nome_generico_e_numero", {std::nullopt, Term::integer(2)}}));
    // The single fact with number 2 is already gone, so the same pattern now finds nothing,
    // returns false and leaves the count at 1.
    EXPECT_FALSE(db.remove_first(Pattern{"nome_generico_e_numero", {std::nullopt, Term::integer(2)}}));
    EXPECT_EQ(db.count("nome_generico_e_numero"), 1u);
}

TEST_F(FactStoreTest, WalkThatRemovesEachVisitedFactVisitsAllOnceAndEmptiesTheKind) {
    for (const char* s : {"a", "b", "c"}) db.add_end(fact("spedito", {str(s)}));
    std::vector<std::string> seen;
    db.for_each(Pattern::any("spedito"), [&](const Term& t) {
        seen.push_back(t.args()[0].as_string());
        // The visited fact serves as its own removal pattern, so the walk must keep it readable
        // and still find its way to the next one.
        EXPECT_TRUE(db.remove_first(t));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(db.count("spedito"), 0u);
}

TEST_F(FactStoreTest, WalkSkipsFactsRemovedAheadAndIgnoresFactsAdded) {
    for (const char* s : {"a", "b", "c"}) db.add_end(fact("spedito", {str(s)}));
    std::vector<std::string> seen;
    db.for_each(Pattern::any("spedito"), [&](const Term& t) {
        seen.push_back(t.args()[0].as_string());
        // Changes the store once, during the visit to "a": "b" is removed before the walk reaches
        // it and "d" is added behind "c". The walk goes on to "c" and ends there, while "d" stays
        // stored.
        if (seen.size() == 1) {
            db.remove_first(fact("spedito", {str("b")}));
            db.add_end(fact("spedito", {str("d")}));
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(values("spedito"), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(FactStoreTest, SingleValuedSettingIsReplacedByRemoveAllThenAddFront) {
    db.remove_all("voduru_zureduv");  // succeeds on an empty kind
    db.add_front(fact("voduru_zureduv", {str("voduru")}));
    // Adding at the front does not replace anything, so without this removal both values would
    // remain in the kind.
    db.remove_all("voduru_zureduv");
    db.add_front(fact("voduru_zureduv", {str("zureduv")}));
    EXPECT_EQ(values("voduru_zureduv"), (std::vector<std::string>{"zureduv"}));
    EXPECT_FALSE(db.first(Pattern{"voduru_zureduv", {str("voduru")}}).has_value());
}

TEST_F(FactStoreTest, FirstSolutionStopsTheWalkWhenTheCallbackSaysSo) {
    for (const char* s : {"a", "b", "c"}) db.add_end(fact("spedito", {str(s)}));
    int visits = 0;
    // The returned bool says whether to go on: the first visit gives 1 < 2 and continues, the
    // second gives 2 < 2 and stops before "c".
    db.for_each(Pattern::any("spedito"), [&](const Term&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

TEST_F(FactStoreTest, UndeclaredKindsAndIllTypedFactsAreProgrammingErrors) {
    EXPECT_THROW(db.add_end(fact("non_dichiarato", {str("a")})), std::invalid_argument);
    EXPECT_THROW(db.add_end(fact("spedito", {Term::integer(1)})), std::invalid_argument);
    EXPECT_THROW(db.add_end(fact("spedito", {str("a"), str("b")})), std::invalid_argument);
    // The number 2 to the power 40 does not fit in 32 bits, and it is refused instead of being cut
    // down to a value that fits.
    EXPECT_THROW(db.add_end(fact("tipo_finestra_num", {Term::integer(1LL << 40)})), std::invalid_argument);
    // Removing and looking up also refuse an undeclared kind, so a misspelt name is not mistaken
    // for a declared kind that has no facts.
    EXPECT_THROW(db.remove_all("non_dichiarato"), std::invalid_argument);
    EXPECT_THROW(db.first(Pattern::any("non_dichiarato")), std::invalid_argument);
}

// Arguments known to conform to a type skip only the check of that very type: every other
// argument, and the arity, are checked as add_front checks them.
TEST_F(FactStoreTest, ArgumentsOfAKnownTypeAreCheckedOnlyAgainstAnotherType) {
    const Type* colours = &type_named("[colore]");
    const Type* images = &type_named("[immagine]");
    const Term colour_list = Term::list({fact("colore", {Term::integer(255), Term::integer(0), Term::integer(0),
                                                         Term::integer(10), Term::integer(10)})});
    const Term strings = Term::list({str("non un colore")});
    const struct {
        const char* what;
        std::vector<Term> args;
        // Matched to the arguments by position. A nullptr, or a place past the end of the list,
        // means that nothing is known and the argument is checked in full; this is why the bad
        // third argument is caught when just two entries are given.
        std::vector<const Type*> known;
        bool added;
    } cases[] = {
        {"known as declared", {str("p.pag"), colour_list, Term::list({})}, {nullptr, colours, images}, true},
        {"nothing known", {str("p.pag"), colour_list, Term::list({})}, {}, true},
        {"known as another type", {str("p.pag"), strings, Term::list({})}, {nullptr, images, images}, false},
        {"bad argument not known", {Term::integer(1), colour_list, Term::list({})}, {nullptr, colours, images}, false},
        {"bad argument past the known", {str("p.pag"), colour_list, strings}, {nullptr, colours}, false},
        {"one argument missing", {str("p.pag"), colour_list}, {nullptr, colours, images}, false},
    };
    for (const auto& c : cases) {
        // Empties the kind for each case, so that the count of 0 after a refusal speaks of that
        // case alone.
        db.remove_all("sfondo_f");
        const Term record = fact("sfondo_f", c.args);
        if (c.added) {
            db.add_front(record, c.known);
            EXPECT_EQ(db.first(Pattern::any("sfondo_f")), record) << c.what;
        } else {
            EXPECT_THROW(db.add_front(record, c.known), std::invalid_argument) << c.what;
            EXPECT_EQ(db.count("sfondo_f"), 0u) << c.what;
        }
    }
    // Knowing the argument types does not excuse the kind itself: its name must still be declared.
    EXPECT_THROW(db.add_front(fact("non_dichiarato", {str("a")}), std::vector<const Type*>{nullptr}),
                 std::invalid_argument);
}

// A kind given by its number is checked as one given by its name: a fact of another kind or of
// other types is refused, and a look-up by number finds what the one by name finds.
TEST_F(FactStoreTest, AKindGivenByItsNumberIsCheckedAndLookedUpAsByItsName) {
    const int number = db.declared_number("spedito");
    const struct {
        const char* what;
        Term fact;
        bool added;
    } cases[] = {
        {"of the kind", fact("spedito", {str("a")}), true},
        {"of another kind", fact("voduru_zureduv", {str("a")}), false},
        {"of another type", fact("spedito", {Term::integer(1)}), false},
        {"one argument too many", fact("spedito", {str("a"), str("b")}), false},
        {"not a compound", str("spedito"), false},
    };
    for (const auto& c : cases) {
        db.remove_all(number);
        if (c.added) {
            db.add_front(number, c.fact, {});
            EXPECT_EQ(db.first(Pattern::any("spedito")), c.fact) << c.what;
        } else {
            // The number alone does not decide: the fact must be a compound with that kind's own
            // name, arity and types. The count by number then shows that a refused fact left
            // nothing behind.
            EXPECT_THROW(db.add_front(number, c.fact, {}), std::invalid_argument) << c.what;
            EXPECT_EQ(db.count(number), 0u) << c.what;
        }
    }
    db.add_front(number, fact("spedito", {str("a")}), {});
    for (const char* value : {"a", "b"}) {
        const Pattern pattern{"spedito", {str(value)}};
        // "a" is stored and "b" is not, so the two ways of looking up must agree on a hit as well
        // as on a miss.
        EXPECT_EQ(db.contains(number, pattern), db.contains(pattern)) << value;
    }
    EXPECT_TRUE(db.contains(number, Pattern::any("spedito")));
}

// A spare made over where it lies goes in front of its kind; one its remake declines is dropped,
// and one made into a fact of other types is refused as add_front refuses it. A fact a walk still
// holds is never made over.
TEST_F(FactStoreTest, ASpareMadeOverGoesInFrontAndADeclinedOneIsDropped) {
    const int number = db.declared_number("spedito");
    // Added at the front one by one, as the registry adds its entries: the spares come in the order
    // the facts were added, so that adding them again in that order makes each over from itself.
    for (const char* value : {"a", "b", "c", "d"}) db.add_front(fact("spedito", {str(value)}));
    // Removed facts are kept as spares, here four of them, which the calls below take in the order
    // a, b, c, d.
    db.remove_all(number);
    std::vector<std::string> seen;
    // Builds a callback that notes the spare's old value before overwriting it, so that "seen"
    // shows which spares were offered and in what order. The value and the answer are copied into
    // the callback, as it outlives this call.
    const auto remake_to = [&](const char* value, bool accept) {
        return [&seen, value, accept](Term& spare) {
            seen.push_back(spare.args()[0].as_string());
            spare.args()[0] = str(value);
            return accept;
        };
    };
    EXPECT_TRUE(db.add_front_remade(number, {}, remake_to("x", true)));
    EXPECT_FALSE(db.add_front_remade(number, {}, remake_to("y", false)));
    EXPECT_TRUE(db.add_front_remade(number, {}, remake_to("z", true)));
    // "a" became x and went in, "b" became y but was declined, and "c" became z and went in front
    // of x.
    EXPECT_EQ(values("spedito"), (std::vector<std::string>{"z", "x"}));
    // Uses up the last spare, "d". Its callback accepts, but the integer does not fit the declared
    // string, so the fact is refused and the stored ones stay as they were.
    EXPECT_THROW(db.add_front_remade(number, {},
                                     [](Term& spare) {
                                         spare.args()[0] = Term::integer(1);
                                         return true;
                                     }),
                 std::invalid_argument);
    EXPECT_EQ(values("spedito"), (std::vector<std::string>{"z", "x"}));
    // No spare is left, so the call returns false without running the callback, and "seen" ends at
    // "c".
    EXPECT_FALSE(db.add_front_remade(number, {}, remake_to("w", true)));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));

    db.for_each(number, [&](const Term& held) {
        // A real copy, taken before the removal; comparing the held reference with itself would
        // prove nothing.
        const Term before = held;
        db.remove_all(number);
        // The walk still holds the removed fact. The callback would accept, so a false result
        // means that no spare was offered to it.
        EXPECT_FALSE(db.add_front_remade(number, {}, remake_to("w", true)));
        EXPECT_EQ(held, before);
        return false;
    });
    // The database outlives the test, so the spares are let go here and not left for whatever runs
    // next.
    db.drop_spares();
}

}  // namespace
}  // namespace pagedb
