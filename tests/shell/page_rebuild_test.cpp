#include <gtest/gtest.h>

#include <algorithm>

#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/state_resets.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "tests/pagedb/sample_page.h"
#include "tests/shell/page_fixture.h"

namespace {

using pagedb::Pattern;
using pagedb::Term;
using page_test::PageFixture;

// One fact for each kind the rebuild reads.
const std::vector<std::string> kEveryKind = {
    R"(avanzamento("avanti.bmp","a","b","c",10,20,110,60,"1 2 3 4"))",
    R"(automatic_tollbar("p1.pag","p3.pag",0,560,800,600,"solido",2,0,16777215,"avanti-indietro"))",
    R"(sfondo([colore(16777214,0,0,800,600)],[immagine("sfondo.bmp","stira","",0,0,800,600)]))",
    R"(immagini_assolute([immagine("a.bmp","semplice","",1,2,3,4)]))",
    R"(testo_semplice([testo_sem("s1","s2","s3","Ciao",10,10,200,40,"l",$[F4],255)]))",
    R"(midi("musica.mid","loop"))",
    R"(drag([drop(10,20,"pezzo.bmp","<giusto>",300,400)]))",
    R"(pulsanti([]))",
    R"(coordinate([coord(1,2,3,4,"<storia>","segno.bmp")]))",
    R"(coordinate_vr([coord_vr(1,2,3,4,"-vr2.pag")]))",
    R"(elenco_alberi([albero("corso.alb",1,2,3,4,8,"alto")]))",
    R"(tabelle([tabella(5,6,7,8,["riga"])]))",
    R"(disegni([oggetto_g("cerchio","pieno",3,255,65280,10,10,50,50)]))",
    R"(forme_l([]))",
    R"(file_avi([file_avi1("automatico","film.avi","film.str",1,2,3,4)]))",
    R"(p_animati([pulsanti_animati("b.ani",10,20,"<pag.successiva>","")]))",
    R"(file_rtf([file_rtf("t.rtf","","si","no",1,2,3,4)]))",
    R"(bottoni([bottone(1,"a","b","c","d",1,2,3,4)]))",
    R"(suoni([suono("a.wav","",0,0)]))",
    R"(controlli_pagina([controllo("edit","","",1,2,3,4,[])]))",
    R"(stream_suoni("voce.wav","10 20 30 40",[elenco(1,"a",2,3,"b","c")]))",
    R"(stream_immagini(2000,["a.bmp"]))",
    R"(stream_pagine(3000,"x","y",["p1.pag"]))",
    R"(stream_pagine_key("k",["p2.pag"]))",
    R"(timer_pagina(60000,1,2,3,4,5,6,16777215,10))",
};

class PageRebuild : public PageFixture {
protected:
    platform::Window window() { return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 100}, "p.pag", 0, {}, {1}, {})); }
};

// The background record of each page read in turn is exactly that page's first background, also
// when it is written over the record of a page with longer or shorter lists.
TEST_F(PageRebuild, BackgroundRecordIsThePageReadLastWhateverCameBefore) {
    const struct {
        const char* file;
        std::vector<std::string> lines;
        const char* record;
    } pages[] = {
        {"a.pag",
         {R"(sfondo([colore(1,0,0,8,6),colore(2,1,1,9,7)],[immagine("lungo_nome_di_sfondo.bmp","stira","",0,0,8,6)]))"},
         R"(sfondo_f("a.pag",[colore(1,0,0,8,6),colore(2,1,1,9,7)],[immagine("lungo_nome_di_sfondo.bmp","stira","",0,0,8,6)]))"},
        {"b.pag", {R"(sfondo([colore(3,0,0,4,4)],[]))"}, R"(sfondo_f("b.pag",[colore(3,0,0,4,4)],[]))"},
        {"c.pag",
         {R"(sfondo([],[immagine("x.bmp","semplice","1 2",1,2,3,4),immagine("y.bmp","","",5,6,7,8)]))",
          R"(sfondo([colore(9,9,9,9,9)],[]))"},
         R"(sfondo_f("c.pag",[],[immagine("x.bmp","semplice","1 2",1,2,3,4),immagine("y.bmp","","",5,6,7,8)]))"},
        {"a.pag", {}, R"(sfondo_f("a.pag",[colore(1,0,0,8,6),colore(2,1,1,9,7)],[immagine("lungo_nome_di_sfondo.bmp","stira","",0,0,8,6)]))"},
    };
    auto& state = pagedb::database_stato();
    for (const auto& p : pages) {
        if (!p.lines.empty()) write_page(p.file, p.lines);
        ASSERT_TRUE(shell::carica_il_file(p.file)) << p.file;
        ASSERT_EQ(state.count("sfondo_f"), 1u) << p.file;
        EXPECT_EQ(pagedb::term_to_string(*state.first(Pattern::any("sfondo_f"))), p.record) << p.file;
    }
}

