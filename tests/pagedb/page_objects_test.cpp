// The typed records of page-object terms against the declared terms and the page text.
#include <gtest/gtest.h>

#include <map>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "sample_page.h"

namespace pagedb {
namespace {

// Decodes the fact's arguments as the given field types, encodes them again and tells whether
// that gives back the same arguments.
template <class... Fields>
bool round_trips(const Term& fact) {
    std::tuple<Fields...> values;
    // One position shared by the reads of all the fields: a field may take several arguments, as a
    // rectangle does inside coord_vr, so the position is not the index of the field.
    std::size_t i = 0;
    // The fold over && reads the fields from left to right and stops at the first that fails, so
    // the types must be listed in the order of the arguments.
    bool read = std::apply([&](auto&... v) { return (codec::get(fact.args(), i, v) && ...); }, values);
    // Arguments left over count as a failure too; without the check on the position, a view that
    // lacks the last fields would seem to fit.
    if (!read || i != fact.args().size()) return false;
    std::vector<Term> again;
    std::apply([&](const auto&... v) { (codec::put(again, v), ...); }, values);
    // Comparing whole terms also catches a field that is read without error but written back
    // differently.
    return again == fact.args();
}

using Strings = std::vector<std::string>;

// The typed view of every page-content kind.
const std::map<std::string, bool (*)(const Term&)> kTypedKinds = {
    {"avanzamento", &round_trips<Avanzamento>},
    {"ricorda_pagine", &round_trips<std::string>},
    {"automatic_tollbar", &round_trips<AutomaticTollbar>},
    {"lista_rif", &round_trips<std::vector<P>>},
    {"sfondo", &round_trips<std::vector<Colore>, std::vector<Immagine>>},
    {"immagini_assolute", &round_trips<std::vector<Immagine>>},
    {"testo_semplice", &round_trips<std::vector<TestoSem>>},
    {"midi", &round_trips<Midi>},
    {"provvisorio", &round_trips<std::string>},
    {"metti_suono", &round_trips<std::string>},
    {"animazione_sfondo", &round_trips<AnimazioneSfondo>},
    {"panorama", &round_trips<std::string>},
    {"drag", &round_trips<std::vector<Drop>>},
    {"prima_volta_di_animazioni_mie", &round_trips<std::string>},
    {"p_collegati", &round_trips<std::vector<PCollegato>>},
    {"pulsanti", &round_trips<std::vector<Pulsante>>},
    {"coordinate", &round_trips<std::vector<Coord>>},
    {"coordinate_vr", &round_trips<std::vector<CoordVr>>},
    {"coordinate_figlia", &round_trips<std::vector<CoordFiglia>>},
    {"animazione_mia", &round_trips<AnimazioneMia>},
    {"elenco_alberi", &round_trips<std::vector<Albero>>},
    {"tabella", &round_trips<Tabella>},
    {"tabelle", &round_trips<std::vector<Tabella>>},
    {"sprite", &round_trips<std::string, std::string, std::vector<P>>},
    {"sprite1", &round_trips<std::vector<Sprite>>},
    {"oggetto_g", &round_trips<OggettoG>},
    {"disegni", &round_trips<std::vector<OggettoG>>},
    {"forme_l", &round_trips<std::vector<FormaL>>},
    {"file_avi", &round_trips<std::vector<FileAvi1>>},
    {"p_animati", &round_trips<std::vector<PulsantiAnimati>>},
    {"file_rtf", &round_trips<std::vector<FileRtf>>},
    {"bottoni", &round_trips<std::vector<Bottone>>},
    {"move", &round_trips<std::vector<BottoneMove>>},
    {"suoni", &round_trips<std::vector<Suono>>},
    {"controlli_pagina", &round_trips<std::vector<Controllo>>},
    {"stream_suoni", &round_trips<StreamSuoni>},
    {"stream_immagini", &round_trips<StreamImmagini>},
    {"stream_pagine", &round_trips<StreamPagine>},
    {"stream_pagine_key", &round_trips<StreamPagineKey>},
    {"testo_incorporato", &round_trips<std::vector<Testo>>},
    {"timer_pagina", &round_trips<TimerPagina>},
};

// Loads the whole sample page before each test, so a test can pick the fact of whichever content
// kind it needs.
class PageObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Database& db = database_pagina();
        // The page database is shared by the whole program and a load only adds, so facts left
        // from elsewhere would come before the sample ones in first().
        db.clear();
        for (const char* line : test::kContentLines) load_text(db, line);
    }
    void TearDown() override { database_pagina().clear(); }
    // Gives a copy that outlives changes to the database. The kind must have a fact, since the
    // result of first() is dereferenced unchecked.
    static Term fact(const char* kind) { return *database_pagina().first(Pattern::any(kind)); }
};

TEST_F(PageObjectsTest, EveryContentKindHasATypedViewThatKeepsItsTerm) {
    const Database& db = database_pagina();
    // Kind numbers start at 1 and run up to kind_count() inclusive.
    for (int n = 1; n <= db.kind_count(); ++n) {
        if (!is_content_kind(n)) continue;
        const std::string& kind = db.kind(n).name;
        auto typed = kTypedKinds.find(kind);
        // Has to be an ASSERT: the next line dereferences the iterator. A content kind added
        // without an entry in kTypedKinds stops here with its name.
        ASSERT_NE(typed, kTypedKinds.end()) << kind;
        EXPECT_TRUE(typed->second(fact(kind.c_str()))) << kind;
    }
}

