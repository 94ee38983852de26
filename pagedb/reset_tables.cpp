/*
 * Lists which facts each reset removes or sets, and runs such lists against the page, state and
 * animation databases. Tables with fixed content are built once, on first use, and handed out by
 * reference; those that carry a font or window term are built anew for each call and returned by
 * value. run_reset takes the steps one by one, finds the database of each, removes the old facts
 * and then adds the new one where the step asks for it. Since the tables share some kinds, the
 * order in which they are run decides which value remains.
 */
#include "pagedb/reset_tables.h"

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/page_objects.h"

namespace pagedb {

namespace {

// Short names that keep a table row readable. A row without kSet or kAdd is a removal, the default
// operation of the ResetStep constructor.
constexpr Store Pg = Store::pagina;
constexpr Store St = Store::stato;
constexpr Store An = Store::animazione;
constexpr ResetStep::Op kSet = ResetStep::Op::set;
constexpr ResetStep::Op kAdd = ResetStep::Op::add;

// str and num make different terms: str("1") is a string and num(1) an integer. A row must use the
// type its readers match on.
Term str(const char* s) { return Term::string(s); }
Term num(int n) { return Term::integer(n); }
// Goes through the field table of Rct, so a rectangle set by a reset has the same form as one
// inside a page object.
Term rct(int left, int top, int right, int bottom) { return to_term(Rct{left, top, right, bottom}); }

}  // namespace

// Returns a reference to the database itself, so changes made through it are seen by all its
// users.
Database& store(Store s) {
    switch (s) {
    case Store::pagina: return database_pagina();
    case Store::stato: return database_stato();
    case Store::animazione: return database_animazione();
    }
    // Reached only for a value that is none of the enumerators. A new enumerator without its own
    // case would also end here, and its steps would act on the state database.
    return database_stato();
}

// Removals only, in both the page and the state database. The state kinds removed here come back
// through table_rimetti_tutto, except prima_volta_per_avi, which table_rimetti_tutto1 sets. Until
// then the mode fact voduru_zureduv is absent, so al() and il() are both false.
const ResetTable& table_cancella_tutto_bene() {
    // Built once and kept for the rest of the run. The rows hold string_view kinds, which is sound
    // because they point to literals; a kind taken from a temporary string would dangle.
    static const ResetTable table = {
        {Pg, "dialogo"}, {Pg, "tipo_operazione"}, {St, "voduru_zureduv"}, {Pg, "premuto_per_trascina"},
        {Pg, "vecchie_coordinate"}, {Pg, "ricorda_rettangolo_per_update"}, {Pg, "rec_provvisorio"},
        {Pg, "voduru_per_trascina"}, {Pg, "rettangolo_per_voduru"}, {Pg, "point"}, {Pg, "finestre_top"},
        {Pg, "coordinate_virtuali"}, {Pg, "direzione_e_range"}, {St, "numero_per_lo_zoom"},
        {Pg, "immagine_panorama"}, {St, "premuto_per_panorama"},
        {Pg, "timer_task"}, {Pg, "timervr"}, {Pg, "timervr1"}, {Pg, "prima_volta_di_drag"}, {Pg, "tutto_pic"},
        {Pg, "vecchio_testo"}, {Pg, "mouse"}, {Pg, "azione_drop"}, {Pg, "schema"}, {Pg, "chiosco"},
        {Pg, "prima_volta_kiosk"}, {Pg, "finestra_figlia_img"}, {Pg, "animazione_ii"}, {Pg, "tipo_animazione"},
        {Pg, "ultimo_frame"}, {Pg, "ultimo_per_loop"}, {Pg, "posizione_scroll"}, {Pg, "controllo_immagine"},
        {Pg, "coordinate_scroll"}, {Pg, "numero_per_loop"}, {Pg, "premuto_e"}, {Pg, "grandezza_fonte"},
        {Pg, "ultimo_rettangolo_visitato"},
        {St, "prima_volta_dei_collegati"}, {Pg, "numero_massimo_per_pulsanticollegati"},
        {Pg, "rettangolo_per_pulsanti_collegati"}, {St, "dammi_il_numero_per_pulsante_collegato"},
        {Pg, "prima_volta_disegno_tabella"}, {Pg, "rettangolo_testo_penultimo"}, {Pg, "finestra_move"},
        {Pg, "prima_volta_di_dentro"}, {Pg, "numero_per_mia_animazione"}, {Pg, "massimo_numero_per_pulsante_animato"},
        {Pg, "grandezza_pict"}, {Pg, "prima_volta_pulsanti_animati"}, {Pg, "dammi_il_numero_per_pulsanti_animati"},
        {Pg, "timermov"}, {Pg, "finestra_toolbar"}, {Pg, "mi_serve"},
        {St, "numero_per_altro"},
        {Pg, "finestra_per_tabella"}, {Pg, "nome_file_sonoro"}, {Pg, "directory"}, {Pg, "rettangolo_per_lo_sprite"},
        {Pg, "ultimo_sprite"}, {Pg, "rettangolo_per_linksprite"},
        {St, "prima_volta_timer"}, {Pg, "coordinate_tabella"}, {St, "prima_volta_del_testo"},
        {St, "prima_volta_per_avi"}, {Pg, "prima_volta_non_dentro"}, {Pg, "attivo"}, {St, "prima_volta_mano"},
        {Pg, "numerostringa_per_avi"}, {Pg, "specifiche_per_avi"}, {Pg, "prima_volta_di_update"},
        {Pg, "finestra_secondaria"},
        {St, "numero_per_argomento"},
        {Pg, "dammi_la_finestra_di_arrivo"}, {Pg, "dammi_la_finestra_di_partenza"},
        {Pg, "prima_volta_della_finestrella"}, {Pg, "coppia_finestre"}, {Pg, "prima_volta_del_suono"},
        {Pg, "numero_spostamento_sprite"}, {Pg, "timersprite"}, {Pg, "numero_per_lo_sprite"},
        {St, "prima_volta_delle_immagini"},
        {Pg, "finestrella"}, {Pg, "prima_volta_move"}, {Pg, "numero_per_move"}, {Pg, "rettangolo_pulsante_move"},
        {Pg, "timer_ecco"}, {Pg, "testo_giallo"}, {Pg, "prima_volta"}, {Pg, "rettangolo_pulsante_bottone"},
        {Pg, "immagine_da_disegnare"}, {Pg, "finestra_principale"}, {Pg, "posizionev"}, {Pg, "posizioneo"},
        {Pg, "numero_scroll"}, {Pg, "pittura"},
    };
    return table;
}

// Shares coordinate_tabella and prima_volta_di_update with table_cancella_tutto_bene; run straight
// after it, these two steps find nothing left to remove. Its state kinds, among them
// setup_default_disegni, are set again by table_rimetti_tutto.
const ResetTable& table_ancora() {
    static const ResetTable table = {
        {Pg, "simil_produci"}, {Pg, "tipo_di_controllo"}, {Pg, "altre_specifiche_per_controlli"},
        {Pg, "rettangolo_per_avi"}, {Pg, "finestra_ora_attiva"}, {Pg, "finestra_editort"},
        {Pg, "nomi_pagine_stream_key"}, {Pg, "numero_per_stream_di_pagine_key"}, {Pg, "font_presente"},
        {Pg, "precedente_stringa"}, {Pg, "numero_per_stream_di_pagine"}, {Pg, "nomi_pagine_stream"},
        {St, "setup_default_disegni"}, {St, "prima_volta_per_controlli"}, {St, "prima_volta_per_rtf"},
        {St, "prima_volta_per_albero"},
        {Pg, "testo_finestra"}, {Pg, "finestra_figlia_per_avi"}, {Pg, "struttura_dati_aggiuntiva"},
        {Pg, "discrimina_bo"}, {Pg, "rettangolo_stretch"}, {Pg, "rettangolo_stretch_a"},
        {Pg, "rettangolo_stretch_l"}, {Pg, "rettangolo_stretch_p"}, {Pg, "rettangolo_vecchio_per_maniglie"},
        {Pg, "per_cancella"}, {Pg, "tabella_mia"}, {Pg, "rec_provvisoriotabelle"}, {Pg, "miei_controlli"},
        {Pg, "rec_provvisoriocontrolli"}, {Pg, "rec_provvisoriodisegni"}, {Pg, "miei_disegni"},
        {Pg, "pulsante_animato"}, {Pg, "animazione"}, {Pg, "mia_lista"}, {Pg, "ritardo"},
        {Pg, "nomi_immagini_stream"}, {Pg, "per_il_momento"}, {Pg, "coordinate_tabella"}, {Pg, "drag_w"},
        {Pg, "posizionetesto"}, {Pg, "numero_per_stream_di_immagini_senza_suoni"}, {Pg, "prima_volta_di_update"},
        {Pg, "testo_da_ricordare"}, {Pg, "inizio_e_fine"}, {Pg, "puntoverticaletesto"},
    };
    return table;
}

// Every step is a set on the state database, so running it twice still leaves one fact per kind.
// The last row sets the mode to "voduru", the value al() looks for, so il() is false afterwards.
// The font term is the fifth argument of setup_default_disegni.
ResetTable table_rimetti_tutto(const Term& font) {
    return {
        {St, "setup_default_disegni", kSet, {str("trasparente"), str("1"), num(0), num(0), font}},
        {St, "premuto_per_panorama", kSet, {str("prima volta"), num(0), num(0)}},
        {St, "numero_per_lo_zoom", kSet, {num(0)}},
        {St, "prima_volta_delle_immagini", kSet, {str("prima volta")}},
        {St, "prima_volta_dei_collegati", kSet, {str("vero")}},
        {St, "dammi_il_numero_per_pulsante_collegato", kSet, {num(1)}},
        {St, "numero_per_altro", kSet, {num(1)}},
        {St, "numero_per_argomento", kSet, {num(1)}},
        {St, "prima_volta_mano", kSet, {str("prima")}},
        {St, "prima_volta_per_immagini", kSet, {str("vero")}},
        {St, "prima_volta_per_albero", kSet, {str("vero")}},
        {St, "prima_volta_per_rtf", kSet, {str("vero")}},
        {St, "prima_volta_per_controlli", kSet, {str("vero")}},
        {St, "prima_volta_del_testo", kSet, {str("prima")}},
        {St, "prima_volta_timer", kSet, {str("vero")}},
        {St, "voduru_zureduv", kSet, {str("voduru")}},
    };
}

// Two rows add instead of set: numero_per_mia_animazione, whose facts carry a window handle so
// that those of several windows can stand side by side, and prima_volta. Both pile up with each
// run until table_cancella_tutto_bene clears them. The rows for pittura and coppia_finestre only
// remove. The four state rows shared with table_rimetti_tutto set the same "vero", so for them the
// order of the two tables does not matter.
ResetTable table_rimetti_tutto1(const Term& window) {
    return {
        {St, "prima_volta_per_avi", kSet, {str("vero")}},
        {Pg, "prima_volta_di_update", kSet, {str("prima")}},
        {Pg, "tipo_operazione", kSet, {str("niente")}},
        {St, "prima_volta_per_immagini", kSet, {str("vero")}},
        {St, "prima_volta_per_albero", kSet, {str("vero")}},
        {St, "prima_volta_per_rtf", kSet, {str("vero")}},
        {St, "prima_volta_per_controlli", kSet, {str("vero")}},
        {Pg, "rettangolo_vecchio_per_maniglie", kSet, {rct(0, 0, 0, 0)}},
        {Pg, "prima_volta_disegno_tabella", kSet, {str("vero")}},
        {Pg, "premuto_per_trascina", kSet, {str("falso"), num(0), num(0)}},
        {Pg, "voduru_per_trascina", kSet, {str("vero")}},
        {Pg, "prima_volta_di_drag", kSet, {str("vero")}},
        {Pg, "numero_per_mia_animazione", kAdd, {window, num(1)}},
        {Pg, "coordinate_scroll", kSet, {num(0), num(0)}},
        {Pg, "pittura"},
        {Pg, "prima_volta_di_dentro", kSet, {str("vero")}},
        {Pg, "prima_volta_pulsanti_animati", kSet, {str("vero")}},
        {Pg, "dammi_il_numero_per_pulsanti_animati", kSet, {num(0)}},
        {Pg, "posizionetesto", kSet, {num(0)}},
        {Pg, "numero_scroll", kSet, {num(0), num(0)}},
        {Pg, "immagine_da_disegnare", kSet, {num(1)}},
        {Pg, "prima_volta", kAdd, {str("prima volta")}},
        {Pg, "timer_ecco", kSet, {str("esiste")}},
        {Pg, "numero_per_move", kSet, {num(1)}},
        {Pg, "prima_volta_move", kSet, {str("prima volta")}},
        {Pg, "numero_per_lo_sprite", kSet, {num(1)}},
        {Pg, "numero_spostamento_sprite", kSet, {num(1)}},
        {Pg, "prima_volta_del_suono", kSet, {str("vero")}},
        {Pg, "coppia_finestre"},
        {Pg, "prima_volta_della_finestrella", kSet, {str("vero")}},
        {Pg, "numero_per_stream_di_immagini_senza_suoni", kSet, {num(1)}},
        {Pg, "puntoverticaletesto", kSet, {num(0)}},
    };
}

// Removals only, one of them in the animation database. The pittura kind is not listed, so this
// table does not free pictures. Calling run_reset on it directly leaves the record of the loaded
// page in place; cancella_il_cancellabile clears that as well.
const ResetTable& table_cancella_il_cancellabile() {
    static const ResetTable table = {
        {Pg, "sfondo"}, {Pg, "animazione_sfondo"}, {Pg, "midi"}, {Pg, "timer_pagina"}, {Pg, "avanzamento"},
        {Pg, "automatic_tollbar"}, {Pg, "drag"}, {Pg, "azione_drop"},
        {An, "animazione_i"},
        {Pg, "animazione_ii"}, {Pg, "animazione_mia"}, {Pg, "immagini_assolute"}, {Pg, "coordinate_figlia"},
        {Pg, "rettangolo_pulsante_bottone"}, {Pg, "disegni"}, {Pg, "forme_l"}, {Pg, "p_animati"},
        {Pg, "file_avi"}, {Pg, "controlli_pagina"}, {Pg, "coordinate"}, {Pg, "coordinate_vr"}, {Pg, "file_rtf"},
        {Pg, "tabelle"}, {Pg, "stream_pagine"}, {Pg, "stream_suoni"}, {Pg, "pulsanti"},
        {Pg, "stream_pagine_key"}, {Pg, "testo_semplice"},
    };
    return table;
}

// page_window_create_facts runs table_rimetti_tutto1 right after this one, and its row for
// rettangolo_vecchio_per_maniglie replaces the -10 rectangle with rct(0,0,0,0). The set of
// posizione_ascensore clears the kind whatever window its facts name, so afterwards only the fact
// of this window is there.
ResetTable table_page_window_create(const Term& window) {
    return {
        {St, "prima_volta_di_pulsante", kSet, {str("vero")}},
        {St, "update_dei_pulsanti", kSet, {str("no")}},
        {St, "prima_volta_di_pulsante_collegato", kSet, {str("vero")}},
        {St, "prima_volta_per_fermarlo", kSet, {str("falso")}},
        {Pg, "rettangolo_vecchio_per_maniglie", kSet, {rct(-10, -10, -10, -10)}},
        {St, "zona_selezionata"},
        {Pg, "vecchie_coordinate"},
        {St, "posizione_ascensore", kSet, {window, num(0)}},
        {St, "prima_volta_testo_semplice", kSet, {str("vero")}},
        {St, "rettangolo_per_dialogo", kSet, {rct(0, 0, 0, 0)}},
    };
}

// A set passes through both halves of the loop body, a remove only through the first and an add
// only through the second.
void run_reset(const ResetTable& table) {
    for (const ResetStep& step : table) {
        // Looked up for each step, because one table may mix stores.
        Database& db = store(step.store);
        // The picture records hold pictures that must be freed with them.
        if (step.op != ResetStep::Op::add && step.store == Store::pagina && step.kind == "pittura") distruggi_figure();
        else if (step.op != ResetStep::Op::add) db.remove_all(step.kind);
        // Must come after the removal, which would otherwise take the new fact away too. For
        // numero_scroll with two zeros, the old facts go first and numero_scroll(0,0) is then put
        // at the front.
        if (step.op != ResetStep::Op::remove)
            db.add_front(Term::compound(std::string(step.kind), step.value));
    }
}

}  // namespace pagedb