TEST_F(PageRebuild, CallsTheBuildersInTheirOrderWithTheFactValues) {
    write_page("p.pag", kEveryKind);
    const platform::Window w = window();
    shell::carica_la_pagina(w, "p.pag");

    const std::vector<std::string> expected = {
        R"(crea_sfondo_colori("p.pag",[colore(16777214,0,0,800,600)]))",
        R"(crea_sfondo_immagini("p.pag",[immagine("sfondo.bmp","stira","",0,0,800,600)]))",
        R"(disegna_oggetti([oggetto_g("cerchio","pieno",3,255,65280,10,10,50,50)]))",
        "carica_le_forme()",
        "carica_timer()",
        R"(crea_suono([suono("a.wav","",0,0)]))",
        R"(crea_suono_midi("musica.mid","loop"))",
        R"(disegna_le_immagini_assolute("p.pag",1,[immagine_p("p.pag","a.bmp","semplice","",1,2,3,4)]))",
        R"(disegna_pulsanti_animati([pulsanti_animati("b.ani",10,20,"<pag.successiva>","")],1))",
        R"(disegna_i_pulsanti_bottone([bottone(1,"a","b","c","d",1,2,3,4)]))",
        R"(crea_stream_sonoro("voce.wav","10 20 30 40",[elenco(1,"a",2,3,"b","c")],1))",
        R"(disegna_controllo_tabella([tabella(5,6,7,8,["riga"])]))",
        R"(disegna_controllo_RTF([file_rtf("t.rtf","","si","no",1,2,3,4)]))",
        R"(disegna_controllo_albero([albero("corso.alb",1,2,3,4,8,"alto")]))",
        R"(crea_stream_immagini(["a.bmp"],1))",
        R"(crea_stream_pagine("x","y",["p1.pag"],1))",
        R"(crea_stream_pagine_Key("k",["p2.pag"],1))",
        R"(crea_drag([drop(10,20,"pezzo.bmp","<giusto>",300,400)]))",
        "carica_il_toolbar()",
        R"(carica_coordinate_mappe([coord(1,2,3,4,"<storia>","segno.bmp")]))",
        "carica_i_pulsanti_1()",
        R"(disegna_il_testo_semplice("p.pag",1,[testo_sem_p("p.pag","s1","s2","s3","Ciao",10,10,200,40,"l",$[F4],255)]))",
        "carica_avanzamento()",
        R"(carica_coordinate_mappe_VR([coord_vr(1,2,3,4,"-vr2.pag")]))",
        R"(disegna_gli_avi([file_avi1("automatico","film.avi","film.str",1,2,3,4)],1))",
        R"(disegna_i_controlli([controllo("edit","","",1,2,3,4,[])],1))",
    };
    ASSERT_EQ(recorder.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.calls[i].text, expected[i]) << "call " << i + 1;
        EXPECT_EQ(recorder.calls[i].window, w) << expected[i];
    }

    // What the steps leave behind: the background record, the tagged images, the voice-stream
    // zone in the registry and the page stream's delay.
    auto& state = pagedb::database_stato();
    EXPECT_EQ(pagedb::term_to_string(*state.first(Pattern::any("sfondo_f"))),
              R"(sfondo_f("p.pag",[colore(16777214,0,0,800,600)],[immagine("sfondo.bmp","stira","",0,0,800,600)]))");
    EXPECT_EQ(state.count("immagini_assolute_p"), 1u);
    const Term zone = *state.first(Pattern::any("struttura_unica"));
    EXPECT_EQ(zone.args()[0], shell::window_term(w));
    EXPECT_EQ(pagedb::term_to_string(Term::compound("z", {zone.args().begin() + 1, zone.args().end()})),
              R"(z("stream_di_suoni","voce.wav","[elenco(1,\"a\",2,3,\"b\",\"c\")]","",rct(10,20,30,40),[],$[]))");
    EXPECT_EQ(pagedb::term_to_string(*pagedb::database_pagina().first(Pattern::any("ritardo"))), "ritardo(3000)");
}

