/*
 * Declares the kinds of fact that the program's databases can hold, as signature strings, and
 * hands out each database through an accessor that builds it on its first call. The page database
 * comes from a table whose row gives a kind its number, its place in a saved page and its role
 * bits. Kinds that a program declares later are numbered after the table and keep their roles in a
 * parallel list, so that one lookup by number serves both. The databases are shared by all callers
 * for the whole run, and a single function empties them together.
 */
#include "pagedb/databases.h"

#include <string_view>
#include <vector>

#include "pagedb/page_domains.h"

namespace pagedb {

namespace {

// A row is plain constant data. The signature views a string literal, which lives for the whole
// run, so the views can be handed on without copying the text.
struct PageKind {
    // The functor, then the field types in order; a type in square brackets is a list.
    // "finestra_ora_attiva(window,integer)" has two fields, while "pulsanti([pulsante])" has a
    // single one, so all the buttons in such a fact sit in one list and are replaced together with
    // it.
    std::string_view signature;
    // A set of bits, since a kind may have more than one role, as finestra_figlia_img has with kA
    // | kW. Test it with & and not with ==, which would miss such kinds.
    unsigned roles;
};

// The kinds of the page database in declaration order; the position is the kind number and
// the order of the lines of a saved page.
constexpr PageKind kPageKinds[] = {
    {"avanzamento(string,string,string,string,integer,integer,integer,integer,string)", kContent},  // 1
    {"ricorda_pagine(string)", kContent},  // 2
    {"automatic_tollbar(string,string,integer,integer,integer,integer,string,integer,color,color,string)", kContent},  // 3
    {"tipo_di_controllo(string)", kB},  // 4
    {"altre_specifiche_per_controlli(string,string,[string])", kB},  // 5
    {"simil_produci(window,string,integer,integer,string,string)", kB},  // 6
    {"finestra_ora_attiva(window,integer)", kB},  // 7
    {"finestra_editort(window)", kB},  // 8
    {"prima_volta_apri(string)", kS},  // 9
    {"toolbar_p(string)", kS},  // 10
    {"lista_rif([p])", kContent},  // 11
    {"sfondo([colore],[immagine])", kContent},  // 12
    {"immagini_assolute([immagine])", kContent},  // 13
    {"testo_semplice([testo_sem])", kContent},  // 14
    {"font_presente(font)", kB},  // 15
    {"midi(string,string)", kContent},  // 16
    {"finestra_controllo(window)", kW},  // 17
    {"albero_da_ricordare(window,rct)", kW},  // 18
    {"testo_finestra(string,window)", kB},  // 19
    {"struttura_dati_aggiuntiva(string,string,string)", kB},  // 20
    {"rettangolo_vecchio_per_maniglie(rct)", kB},  // 21
    {"rettangolo_stretch(rct,rct)", kB},  // 22
    {"rettangolo_stretch_a(rct,rct)", kB},  // 23
    {"rettangolo_stretch_l(rct,rct)", kB},  // 24
    {"rettangolo_stretch_p(rct,rct)", kB},  // 25
    {"per_cancella(string,rct,string,string)", kB},  // 26
    {"tabella_mia([string],integer,integer,integer,integer)", kB},  // 27
    {"miei_controlli(window,string,string,string,rct,[string])", kB},  // 28
    {"rec_provvisoriotabelle([string],integer,integer,integer,integer,integer,integer,integer,integer)", kB},  // 29
    {"rec_provvisoriocontrolli(string,string,string,integer,integer,integer,integer,integer,integer,integer,integer)", kB},  // 30
    {"rec_provvisoriodisegni(string,string,integer,color,color,integer,integer,integer,integer,integer,integer,integer,integer)", kB},  // 31
    {"miei_disegni(window,string,string,integer,color,color,rct)", kB},  // 32
    {"precedente_stringa(string)", kB},  // 33
    {"discrimina_bo(string)", kB},  // 34
    {"mia_lista([elenco])", kB},  // 35
    {"provvisorio(string)", kContent},  // 36
    {"per_il_momento(string)", kB},  // 37
    {"metti_suono(string)", kContent},  // 38
    {"animazione_sfondo(integer,integer,integer)", kContent},  // 39
    {"dialogo(window)", kA},  // 40
    {"tipo_operazione(string)", kA},  // 41
    {"premuto_per_trascina(string,integer,integer)", kA},  // 42
    {"vecchie_coordinate(rct)", kA},  // 43
    {"ricorda_rettangolo_per_update(rct)", kA},  // 44
    {"rec_provvisorio(string,string,string,integer,integer,integer,integer,integer,integer,integer,integer)", kA},  // 45
    {"voduru_per_trascina(string)", kA},  // 46
    {"rettangolo_per_voduru(rct)", kA},  // 47
    {"point(integer,integer)", kA},  // 48
    {"drag_w(rct)", kB},  // 49
    {"finestre_top(window,string)", kA},  // 50
    {"coordinate_virtuali(window,rct,string)", kA},  // 51
    {"direzione_e_range(string,integer)", kA},  // 52
    {"immagine_panorama(window,rct,picture)", kA},  // 53
    {"panorama(string)", kContent},  // 54
    {"timer_task(window,long)", kA},  // 55
    {"timervr(window,long)", kA},  // 56
    {"timervr1(window,long)", kA},  // 57
    {"prima_volta_di_drag(string)", kA},  // 58
    {"tutto_pic(picture)", kA},  // 59
    {"vecchio_testo(string)", kA},  // 60
    {"mouse(string)", kA},  // 61
    {"azione_drop(window,rct,string,string,rct,string)", kA},  // 62
    {"drag([drop])", kContent},  // 63
    {"schema(string,string)", kA},  // 64
    {"chiosco(window)", kA},  // 65
    {"prima_volta_kiosk(string)", kA},  // 66
    {"finestra_figlia_img(window,rct)", kA | kW},  // 67
    {"animazione_ii(window,integer,string,string,binary)", kA},  // 68
    {"prima_volta_di_animazioni_mie(string)", kContent},  // 69
    {"tipo_animazione(string)", kA},  // 70
    {"ultimo_frame(integer,string,string,binary,integer,integer)", kA},  // 71
    {"ultimo_per_loop(window,integer)", kA},  // 72
    {"posizione_scroll(integer)", kA},  // 73
    {"controllo_immagine(string)", kA},  // 74
    {"coordinate_scroll(integer,integer)", kA},  // 75
    {"numero_per_loop(integer,string)", kA},  // 76
    {"premuto_e(string)", kA},  // 77
    {"grandezza_fonte(integer)", kA},  // 78
    {"ultimo_rettangolo_visitato(rct)", kA},  // 79
    {"numero_massimo_per_pulsanticollegati(integer)", kA},  // 80
    {"rettangolo_per_pulsanti_collegati(window,string,rct,string,integer,string,string,string,string,integer)", kA},  // 81
    {"p_collegati([p_collegato])", kContent},  // 82
    {"pulsanti([pulsante])", kContent},  // 83
    {"prima_volta_disegno_tabella(string)", kA},  // 84
    {"rettangolo_testo_penultimo(rct,string)", kA},  // 85
    {"finestra_move(window)", kA},  // 86
    {"prima_volta_di_dentro(string)", kA},  // 87
    {"coordinate([coord])", kContent},  // 88
    {"coordinate_vr([coord_vr])", kContent},  // 89
    {"coordinate_figlia([coord_figlia])", kContent},  // 90
    {"numero_per_mia_animazione(window,integer)", kA},  // 91
    {"animazione_mia(string,integer,integer,long,string)", kContent},  // 92
    {"massimo_numero_per_pulsante_animato(integer)", kA},  // 93
    {"grandezza_pict(integer,integer)", kA},  // 94
    {"prima_volta_pulsanti_animati(string)", kA},  // 95
    {"pulsante_animato(window,string,integer,integer,string,string)", kB},  // 96
    {"dammi_il_numero_per_pulsanti_animati(integer)", kA},  // 97
    {"animazione(integer,binary)", kB},  // 98
    {"nomi_pagine_stream_key(integer,string)", kB},  // 99
    {"numero_per_stream_di_pagine_key(integer)", kB},  // 100
    {"ritardo(long)", kB},  // 101
    {"numero_per_stream_di_pagine(integer)", kB},  // 102
    {"numero_per_stream_di_immagini_senza_suoni(integer)", kB},  // 103
    {"timermov(window,long)", kA},  // 104
    {"nomi_pagine_stream(integer,string)", kB},  // 105
    {"nomi_immagini_stream(integer,string)", kB},  // 106
    {"finestra_toolbar(window)", kA},  // 107
    {"mi_serve(string,string)", kA},  // 108
    {"finestra_per_tabella(window)", kA},  // 109
    {"nome_file_sonoro(string)", kA},  // 110
    {"directory(string)", kA},  // 111
    {"rettangolo_per_linksprite(window,integer,rct,string,string)", kA},  // 112
    {"rettangolo_per_lo_sprite(window,integer,rct,string,string)", kA},  // 113
    {"ultimo_sprite(integer)", kA},  // 114
    {"elenco_alberi([albero])", kContent},  // 115
    {"coordinate_tabella(window,string,rct,integer,integer,string,integer)", kA | kB},  // 116
    {"tabella(integer,integer,integer,integer,[string])", kContent},  // 117
    {"tabelle([tabella])", kContent},  // 118
    {"prima_volta_non_dentro(string)", kA},  // 119
    {"attivo(string)", kA},  // 120
    {"numerostringa_per_avi(string)", kA},  // 121
    {"finestra_figlia_per_avi(integer,window,rct)", kB | kW},  // 122
    {"rettangolo_per_avi(string,window,rct,string,string)", kB},  // 123
    {"specifiche_per_avi(integer,string,string,string)", kA},  // 124
    {"prima_volta_di_update(string)", kA | kB},  // 125
    {"finestra_secondaria(window,string)", kA},  // 126
    {"dammi_la_finestra_di_arrivo(string)", kA},  // 127
    {"dammi_la_finestra_di_partenza(window)", kA},  // 128
    {"prima_volta_della_finestrella(string)", kA},  // 129
    {"coppia_finestre(window,window)", kA},  // 130
    {"prima_volta_del_suono(string)", kA},  // 131
    {"numero_spostamento_sprite(integer)", kA},  // 132
    {"timersprite(window,long)", kA},  // 133
    {"numero_per_lo_sprite(integer)", kA},  // 134
    {"sprite(string,string,[p])", kContent},  // 135
    {"sprite1([sprite])", kContent},  // 136
    {"oggetto_g(string,string,integer,color,color,integer,integer,integer,integer)", kContent},  // 137
    {"finestrella(window)", kA},  // 138
    {"prima_volta_move(string)", kA},  // 139
    {"numero_per_move(integer)", kA},  // 140
    {"rettangolo_pulsante_move(window,string,string,string,string,rct)", kA},  // 141
    {"timer_ecco(string)", kA},  // 142
    {"testo_giallo(string)", kA},  // 143
    {"prima_volta(string)", kA},  // 144
    {"rettangolo_pulsante_bottone(integer,string,string,string,string,rct)", kA},  // 145
    {"immagine_da_disegnare(integer)", kA},  // 146
    {"disegni([oggetto_g])", kContent},  // 147
    {"forme_l([forma_l])", kContent},  // 148
    {"file_avi([file_avi1])", kContent},  // 149
    {"p_animati([pulsanti_animati])", kContent},  // 150
    {"file_rtf([file_rtf])", kContent},  // 151
    {"bottoni([bottone])", kContent},  // 152
    {"move([bottone_move])", kContent},  // 153
    {"suoni([suono])", kContent},  // 154
    {"controlli_pagina([controllo])", kContent},  // 155
    {"stream_suoni(string,string,[elenco])", kContent},  // 156
    {"stream_immagini(long,[string])", kContent},  // 157
    {"stream_pagine(long,string,string,[string])", kContent},  // 158
    {"stream_pagine_key(string,[string])", kContent},  // 159
    {"testo_incorporato([testo])", kContent},  // 160
    {"finestra_principale(integer,window)", kA},  // 161
    {"posizionev(integer,rct,window)", kA},  // 162
    {"posizioneo(integer,rct,window)", kA},  // 163
    {"numero_scroll(integer,integer)", kA},  // 164
    {"pittura(string,integer,picture,rct,rct,integer,integer)", kA},  // 165
    {"testo_da_ricordare(integer,rct,integer,string)", kB},  // 166
    {"posizionetesto(integer)", kB},  // 167
    {"inizio_e_fine(integer,integer,rct,integer)", kB},  // 168
    {"puntoverticaletesto(integer)", kB},  // 169
    {"timer_pagina(long,integer,integer,integer,integer,integer,integer,color,integer)", kContent},  // 170
};

// The kinds of the state database, in declaration order within each group.
constexpr std::string_view kStateKinds[] = {
    // Mode and switch strings (21)
    "spedito(string)",
    "voduru_zureduv(string)",
    "voduru_zureduv1(string)",
    "avi_condizione(string)",
    "fermo_a(string)",
    "testo_pagina_tipo(string)",
    "idc_selezionato_ora(string)",
    "tipo_mouse(string)",
    "alto_basso_destra_sinistra(string)",
    "discrimina_file_lista(string)",
    "solo_prima(string)",
    "tipo_finestra_num(integer)",
    "bi_o_tridimensionale(string)",
    "vengo_da_(string)",
    "crea_pagine_con_up(string)",
    "allinea_oggetti(string)",
    "selezionato_ora(string)",
    "vengo_da_controllo(string,string)",
    "con_vero(string)",
    "avanza_che(string)",
    "abilitamus(string)",
    // First-time and once-only flags (20)
    "prima_volta_delle_immagini(string)",
    "prima_volta_dei_collegati(string)",
    "prima_volta_mano(string)",
    "prima_volta_per_avi(string)",
    "prima_volta_per_immagini(string)",
    "prima_volta_per_albero(string)",
    "prima_volta_per_rtf(string)",
    "prima_volta_per_controlli(string)",
    "prima_volta_del_testo(string)",
    "prima_volta_timer(string)",
    "prima_volta_di_pulsante(string)",
    "update_dei_pulsanti(string)",
    "purchè_first(string)",
    "se_non_ultimo(string)",
    "prima_volta_di_pulsante_collegato(string)",
    "prima_volta_per_fermarlo(string)",
    "prima_volta_di_creare(string)",
    "prima_volta_testo_semplice(string)",
    "evita_update(string)",
    "evita_update_bmp(string)",
    // Counters and numbers (18)
    "numero_per_lo_zoom(integer)",
    "dammi_il_numero_per_pulsante_collegato(integer)",
    "numero_per_altro(integer)",
    "numero_per_argomento(integer)",
    "nome_generico_e_numero(string,integer)",
    "esatta_posizione(integer)",
    "numero_per_tabella(integer)",
    "numero_random(integer)",
    "colleziona(integer)",
    "num_contr(integer)",
    "numero_per_timer_da_aggiornare(integer)",
    "numero_massimo_per_il_testo(integer)",
    "coord_per_img_iper(integer)",
    "scia(integer,integer)",
    "pick_up(integer)",
    "pagina_ipertesto_te(integer)",
    "nomi_file_immagini(integer,string)",
    "numero_provvisorio_per(integer)",
    // Object registry, selection and repaint (21)
    "premuto_per_panorama(string,integer,integer)",
    "struttura_unica_1(window,string,string,string,string,rct,[string],font)",
    "struttura_unica(window,string,string,string,string,rct,[string],font)",
    "struttura_unica_sel(window,string,string,string,string,rct,[string],font)",
    "rettangolo_per_update(rct,rct)",
    "zona_selezionata(rct)",
    "testo_da_updatare(window,rct)",
    "per_fermarlo(string,rct)",
    "coordinate_immagini_intere(window,string,rct,string,string)",
    "coordinate_immagini_intere_visitate(window,string,rct,string,string)",
    "point6(integer,integer)",
    "analizza_differita(window,string)",
    "analizza_differita1(window,string)",
    "posizione_ascensore(window,integer)",
    "rettangolo_per_dialogo(rct)",
    "selezionato_si(rct,string,string,rct)",
    "coordinate_su_cui_premuto(pnt)",
    "selezionato_per_custom_5(rct,string)",
    "cerca_rct(rct)",
    "premuto_per_piccola(string,pnt)",
    // Tool windows and open dialogs (21)
    "finestra_tool_oggetti(window)",
    "finestra_tool_disegni(window)",
    "finestra_tool_diagrammi(window)",
    "finestra_dialogo(window)",
    "finestra_dialogo_coord(window)",
    "finestra_dialogo_toolbar(window)",
    "finestra_tabella_pulsanti(window)",
    "finestra_di_edit_testo_semplice(window)",
    "finestra_dial_controlli(window)",
    "finestra_per_link_s(window)",
    "finestra_dial_timer_pag(window)",
    "finestra_scorrimento(window)",
    "finestra_edit_iper(window)",
    "finestra_dialogo_trascinamento(window)",
    "finestra_modeless(window)",
    "componente_te(window)",
    "finestra_bella_rtf(window)",
    "tool_disegni_presente(string)",
    "tool_diagrammi_presente(string)",
    "presente_il_testo_semplice(string)",
    "fin_help(window,font)",
    // Drawing, text and composition defaults (20)
    "setup_default_disegni(string,string,color,color,font)",
    "allineamento(string)",
    "effetto(integer,integer,integer)",
    "c_forme(color,color,color,color,color,color,color,color)",
    "pari_passo(string,integer,rct,color,rct,integer,color,integer,color,integer,integer,color,color,integer,integer,color,color,integer,integer,integer,integer,color)",
    "colori_gradient_def(color,color)",
    "file_bmp(string)",
    "file_metafile(string,string)",
    "file_pulsanti(string)",
    "grafica_d(string,string)",
    "specifiche_testo_semplice(string,string,string)",
    "colore_prescelto(color,integer,integer)",
    "testo_da_ric(string)",
    "caratteristiche(string,string,string,string,string)",
    "caratteristiche_ancora(string,string,string,string)",
    "nuova_dir(string)",
    "specifiche_per_lezione_ancora(string,string)",
    "stringa_da_conservare1(string)",
    "ricorda_stringa_pulsanti(string)",
    "path_della_immagine(string)",
    // Per-page copies of page content (4)
    "immagini_assolute_p(string,[immagine_p])",
    "sfondo_f(string,[colore],[immagine])",
    "testo_semplice_p(string,[testo_sem_p])",
    "pulsanti_piccola([pulsante])",
    // Mouse actions of buttons (5)
    "azione_da_collegare(integer,string,string)",
    "down(string,string,string,string,string,char,string,string,string,string)",
    "up(string,string,string,string,string,char,string,string,string,string)",
    "move_in(string,string,string,string,string,char,string,string,string,string)",
    "move_out(string,string,string,string,string,char,string,string,string,string)",
    // Links and navigation (6)
    "arrivo_da(string)",
    "arrivo_da1(string)",
    "ultimo_link_visitato(string)",
    "ultimo_link_visitato_da_esci(string)",
    "arrivo_da_(string)",
    "pagine_proibite(string)",
    // Exercises (5)
    "voto(string,real)",
    "accumulatore(string,integer,real)",
    "disattiva_pulsante_esercizio(string)",
    "quadrato_rosso_per_ese(window,rct)",
    "giusto_per_completamento(string,rct)",
    // Pictures kept for repaint (7)
    "immagine_della_pagina(picture)",
    "pittura_per_update(picture)",
    "questa_pittura_per_collegato(picture)",
    "pittura_per_testo(picture)",
    "pittura_provvisoria(picture)",
    "pittura_per_individuazione(picture)",
    "tutto_pic1(picture,rct)",
    // Media and timing (2)
    "serve_per_stream(window,integer,real,string,string,integer,integer,string,string)",
    "ritardo_per_up(long)",
    // The in-place text box (1): the term text of the simple text it was opened over ("" for a new
    // text), which its commit replaces; no save removes it, so a save while the box is open does
    // not make the commit add the text a second time.
    "testo_semplice_aperto(string)",
};

// Builds one database from its name and its signatures. The result initialises the accessor's
// static directly, without a copy, and each accessor calls this once.
Database make(std::string_view name, const std::vector<std::string_view>& signatures) {
    // Signatures name page-object domains such as pulsante, testo_sem and drop, so these are
    // declared before the signatures are turned into a fact domain. The call stands here because
    // any accessor may be the first one used in a run. It is therefore repeated for each database
    // built and has to bear that.
    declare_page_domains();
    // The order of the signatures sets the kind numbers, which count from 1.
    return Database(make_fact_domain(name, signatures));
}

// Takes the signature column out of the table in row order, so element 0 becomes kind 1 and
// element 169, timer_pagina, becomes kind 170. Nothing may be sorted or left out here:
// page_kind_roles finds the roles by the same position, and a shift would give kinds the roles of
// their neighbours.
std::vector<std::string_view> page_signatures() {
    std::vector<std::string_view> out;
    for (const auto& k : kPageKinds) out.push_back(k.signature);
    return out;
}

}  // namespace

// The page database. As a static inside the function it is built when first asked for, so code
// that runs during static initialisation elsewhere can already use it. Every caller gets the same
// object, and a fact added through one reference is seen through the others.
Database& database_pagina() {
    // Starts with the kinds of the table; declare_page_kind later extends this same object, so its
    // kind count can be larger than the table.
    static Database db = make("database_pagina", page_signatures());
    return db;
}

// The state database. Its kinds have no roles, and its numbers must not be given to
// page_kind_roles: kind 1 is spedito here but avanzamento in the page database, so the answer
// would be that of an unrelated kind.
Database& database_stato() {
    // The range is copied into the vector that make takes, in the order written. The group
    // headings do not affect the numbering: the first group has 21 kinds, so
    // prima_volta_delle_immagini, which opens the second, is kind 22. A kind put in the middle
    // moves the numbers of those after it.
    static Database db = make("database_stato", std::vector<std::string_view>(std::begin(kStateKinds), std::end(kStateKinds)));
    return db;
}

// Defines an accessor of the same form as the two above. #accessor makes the function's own name
// the name of the database, so renaming the function renames the database as well. The signatures
// may be any number of arguments, passed on as a braced list; the commas inside a string literal
// do not split it. PAGEDB_STORE(database_timermci, "timermci(window,long)") thus gives a function
// database_timermci() over a database of that name with one kind.
#define PAGEDB_STORE(accessor, ...)                          \
    Database& accessor() {                                   \
        static Database db = make(#accessor, {__VA_ARGS__}); \
        return db;                                           \
    }

// A comma between two literals starts a new kind: here gen_from is 1, includes 2 and includi 3.
// Literals with no comma between them are joined by the compiler into one signature, which is how
// the long default_per_forme below is spread over two lines. A comma forgotten between two kinds
// would therefore compile and run them together into one text.
PAGEDB_STORE(database_alberi, "gen_from(string,string,string)", "includes(string,string,string)",
             "includi(string,string,string)")
PAGEDB_STORE(database_animazione, "animazione_i(integer,string,string,binary)")
PAGEDB_STORE(database_video, "video(integer,string,integer,integer,string,string)",
             "video_2(string,integer,string,integer,integer,string,string)",
             "video_seguito(string,integer)", "titolo_prima_del_video(string)")
PAGEDB_STORE(database_ripristino, "ripristina(string,string,integer)")
PAGEDB_STORE(database_finestre_prime, "finestra_prima(window,string)", "finestra_prima_a(window)")
PAGEDB_STORE(database_varie, "ex_win(window)", "testo_internet(string)")
PAGEDB_STORE(database_elenco_pagine, "pagine(integer,string)")
PAGEDB_STORE(database_effetti, "effetto_animato(string)")
PAGEDB_STORE(database_effetti_animati, "effetto_animato_c(string,string,integer)")
PAGEDB_STORE(database_gradienti, "gradient(string,integer,string)", "tipo_gradient(string)",
             "risultato_gradient(string)")
PAGEDB_STORE(database_forme,
             "default_per_forme(string,string,string,string,string,string,string,string,string,string,"
             "string,string,string,string,string,string,string,string,string,string)",
             "forma(string,integer,string)")
PAGEDB_STORE(database_movimenti_testo, "movimento_testo_esterno(string,integer,integer,integer)")
PAGEDB_STORE(database_timermove, "timermove(window,long)", "numero_per_timer(integer)")
PAGEDB_STORE(database_timermci, "timermci(window,long)")
PAGEDB_STORE(database_timermcivideo, "timermcivideo(window,long)")
PAGEDB_STORE(database_seen_node, "seen_node(string)")
PAGEDB_STORE(database_ctrl_bmp, "ctrl_bmp(window,file,integer)")
PAGEDB_STORE(database_pagina_caricata, "pagina_caricata(string)", "testo_caricato(string)",
             "pagina_troppo_grande(string)", "riga_illeggibile(string)", "pagina_letta_in_parte(string,string)")

#undef PAGEDB_STORE

namespace {

// The roles of the kinds a program declared after the 170, in declaration order.
std::vector<unsigned>& added_kind_roles() {
    // Entry i belongs to kind 170 + i + 1. Only the roles are kept here, the signature being held
    // by the database. The list is a static inside the function so that it exists whenever a kind
    // is declared, even during static initialisation.
    static std::vector<unsigned> roles;
    return roles;
}

}  // namespace

// Adds a kind to the page database behind the fixed ones. Lines are read against the kinds known
// at that moment, so a program declares its kinds before it loads pages that hold them. The order
// of the calls sets the numbers, and database_to_text writes facts by number, so it also sets
// where their lines stand in a saved page.
void declare_page_kind(std::string_view signature, unsigned roles) {
    // Asking for the database builds it with the fixed kinds if need be, so the first added kind
    // becomes 171 even when nothing has used the database before.
    Database& db = database_pagina();
    // Kept to tell afterwards whether declare_kind really added a kind.
    const int before = db.kind_count();
    db.declare_kind(signature);
    // The role is stored only if the count rose, say from 170 to 171. If a call leaves the count
    // as it was, storing its role would push every later entry one place too far, and
    // page_kind_roles would answer with the wrong roles. The roles passed in such a call are
    // dropped.
    if (db.kind_count() > before) added_kind_roles().push_back(roles);
}

// Gives the role bits of a page kind by its number. A number that belongs to no kind gives 0, so a
// caller testing a bit gets a plain no and needs no range check of its own.
unsigned page_kind_roles(int number) {
    // Turned into an int because std::size is unsigned: in a mixed comparison a negative number
    // would become a huge positive one.
    constexpr int kFixed = static_cast<int>(std::size(kPageKinds));
    // Numbers count from 1 and rows from 0, so number 1 reads row 0 and number 170 reads row 169.
    if (number >= 1 && number <= kFixed) return kPageKinds[number - 1].roles;
    const std::vector<unsigned>& added = added_kind_roles();
    // With two added kinds, 171 reads entry 0 and 172 reads entry 1, while 173 fails the test and
    // falls through to 0.
    if (number > kFixed && number <= kFixed + static_cast<int>(added.size())) return added[number - kFixed - 1];
    return 0;
}

// Masks the one bit, so a kind with further roles besides content still counts. The inner brackets
// are needed because != binds tighter than & in C++. Number 170, timer_pagina, gives true; number
// 0 gives false.
bool is_content_kind(int number) { return (page_kind_roles(number) & kContent) != 0; }

// Empties the page and state databases and those defined with PAGEDB_STORE. The list is kept by
// hand: a new accessor has to be added here too, or its facts outlive the clearing. The roles of
// added kinds are not touched, so numbers above 170 keep their meaning. The database objects
// themselves remain, and references to them stay valid.
void clear_all_databases() {
    // Pointers are used because a braced list cannot hold references. The whole list is formed
    // before the first clear(), so a database not used until now is built here and then emptied.
    for (Database* db : {&database_pagina(), &database_stato(), &database_alberi(), &database_animazione(),
                         &database_video(), &database_ripristino(), &database_finestre_prime(),
                         &database_varie(), &database_elenco_pagine(), &database_effetti(),
                         &database_effetti_animati(), &database_gradienti(), &database_forme(),
                         &database_movimenti_testo(), &database_timermove(), &database_timermci(),
                         &database_timermcivideo(), &database_seen_node(), &database_ctrl_bmp(),
                         &database_pagina_caricata()})
        db->clear();
}

}  // namespace pagedb
