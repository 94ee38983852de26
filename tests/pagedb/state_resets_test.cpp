/*
 * Checks what the removals and the default-setting resets leave behind in three fact stores. The
 * databases are shared between tests, so the StateResets fixture empties them around its tests,
 * while the ResetTables tests only read tables and kind declarations. The broad tests put one
 * recognisable old fact into each kind, run one reset, then count the facts of the kinds it should
 * or should not have changed. Two further tests follow a whole sequence: defaults, then the two
 * save steps cancella_tutto_bene and ancora, then the defaults again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "pagedb/databases.h"
#include "pagedb/reset_tables.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

// The two bytes come back as $[01,02] in the expected setup_default_disegni fact. The handles
// below are written in hexadecimal, 0x2a as ~2a and 0x2b as ~2b.
const Term kFont = Term::binary("\x01\x02");
const Term kWindow1 = Term::handle(0x2a);
const Term kWindow2 = Term::handle(0x2b);
// Both the filling and the search for wrongly touched kinds run over this list, so a reset that
// changed a store outside it would go unnoticed.
constexpr Store kStores[] = {Store::pagina, Store::stato, Store::animazione};

// A value of the type: zero, empty text, empty list, or the type's first alternative.
Term sample_of(const Type& type) {
    // An empty list is returned without a look at the element type, so a domain that holds a list
    // of itself still gives a finite sample.
    if (type.kind == Type::Kind::List) return Term::list({});
    if (type.kind == Type::Kind::Domain) {
        // The recursion ends only while the first alternative does not lead back to its own domain
        // through arguments that are not lists.
        const Functor& f = type.functors.front();
        std::vector<Term> args;
        for (const Type* arg : f.args) args.push_back(sample_of(*arg));
        return Term::compound(f.name, std::move(args));
    }
    // These values differ from what the default resets write, such as 7 against 0 or 1, "vecchio"
    // against "vero", and handle ~99 against ~2a. An old fact left at the front therefore cannot
    // pass for a new one.
    switch (type.base) {
    case BaseType::Real: return Term::real(0.5);
    case BaseType::String: case BaseType::Symbol: return Term::string("vecchio");
    case BaseType::Char: return Term::character('v');
    case BaseType::Binary: case BaseType::Font: return Term::binary("v");
    case BaseType::Window: case BaseType::Picture: return Term::handle(0x99);
    default: return Term::integer(7);
    }
}

// Puts one old fact into every kind of every store the resets touch.
void fill_every_kind() {
    for (Store s : kStores) {
        Database& db = store(s);
        // Kinds are numbered from 1, because 0 is what kind_number gives for a name the store does
        // not declare.
        for (int n = 1; n <= db.kind_count(); ++n) {
            std::vector<Term> args;
            for (const Type* arg : db.kind(n).args) args.push_back(sample_of(*arg));
            db.add_end(Term::compound(db.kind(n).name, std::move(args)));
        }
    }
}

// Reads the text against the kinds of its own store, so an expected fact with a misspelt name or
// wrong arguments ends in an exception instead of a misleading comparison. Trailing text gives no
// term and is turned into an exception here.
Term fact(Store s, const std::string& text) {
    auto parsed = string_to_term(text, store(s).kinds());
    if (!parsed) throw std::invalid_argument(text);
    return *parsed;
}

using Kinds = std::set<std::pair<Store, std::string>>;

// The set keeps a kind once even if two steps name it, and the store in the pair keeps apart kinds
// of the same name in different stores.
Kinds kinds_of(const ResetTable& table) {
    Kinds kinds;
    for (const ResetStep& step : table) kinds.emplace(step.store, std::string(step.kind));
    return kinds;
}

// Clearing beforehand drops what earlier tests left in the shared databases; clearing afterwards
// keeps these facts from tests that do not use the fixture.
class StateResets : public ::testing::Test {
protected:
    void SetUp() override { clear_all_databases(); }
    void TearDown() override { clear_all_databases(); }
};

// al() holds only for "voduru" and il() only for "zureduv"; a missing mode fact or another mode
// leaves both false.
TEST_F(StateResets, GuardsHoldOnlyInTheirOwnMode) {
    const struct {
        std::optional<const char*> mode;
        bool author, reader;
    } cases[] = {
        {std::nullopt, false, false},
        {"voduru", true, false},
        {"zureduv", false, true},
        {"marcatura sottofinestra", false, false},
        {"marcatura panorama", false, false},
    };
    for (const auto& c : cases) {
        // Takes out the mode of the previous case, so that one mode fact at most is present and
        // the nullopt case really runs with none.
        database_stato().remove_all("voduru_zureduv");
        if (c.mode) database_stato().add_front(Term::compound("voduru_zureduv", {Term::string(*c.mode)}));
        EXPECT_EQ(al(), c.author) << c.mode.value_or("no mode");
        EXPECT_EQ(il(), c.reader) << c.mode.value_or("no mode");
    }
}

TEST_F(StateResets, NoGuardHoldsBetweenTheSaveStepsUntilTheDefaultsReturn) {
    rimetti_tutto(kFont);
    // The defaults set "voduru", so the mode is swapped by hand for "zureduv". With il() true at
    // the start, its fall to false can be put down to the save step.
    database_stato().remove_all("voduru_zureduv");
    database_stato().add_front(Term::compound("voduru_zureduv", {Term::string("zureduv")}));
    ASSERT_TRUE(il());
    cancella_tutto_bene();
    EXPECT_FALSE(al());
    EXPECT_FALSE(il());
    ancora();
    EXPECT_FALSE(al());
    EXPECT_FALSE(il());
    // The defaults bring back "voduru" and not the mode held before the save, so al() now holds
    // although il() did at the start.
    rimetti_tutto(kFont);
    EXPECT_TRUE(al());
    EXPECT_FALSE(il());
}

TEST(ResetTables, EveryKindIsDeclaredInItsStore) {
    const ResetTable* tables[] = {
        &table_cancella_tutto_bene(), &table_ancora(), &table_cancella_il_cancellabile(),
    };
    // These tables depend on a font or a window, so they are built by a call and held by value,
    // while the tables above are reached through pointers.
    const ResetTable built[] = {
        table_rimetti_tutto(kFont), table_rimetti_tutto1(kWindow1), table_page_window_create(kWindow1),
    };
    // A non-fatal check lets one run report the undeclared names of several tables, each with its
    // kind.
    auto check = [](const ResetTable& table) {
        for (const ResetStep& step : table)
            EXPECT_NE(store(step.store).kind_number(step.kind), 0) << step.kind;
    };
    for (const ResetTable* t : tables) check(*t);
    for (const ResetTable& t : built) check(t);
}

// The declaration of the page database marks each working kind with the save step that removes
// it; the two save tables must agree with those marks.
TEST(ResetTables, SaveTablesRemoveExactlyThePageKindsMarkedForThem) {
    const struct {
        const ResetTable& table;
        PageRole role;
    } cases[] = {{table_cancella_tutto_bene(), kA}, {table_ancora(), kB}};
    const Database& page = database_pagina();
    // Comparing whole sets fails in both directions: for a marked kind the table forgets and for a
    // listed kind that lacks the mark. Steps for other stores are left out, since the marks exist
    // only for page kinds, and the roles are tested as bits.
    for (const auto& c : cases) {
        std::set<std::string> in_table, marked;
        for (const ResetStep& step : c.table)
            if (step.store == Store::pagina) in_table.emplace(step.kind);
        for (int n = 1; n <= page.kind_count(); ++n)
            if (page_kind_roles(n) & c.role) marked.insert(page.kind(n).name);
        EXPECT_EQ(in_table, marked) << "role " << c.role;
    }
}

TEST_F(StateResets, RemovalResetsEmptyTheirKindsAndTouchNothingElse) {
    Kinds content;
    for (int n = 1; n <= database_pagina().kind_count(); ++n)
        if (is_content_kind(n)) content.emplace(Store::pagina, database_pagina().kind(n).name);
    // Three of the removed sets come from the same tables that the resets are named after, so a
    // step lost from a table would vanish from the expectation too. The fixed counts catch that; a
    // deliberate change to a table needs its count changed as well.
    const struct {
        const char* name;
        std::function<void()> reset;
        Kinds removed;
        std::size_t kind_count;
    } cases[] = {
        {"cancella_tutto_bene", cancella_tutto_bene, kinds_of(table_cancella_tutto_bene()), 97},
        {"ancora", ancora, kinds_of(table_ancora()), 46},
        {"cancella_il_cancellabile", [] { cancella_il_cancellabile(); }, kinds_of(table_cancella_il_cancellabile()), 28},
        {"cancella_tutto_il_contenuto", cancella_tutto_il_contenuto, content, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.removed.size(), c.kind_count);
        // Clearing must come before filling, or facts left by the previous case would raise the
        // counts above one.
        clear_all_databases();
        fill_every_kind();
        c.reset();
        for (Store s : kStores) {
            const Database& db = store(s);
            for (int n = 1; n <= db.kind_count(); ++n) {
                const std::string& kind = db.kind(n).name;
                // A listed kind must be empty and the others must still hold exactly their one old
                // fact, so a fact added by a removal fails here as well.
                EXPECT_EQ(db.count(n), c.removed.count({s, kind}) ? 0u : 1u) << db.name() << " " << kind;
            }
        }
    }
}

// After the reset each listed kind holds `count` facts, the newest (first) being `fact`; a
// count of 0 names only the kind. Every kind starts with one old fact.
TEST_F(StateResets, DefaultResetsReplaceOldFactsWithTheirValues) {
    constexpr Store P = Store::pagina, S = Store::stato;
    // The text is a full fact when count is above 0 and a bare kind name when it is 0.
    struct Expect {
        Store store;
        std::string fact;
        std::size_t count = 1;
    };
    // A count of 2 marks a kind to which the reset adds without removing. For
    // numero_per_mia_animazione the old fact with handle ~99 stays behind the new one with ~2a; a
    // count of 1 shows that the old fact was replaced.
    const struct {
        const char* name;
        std::function<void()> reset;
        std::vector<Expect> expected;
    } cases[] = {
        {"rimetti_tutto", [] { rimetti_tutto(kFont); },
         {{S, R"(setup_default_disegni("trasparente","1",0,0,$[01,02]))"},
          {S, R"(premuto_per_panorama("prima volta",0,0))"},
          {S, "numero_per_lo_zoom(0)"},
          {S, R"(prima_volta_delle_immagini("prima volta"))"},
          {S, R"(prima_volta_dei_collegati("vero"))"},
          {S, "dammi_il_numero_per_pulsante_collegato(1)"},
          {S, "numero_per_altro(1)"},
          {S, "numero_per_argomento(1)"},
          {S, R"(prima_volta_mano("prima"))"},
          {S, R"(prima_volta_per_immagini("vero"))"},
          {S, R"(prima_volta_per_albero("vero"))"},
          {S, R"(prima_volta_per_rtf("vero"))"},
          {S, R"(prima_volta_per_controlli("vero"))"},
          {S, R"(prima_volta_del_testo("prima"))"},
          {S, R"(prima_volta_timer("vero"))"},
          {S, R"(voduru_zureduv("voduru"))"}}},
        {"rimetti_tutto1", [] { rimetti_tutto1(kWindow1); },
         {{S, R"(prima_volta_per_avi("vero"))"},
          {P, R"(prima_volta_di_update("prima"))"},
          {P, R"(tipo_operazione("niente"))"},
          {S, R"(prima_volta_per_immagini("vero"))"},
          {S, R"(prima_volta_per_albero("vero"))"},
          {S, R"(prima_volta_per_rtf("vero"))"},
          {S, R"(prima_volta_per_controlli("vero"))"},
          {P, "rettangolo_vecchio_per_maniglie(rct(0,0,0,0))"},
          {P, R"(prima_volta_disegno_tabella("vero"))"},
          {P, R"(premuto_per_trascina("falso",0,0))"},
          {P, R"(voduru_per_trascina("vero"))"},
          {P, R"(prima_volta_di_drag("vero"))"},
          {P, "numero_per_mia_animazione(~2a,1)", 2},
          {P, "coordinate_scroll(0,0)"},
          {P, "pittura", 0},
          {P, R"(prima_volta_di_dentro("vero"))"},
          {P, R"(prima_volta_pulsanti_animati("vero"))"},
          {P, "dammi_il_numero_per_pulsanti_animati(0)"},
          {P, "posizionetesto(0)"},
          {P, "numero_scroll(0,0)"},
          {P, "immagine_da_disegnare(1)"},
          {P, R"(prima_volta("prima volta"))", 2},
          {P, R"(timer_ecco("esiste"))"},
          {P, "numero_per_move(1)"},
          {P, R"(prima_volta_move("prima volta"))"},
          {P, "numero_per_lo_sprite(1)"},
          {P, "numero_spostamento_sprite(1)"},
          {P, R"(prima_volta_del_suono("vero"))"},
          {P, "coppia_finestre", 0},
          {P, R"(prima_volta_della_finestrella("vero"))"},
          {P, "numero_per_stream_di_immagini_senza_suoni(1)"},
          {P, "puntoverticaletesto(0)"}}},
        // The page window's own handles rectangle is overwritten by rimetti_tutto1, its last step.
        {"page_window_create_facts", [] { page_window_create_facts(kWindow1); },
         {{S, R"(prima_volta_di_pulsante("vero"))"},
          {S, R"(update_dei_pulsanti("no"))"},
          {S, R"(prima_volta_di_pulsante_collegato("vero"))"},
          {S, R"(prima_volta_per_fermarlo("falso"))"},
          {P, "rettangolo_vecchio_per_maniglie(rct(0,0,0,0))"},
          {S, "zona_selezionata", 0},
          {P, "vecchie_coordinate", 0},
          {S, "posizione_ascensore(~2a,0)"},
          {S, R"(prima_volta_testo_semplice("vero"))"},
          {S, "rettangolo_per_dialogo(rct(0,0,0,0))"},
          {P, "numero_per_mia_animazione(~2a,1)", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_all_databases();
        fill_every_kind();
        c.reset();
        for (const Expect& e : c.expected) {
            const Database& db = store(e.store);
            // The bare name goes straight to count() and is not parsed, because the reader refuses
            // the name of a kind with arguments when they are absent.
            if (e.count == 0) {
                EXPECT_EQ(db.count(e.fact), 0u) << e.fact;
                continue;
            }
            const Term expected = fact(e.store, e.fact);
            const auto facts = db.all(Pattern::any(expected.functor()));
            // This has to be a fatal check, since front() on an empty result would be undefined. A
            // failure also ends the remaining cases.
            ASSERT_EQ(facts.size(), e.count) << e.fact;
            EXPECT_EQ(term_to_string(facts.front()), term_to_string(expected));
        }
    }
}

// Starts from empty stores, so the counts of 2 come from the two windows alone and not from old
// sample facts.
TEST_F(StateResets, PageWindowDefaultsAccumulateUntilASave) {
    rimetti_tutto(kFont);
    rimetti_tutto1(kWindow1);
    rimetti_tutto1(kWindow2);
    Database& page = database_pagina();
    // The newest fact comes first, so the second window's ~2b stands before ~2a.
    EXPECT_EQ(page.all(Pattern::any("numero_per_mia_animazione")),
              (std::vector<Term>{fact(Store::pagina, "numero_per_mia_animazione(~2b,1)"),
                                 fact(Store::pagina, "numero_per_mia_animazione(~2a,1)")}));
    EXPECT_EQ(page.count("prima_volta"), 2u);

    cancella_tutto_bene();
    ancora();
    EXPECT_EQ(page.count("numero_per_mia_animazione"), 0u);
    EXPECT_EQ(page.count("prima_volta"), 0u);
    // After both save steps a single window leaves one fact of each accumulating kind, and
    // setup_default_disegni stays at one although rimetti_tutto has run twice.
    rimetti_tutto(kFont);
    rimetti_tutto1(kWindow2);
    EXPECT_EQ(page.all(Pattern::any("numero_per_mia_animazione")),
              std::vector<Term>{fact(Store::pagina, "numero_per_mia_animazione(~2b,1)")});
    EXPECT_EQ(page.count("prima_volta"), 1u);
    EXPECT_EQ(database_stato().count("setup_default_disegni"), 1u);
}

}  // namespace
}  // namespace pagedb