// A builder that fails makes the step try the next fact of its kind; the other kinds are drawn.
TEST_F(PageRebuild, FailingBuilderSkipsOnlyItsKind) {
    struct Case {
        std::string builder;
        int failures;
        std::vector<std::string> lines;
        std::vector<std::string> calls;  // the builder's calls, in order
    };
    const std::vector<Case> cases = {
        {"disegna_i_pulsanti_bottone", 1,
         {R"(bottoni([bottone(1,"a","b","c","d",1,2,3,4)]))", R"(bottoni([bottone(2,"e","f","g","h",5,6,7,8)]))"},
         {R"(disegna_i_pulsanti_bottone([bottone(1,"a","b","c","d",1,2,3,4)]))",
          R"(disegna_i_pulsanti_bottone([bottone(2,"e","f","g","h",5,6,7,8)]))"}},
        {"crea_suono_midi", 5, {R"(midi("a.mid","x"))", R"(midi("b.mid","y"))"},
         {R"(crea_suono_midi("a.mid","x"))", R"(crea_suono_midi("b.mid","y"))"}},
        {"disegna_gli_avi", 0,
         {R"(file_avi([file_avi1("a","v1.avi","",1,2,3,4)]))", R"(file_avi([file_avi1("b","v2.avi","",1,2,3,4)]))"},
         {R"(disegna_gli_avi([file_avi1("a","v1.avi","",1,2,3,4)],1))"}},
        // The background pictures are drawn only after the colours were.
        {"crea_sfondo_colori", 1, {R"(sfondo([colore(1,0,0,8,6)],[immagine("s.bmp","","",0,0,8,6)]))"},
         {R"(crea_sfondo_colori("p.pag",[colore(1,0,0,8,6)]))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        recorder.calls.clear();
        recorder.failures = {{c.builder, c.failures}};
        std::vector<std::string> lines = c.lines;
        lines.push_back(R"(controlli_pagina([]))");
        write_page("p.pag", lines);
        const platform::Window w = window();
        pagedb::cancella_il_cancellabile();
        shell::carica_la_pagina(w, "p.pag");

        std::vector<std::string> own;
        for (const auto& call : recorder.calls)
            if (call.text.rfind(c.builder + "(", 0) == 0) own.push_back(call.text);
        EXPECT_EQ(own, c.calls);
        EXPECT_EQ(recorder.names().back(), "disegna_i_controlli") << "the rebuild went on to the last step";
        const auto names = recorder.names();
        if (c.builder == "crea_sfondo_colori") {
            EXPECT_EQ(std::count(names.begin(), names.end(), "crea_sfondo_immagini"), 0);
        }
    }
}

// Steps that read their fact themselves are always called; nothing else is, for a page without facts.
const std::vector<std::string> kOwnBuilders = {"carica_le_forme", "carica_timer", "carica_il_toolbar",
                                               "carica_i_pulsanti_1", "carica_avanzamento"};

TEST_F(PageRebuild, MissingPageFileGivesAnEmptyPageButKeepsTheRecordedBackground) {
    const platform::Window w = window();
    EXPECT_TRUE(shell::carica_il_file("manca.pag"));
    shell::carica_la_pagina(w, "manca.pag");
    EXPECT_EQ(recorder.names(), kOwnBuilders);

    recorder.calls.clear();
    shell::carica_la_pagina(w, "");
    EXPECT_EQ(recorder.names(), kOwnBuilders) << "an empty title reads nothing";

    // A page file deleted while shown: its background is drawn again from sfondo_f, the kinds the
    // missing-file step leaves (trees) are drawn from the earlier load, the others (buttons) not.
    write_page("p.pag", {R"(sfondo([colore(7,0,0,8,6)],[]))", R"(elenco_alberi([albero("a.alb",1,2,3,4,8,"x")]))",
                         R"(bottoni([bottone(1,"a","b","c","d",1,2,3,4)]))"});
    shell::carica_la_pagina(w, "p.pag");
    platform::delete_file("p.pag");
    recorder.calls.clear();
    shell::carica_la_pagina(w, "p.pag");
    const auto names = recorder.names();
    EXPECT_EQ(recorder.calls.front().text, R"(crea_sfondo_colori("p.pag",[colore(7,0,0,8,6)]))");
    EXPECT_EQ(std::count(names.begin(), names.end(), "disegna_controllo_albero"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "disegna_i_pulsanti_bottone"), 0);
}

// A page file past the size limit is refused with the size error before it is read: no
// background, no page content, the page's load failed rather than the program running out of
// memory on a huge file. The user is told once in Italian which file it is, not again at the
// reads of the repaints that follow. A file just at the limit loads as usual.
TEST_F(PageRebuild, PageFileOverTheSizeLimitIsRefusedUnreadAndNamedOnce) {
    const std::string line = R"(sfondo([colore(7,0,0,8,6)],[]))";
    modals->push(platform::answer_button(0));
    for (const std::size_t size : {pagedb::kMaxFactFileBytes, pagedb::kMaxFactFileBytes + 1}) {
        SCOPED_TRACE(size);
        const bool loads = size <= pagedb::kMaxFactFileBytes;
        std::string text = line;
        text.resize(size, ' ');  // blanks after the fact on its line
        make_file("c/Corsi/grande.pag", QByteArray::fromStdString(text));
        shell::SinkRecorder errors;
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(shell::carica_il_file("grande.pag"), loads);
            EXPECT_EQ(pagedb::database_pagina().count("sfondo"), loads ? 1u : 0u);
        }
        if (loads) continue;
        ASSERT_EQ(errors.entries().size(), 2u);
        EXPECT_EQ(errors.entries()[0].code, pagedb::kErrFileTooLarge);
        EXPECT_NE(errors.entries()[0].message.find("grande.pag"), std::string::npos) << errors.entries()[0].message;
    }
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].text,
              "Il file della pagina grande.pag \xE8 pi\xF9 grande di 16 MB: la pagina non viene mostrata");
}

