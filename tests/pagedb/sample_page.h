#pragma once
// A sample page for the tests: one line per page-content kind.

namespace pagedb::test {

// One line per page-content kind, in declaration order, every field of every term used.
inline const char* const kContentLines[] = {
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

}  // namespace pagedb::test