// The expected values are those of the lines in kContentLines, so a change to the sample page must
// be repeated here.
TEST_F(PageObjectsTest, FieldsStandWhereTheTextPutsThem) {
    // The vector is a temporary that ends with this statement; auto copies the record out of it,
    // where a reference to the element would dangle.
    auto button = from_list_fact<Pulsante>(fact("pulsanti"))->front();
    EXPECT_EQ(button.picture, "p.bmp");
    EXPECT_EQ(button.rect, (Rct{1, 2, 3, 4}));
    EXPECT_EQ(button.link_rect, (Rct{5, 6, 7, 8}));
    // The four events hold five strings each, in the order look, action, cursor, sound, text; the
    // checks take different places in different events, so swapped fields or events show up.
    EXPECT_EQ(button.down.action, "#pag2.pag");
    EXPECT_EQ(button.down.sound, "clic.wav");
    EXPECT_EQ(button.up.look, "u1");
    EXPECT_EQ(button.move_in.cursor, "i3");
    EXPECT_EQ(button.move_out.text, "o5");

    auto video = from_list_fact<FileAvi1>(fact("file_avi"))->front();
    EXPECT_EQ(video.type, "automatico");
    EXPECT_EQ(video.video, "film.avi");
    EXPECT_EQ(video.mark, "film.str");

    auto text = from_list_fact<TestoSem>(fact("testo_semplice"))->front();
    // The raw string of the sample holds the escapes \n and \r as typed; the loader turns them
    // into a real line feed and carriage return.
    EXPECT_EQ(text.text, "Ciao\nmondo\r");
    // The length is given because the bytes end in two zeros, at which a plain C string would be
    // cut to four bytes.
    EXPECT_EQ(text.font.bytes, std::string("\xF4\xFF\xFF\xFF\0\0", 6));
    EXPECT_EQ(text.color, -16777216);

    // A timer fact is one record and not a list of them, so from_term reads the fact itself.
    auto timer = from_term<TimerPagina>(fact("timer_pagina"));
    // The arguments are 60000,1,2,3,4,5,6,16777215,10: the point takes the two at indexes 5 and 6,
    // and the color follows at 7.
    EXPECT_EQ(timer->button, (Pnt{5, 6}));
    EXPECT_EQ(timer->color, 16777215);
    EXPECT_EQ(timer->vote, 10);
}

TEST(PageObjectTerms, RecordsWriteTheirDeclaredTerms) {
    database_pagina();  // declares the domains
    Pulsante button;
    button.up.action = "<pag.successiva>";
    Term t = to_term(button);
    EXPECT_TRUE(conforms(t, type_named("pulsante")));
    // Index 15 counts one picture, two rectangles of four numbers and the five strings of down,
    // which fill 0 to 13; up then has its look at 14 and its action at 15.
    EXPECT_EQ(t.args()[15].as_string(), "<pag.successiva>");  // field 16: the "Up" action
    EXPECT_TRUE(conforms(to_term(ImmagineP{"a.pag", Immagine{"a.bmp", "stira", "", Rct{1, 2, 3, 4}}}),
                         type_named("immagine_p")));
    // A record with no field set must already write a term that fits its declared type.
    EXPECT_TRUE(conforms(to_term(TestoSemP{}), type_named("testo_sem_p")));
    EXPECT_EQ(term_to_string(to_term(Rct{1, -2, 3, 4})), "rct(1,-2,3,4)");
    // Here the rectangle is written as four bare arguments, while on its own, as above, it is
    // wrapped in rct(...).
    EXPECT_EQ(term_to_string(list_fact("coordinate_vr", std::vector<CoordVr>{{Rct{1, 2, 3, 4}, "x"}})),
              "coordinate_vr([coord_vr(1,2,3,4,\"x\")])");
}

// Each bad term differs from the good one in a single respect, so a record that is wrongly given
// points to the check that let it through.
TEST(PageObjectTerms, TermsOfAnotherShapeGiveNoRecord) {
    const Term good = Term::compound("coord_vr", {Term::integer(1), Term::integer(2), Term::integer(3),
                                                  Term::integer(4), Term::string("x")});
    // If the unchanged term did not read, the refusals below would prove nothing.
    ASSERT_TRUE(from_term<CoordVr>(good).has_value());
    auto with_arg = [&](std::size_t i, Term v) {
        Term t = good;
        t.args()[i] = std::move(v);
        return t;
    };
    Term short_term = good;
    short_term.args().pop_back();
    Term long_term = good;
    long_term.args().push_back(Term::string("y"));
    // In order: another functor, one argument too few, one too many, a string for a number, a
    // number for a string, a number too large and a bare string. The large one, 4294967296, has
    // its low 32 bits all zero, so a read that merely cut it down would accept it as 0.
    for (const Term& bad : {Term::compound("coord", good.args()), short_term, long_term,
                            with_arg(0, Term::string("1")), with_arg(4, Term::integer(1)),
                            with_arg(2, Term::integer(1LL << 32)), Term::string("coord_vr")})
        EXPECT_FALSE(from_term<CoordVr>(bad).has_value()) << term_to_string(bad);
    // One element of the wrong shape refuses the whole list; the good element before it is not
    // given alone.
    EXPECT_FALSE(from_list_fact<CoordVr>(Term::compound("coordinate_vr", {Term::list({good, Term::string("x")})})));
}

}  // namespace
}  // namespace pagedb