// A line that does not read is passed over: the page is built from every other line, its
// background included, and the user is told once, however often the page is built.
TEST_F(PageRebuild, ALineThatDoesNotReadIsPassedOverAndToldOnce) {
    write_page("p.pag", {R"(sfondo([colore(7,0,0,8,6)],[]))", R"(bottoni([bottone(1,"a","b","c","d",1,2,3,4)]))",
                         "questa non \xE8 una riga", R"(suoni([suono("a.wav","",0,0)]))"});
    const platform::Window w = window();
    modals->push(platform::answer_button(0));
    EXPECT_TRUE(shell::carica_il_file("p.pag"));
    shell::carica_la_pagina(w, "p.pag");
    platform::flush_events();
    const auto names = recorder.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "crea_sfondo_colori"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "disegna_i_pulsanti_bottone"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "crea_suono"), 1);
    EXPECT_TRUE(pagedb::database_stato().contains(Pattern::any("sfondo_f")));
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_NE(modals->log()[0].text.find("la riga 3: \xABquesta non \xE8 una riga\xBB"), std::string::npos)
        << modals->log()[0].text;
}

// Every load starts from no page content, so rebuilding again and again leaves exactly the
// facts of the file; reading the page size leaves none.
TEST_F(PageRebuild, RepeatedRebuildsLeaveExactlyTheFileContent) {
    std::vector<std::string> lines(std::begin(pagedb::test::kContentLines), std::end(pagedb::test::kContentLines));
    write_page("p.pag", lines);
    pagedb::Database& once = pagedb::database_pagina();
    pagedb::load(once, host("c/Corsi/p.pag").toStdString());
    const std::string file_content = content_text();
    pagedb::cancella_tutto_il_contenuto();

    const platform::Window w = window();
    for (int repaint = 1; repaint <= 3; ++repaint) {
        pagedb::cancella_il_cancellabile();
        shell::carica_la_pagina(w, "p.pag");
        EXPECT_EQ(content_text(), file_content) << "repaint " << repaint;
    }
    EXPECT_TRUE(shell::prendi_larg("p.pag").has_value());
    EXPECT_EQ(content_text(), "");
}

