// Page files on disk: round trips of every page-content kind, partial loads, line ends, files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

namespace fs = std::filesystem;

// One line per page-content kind, in declaration order, every field of every term used.
const char* const kContentLines[] = {
    R"(avanzamento("C:\\corso\\avanti.bmp","a","b","c",10,20,110,60,"1 2 3 4"))",
    R"(ricorda_pagine("pagina1.pag"))",
    R"(automatic_tollbar("p1.pag","p3.pag",0,560,800,600,"solido",2,0,16777215,"avanti-indietro"))",
    R"(lista_rif([p(1,2),p(-3,4)]))",
    R"(sfondo([colore(16777214,0,0,800,600),colore(255,10,10,20,20)],[immagine("sfondo.bmp","stira","1000 6 2",0,0,800,600)]))",
    R"(immagini_assolute([immagine("a.bmp","semplice","",1,2,3,4),immagine("b \"x\".bmp","sprite","5 1 1",5,6,7,8)]))",
    R"(testo_semplice([testo_sem("s1","s2","s3","Ciao\nmondo\r",10,10,200,40,"0x0000 0x0000 2 2 8421504 16777215 0",$[F4,FF,FF,FF,00,00],-16777216)]))",
    R"(midi("musica.mid","loop"))",
    R"(provvisorio("x"))",
    R"(metti_suono("y"))",
    R"(animazione_sfondo(1000,6,2))",
    R"(panorama("vr.bmp"))",
    R"(drag([drop(10,20,"pezzo.bmp","<giusto>",300,400)]))",
    R"(prima_volta_di_animazioni_mie("vero"))",
    R"(p_collegati([p_collegato("a","b",1,2,3,4,"c","d","e","f",5)]))",
    R"(pulsanti([pulsante("p.bmp",1,2,3,4,5,6,7,8,"d1","#pag2.pag","mano","clic.wav","giù","u1","u2","u3","u4","u5","i1","i2","i3","i4","i5","o1","o2","o3","o4","o5")]))",
    R"(coordinate([coord(1,2,3,4,"<storia>","segno.bmp")]))",
    R"(coordinate_vr([coord_vr(1,2,3,4,"-vr2.pag")]))",
    R"(coordinate_figlia([coord_figlia(1,2,3,4,"a","b")]))",
    R"(animazione_mia("a.ani",10,20,300,"loop"))",
    R"(elenco_alberi([albero("corso.alb",1,2,3,4,8,"alto")]))",
    R"(tabella(1,2,3,4,["r1","r2"]))",
    R"(tabelle([tabella(1,2,3,4,[]),tabella(5,6,7,8,["riga"])]))",
    R"(sprite("a","b",[p(1,1)]))",
    R"(sprite1([sprite("a","b","c","d",[]),sprite("e","f","g","h",[p(0,0)])]))",
    R"(oggetto_g("linea","solido",1,0,16777215,1,2,3,4))",
    R"(disegni([oggetto_g("cerchio","quadretti trasversali",3,255,65280,10,10,50,50)]))",
    R"(forme_l([forma_l("x",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23)]))",
    R"(file_avi([file_avi1("automatico","film.avi","film.str",1,2,3,4)]))",
    R"(p_animati([pulsanti_animati("b.ani",10,20,"<pag.successiva>","")]))",
    R"(file_rtf([file_rtf("t.rtf","","si","no",1,2,3,4)]))",
    R"(bottoni([bottone(1,"a","b","c","d",1,2,3,4)]))",
    R"(move([bottone_move("a","b","c","d",1,2,3,4)]))",
    R"(suoni([suono("a.wav","",0,0)]))",
    R"(controlli_pagina([controllo("lista","t","<azione>",1,2,3,4,["uno","due"]),controllo("edit","","",1,2,3,4,[])]))",
    R"(stream_suoni("voce.wav","x",[elenco(1,"a",2,3,"b","c")]))",
    R"(stream_immagini(2000,["a.bmp","b.bmp"]))",
    R"(stream_pagine(3000,"a","b",["p1.pag","p2.pag"]))",
    R"(stream_pagine_key("k",["p1.pag"]))",
    R"(testo_incorporato([testo("a","b","c","d",1,2,3,4,"e","f",5,6,7,8)]))",
    R"(timer_pagina(60000,1,2,3,4,5,6,16777215,10))",
};

class PageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagedb_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        database_pagina().clear();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        database_pagina().clear();
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    }
    // Loads the file and gives the error code, or 0 when the load succeeded.
    static int load_code(const std::string& path) {
        try {
            load(database_pagina(), path);
        } catch (const RunError& e) {
            return e.code();
        }
        return 0;
    }
    fs::path dir_;
};

TEST_F(PageFileTest, EveryContentKindRoundTripsByteForByte) {
    std::string page;
    for (const char* line : kContentLines) page += std::string(line) + "\r\n";
    ASSERT_EQ(load_code(write("tutto.pag", page)), 0);
    std::string saved = (dir_ / "salvato.pag").string();
    save(database_pagina(), saved);
    EXPECT_EQ(read(saved), page);
    for (int n = 1; n <= 170; ++n)
        EXPECT_EQ(database_pagina().count(n), is_content_kind(n) ? 1u : 0u) << database_pagina().kind(n).name;
}

TEST_F(PageFileTest, LineEndsAndTheirTolerance) {
    const char* a = "midi(\"a\",\"\")";
    const char* b = "ricorda_pagine(\"b\")";
    const struct {
        std::string bytes;
        int code;
        std::size_t facts;
    } cases[] = {
        {std::string(a) + "\r\n" + b, 0, 2},                    // no final line end
        {std::string(a) + "\n" + b + "\n", 0, 2},               // bare line feeds
        {std::string(a) + "\r" + b + "\r", 0, 1},               // lone CRs: one line, text after the fact ignored
        {"mi\rdi(\"a\",\"\")\r\n", 0, 1},                       // a CR is dropped wherever it stands
        {"", 0, 0},                                             // an empty file is an empty page
        {std::string(a) + "\r\n\r\n" + b + "\r\n", 1407, 1},    // a blank line stops the load
        {std::string(a) + "\r\nsfondo([colore(1,0,0,1,1)]\r\n" + b, 1409, 1},  // partial load
    };
    for (const auto& c : cases) {
        database_pagina().clear();
        EXPECT_EQ(load_code(write("p.pag", c.bytes)), c.code) << c.bytes;
        EXPECT_EQ(database_pagina().count("midi") + database_pagina().count("ricorda_pagine"), c.facts) << c.bytes;
    }
}

TEST_F(PageFileTest, LoadAddsAtTheEndOfEachKindWithoutRemovingAnything) {
    Database& db = database_pagina();
    db.add_end(Term::compound("ricorda_pagine", {Term::string("prima")}));
    ASSERT_EQ(load_code(write("p.pag", "ricorda_pagine(\"dopo\")\r\n")), 0);
    EXPECT_EQ(database_to_text(db), "ricorda_pagine(\"prima\")\r\nricorda_pagine(\"dopo\")\r\n");
}

TEST_F(PageFileTest, FileErrorsRaiseFileCodes) {
    EXPECT_EQ(load_code((dir_ / "manca.pag").string()), kErrFileNotFound);
    try {
        save(database_pagina(), (dir_ / "manca" / "p.pag").string());
        ADD_FAILURE() << "save into a missing folder succeeded";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), kErrFileNotFound);
    }
    try {
        save(database_pagina(), dir_.string());  // a folder is not a file
        ADD_FAILURE() << "save onto a folder succeeded";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), kErrAccessDenied);
    }
}

}  // namespace
}  // namespace pagedb