// Every repaint records the page's tagged images; a page keeps one record, its newest, beside
// the records of other pages, so repainting does not grow the state database.
TEST_F(PageRebuild, RepaintsKeepOneTaggedImageRecordPerPage) {
    write_page("p.pag", {R"(immagini_assolute([immagine("a.bmp","semplice","",1,2,3,4)]))"});
    write_page("q.pag", {R"(immagini_assolute([immagine("b.bmp","semplice","",1,2,3,4)]))"});
    const platform::Window p = window();
    const platform::Window q = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 100}, "q.pag", 0, {}, {1}, {}));
    for (int repaint = 1; repaint <= 3; ++repaint) {
        shell::carica_la_pagina(p, "p.pag");
        shell::carica_la_pagina(q, "q.pag");
    }
    auto& state = pagedb::database_stato();
    // The newest record comes first, also when the page it records is unchanged.
    shell::carica_la_pagina(p, "p.pag");
    EXPECT_EQ(pagedb::term_to_string(*state.first(Pattern::any("immagini_assolute_p"))),
              R"(immagini_assolute_p("p.pag",[immagine_p("p.pag","a.bmp","semplice","",1,2,3,4)]))");
    write_page("p.pag", {R"(immagini_assolute([immagine("c.bmp","semplice","",1,2,3,4)]))"});
    shell::carica_la_pagina(p, "p.pag");
    ASSERT_EQ(state.count("immagini_assolute_p"), 2u);
    const auto of = [&](const char* title) {
        return pagedb::term_to_string(*state.first(Pattern{"immagini_assolute_p", {Term::string(title), {}}}));
    };
    EXPECT_EQ(of("p.pag"), R"(immagini_assolute_p("p.pag",[immagine_p("p.pag","c.bmp","semplice","",1,2,3,4)]))");
    EXPECT_EQ(of("q.pag"), R"(immagini_assolute_p("q.pag",[immagine_p("q.pag","b.bmp","semplice","",1,2,3,4)]))");
}

TEST_F(PageRebuild, PageSizeFromASingleBackground) {
    struct Case {
        std::vector<std::string> lines;
        platform::Rct size;
    };
    const std::vector<Case> cases = {
        {{R"(sfondo([colore(16777214,0,0,800,600)],[]))"}, {0, 0, 800, 600}},
        {{R"(sfondo([colore(16777214,10,10,800,600)],[]))"}, {0, 0, 800, 600}},
        {{R"(sfondo([],[immagine("a.bmp","","",5,5,300,200)]))"}, {0, 0, 300, 200}},
        {{R"(sfondo([colore(1,0,0,800,600),colore(2,0,0,10,10)],[]))"}, {0, 0, 640, 480}},
        {{R"(sfondo([colore(1,0,0,800,600)],[immagine("a.bmp","","",0,0,300,200)]))"}, {0, 0, 640, 480}},
        // The first single colour of any background comes before a single picture of an
        // earlier one; a background of many entries is passed over.
        {{R"(sfondo([],[immagine("a.bmp","","",5,5,300,200)]))", R"(sfondo([colore(1,0,0,800,600)],[]))"},
         {0, 0, 800, 600}},
        {{R"(sfondo([colore(1,0,0,10,10),colore(2,0,0,20,20)],[]))", R"(sfondo([colore(1,0,0,400,300)],[]))"},
         {0, 0, 400, 300}},
        {{R"(sfondo([colore(1,0,0,10,10),colore(2,0,0,20,20),colore(3,0,0,30,30)],[]))",
          R"(sfondo([colore(1,0,0,10,10),colore(2,0,0,20,20),colore(3,0,0,30,30)],[immagine("a.bmp","","",0,0,300,200)]))",
          R"(sfondo([],[immagine("a.bmp","","",0,0,300,200),immagine("a.bmp","","",0,0,20,20),immagine("a.bmp","","",0,0,30,30)]))",
          R"(sfondo([],[immagine("a.bmp","","",0,0,500,400)]))"},
         {0, 0, 500, 400}},
        {{"riga sbagliata"}, {0, 0, 640, 480}},
        // A line that does not read is passed over, as the page's load passes over it.
        {{"riga sbagliata", R"(sfondo([colore(16777214,0,0,800,600)],[]))", "riga sbagliata"}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        write_page("p.pag", c.lines);
        EXPECT_EQ(shell::prendi_larg("p.pag"), c.size) << c.lines.back();
    }
    EXPECT_FALSE(shell::prendi_larg("manca.pag").has_value());
}

// Animated buttons by mode: reader mode resets the counter and starts one 200 ms timer per
// window, stopping the one recorded before; author mode and picture windows start none; the
// marking modes do not draw them.
TEST_F(PageRebuild, AnimatedButtonTimerByMode) {
    write_page("p.pag", {R"(p_animati([pulsanti_animati("b.ani",10,20,"","")]))"});
    const platform::Window w = window();
    auto& page = pagedb::database_pagina();
    auto drawn = [&] {
        const auto names = recorder.names();
        return std::count(names.begin(), names.end(), "disegna_pulsanti_animati");
    };

    set_mode("voduru");
    shell::carica_la_pagina(w, "p.pag");
    EXPECT_EQ(drawn(), 1);
    EXPECT_FALSE(page.contains(Pattern::any("timervr1")));

    set_mode("zureduv");
    shell::carica_la_pagina(w, "p.pag");
    const Term first = *page.first(Pattern::any("timervr1"));
    EXPECT_EQ(first.args()[0], shell::window_term(w));
    EXPECT_EQ(platform::timer_Period(static_cast<int>(first.args()[1].as_integer())), 200);
    EXPECT_EQ(pagedb::term_to_string(*page.first(Pattern::any("dammi_il_numero_per_pulsanti_animati"))),
              "dammi_il_numero_per_pulsanti_animati(1)");

    shell::carica_la_pagina(w, "p.pag");
    EXPECT_EQ(page.count("timervr1"), 1u);
    EXPECT_EQ(error_code([&] { platform::timer_Period(static_cast<int>(first.args()[1].as_integer())); }),
              platform::kErrInvalidHandle)
        << "the earlier timer was stopped";

    const platform::Window off_screen = platform::pict_Open({0, 0, 20, 20});
    const Term before = *page.first(Pattern::any("timervr1"));
    shell::carica_la_pagina(off_screen, "p.pag");
    EXPECT_EQ(*page.first(Pattern::any("timervr1")), before) << "no timer on a picture window";
    platform::pict_Destroy(platform::pict_Close(off_screen));

    set_mode("marcatura panorama");
    recorder.calls.clear();
    shell::carica_la_pagina(w, "p.pag");
    EXPECT_EQ(drawn(), 0);
}

}  // namespace
