// The services table with its stand-ins.
#include "shell/services.h"

#include "platform/gui/picture.h"
#include "platform/host/files.h"
#include "shell/file_location.h"
#include "shell/page_bookkeeping.h"
#include "shell/window_teardown.h"

namespace shell {

namespace {

// The least builder: it succeeds and draws nothing.
template <class... A>
Services::Builder<A...> draws_nothing() {
    // A... has to be written out by the caller, since no function parameter lets it be deduced;
    // draws_nothing<>() gives a builder that takes the window alone. Answering true counts as
    // drawn, so the rebuild does not go on to the next fact of that kind.
    return [](Window, A...) { return true; };
}

template <class... A>
Services::Step<A...> does_nothing() {
    // Accepts the slot's arguments and drops them, so a caller can run the step without first
    // testing whether the slot is filled.
    return [](A...) {};
}

// Fills every Builder slot of the table. A std::function left empty throws std::bad_function_call
// when called, so a builder added to Services needs its line here too.
void fill_builders(Services& s) {
    s.crea_sfondo_colori = draws_nothing<const std::string&, const std::vector<pagedb::Colore>&>();
    s.crea_sfondo_immagini = draws_nothing<const std::string&, const std::vector<pagedb::Immagine>&>();
    s.disegna_oggetti = draws_nothing<const std::vector<pagedb::OggettoG>&>();
    s.carica_le_forme = draws_nothing<>();
    s.carica_timer = draws_nothing<>();
    s.crea_suono = draws_nothing<const std::vector<pagedb::Suono>&>();
    s.crea_suono_midi = draws_nothing<const std::string&, const std::string&>();
    s.disegna_le_immagini_assolute = draws_nothing<const std::string&, int, const std::vector<pagedb::ImmagineP>&>();
    s.disegna_pulsanti_animati = draws_nothing<const std::vector<pagedb::PulsantiAnimati>&, int>();
    s.disegna_i_pulsanti_bottone = draws_nothing<const std::vector<pagedb::Bottone>&>();
    s.crea_stream_sonoro =
        draws_nothing<const std::string&, const std::string&, const std::vector<pagedb::Elenco>&, int>();
    s.disegna_controllo_tabella = draws_nothing<const std::vector<pagedb::Tabella>&>();
    s.disegna_controllo_RTF = draws_nothing<const std::vector<pagedb::FileRtf>&>();
    s.disegna_controllo_albero = draws_nothing<const std::vector<pagedb::Albero>&>();
    s.crea_stream_immagini = draws_nothing<Services::Strings, int>();
    s.crea_stream_pagine = draws_nothing<const std::string&, const std::string&, Services::Strings, int>();
    s.crea_stream_pagine_Key = draws_nothing<const std::string&, Services::Strings, int>();
    s.crea_drag = draws_nothing<const std::vector<pagedb::Drop>&>();
    s.carica_il_toolbar = draws_nothing<>();
    s.carica_coordinate_mappe = draws_nothing<const std::vector<pagedb::Coord>&>();
    s.carica_i_pulsanti_1 = draws_nothing<>();
    s.disegna_il_testo_semplice = draws_nothing<const std::string&, int, const std::vector<pagedb::TestoSemP>&>();
    s.carica_avanzamento = draws_nothing<>();
    s.carica_coordinate_mappe_VR = draws_nothing<const std::vector<pagedb::CoordVr>&>();
    s.disegna_gli_avi = draws_nothing<const std::vector<pagedb::FileAvi1>&, int>();
    s.disegna_i_controlli = draws_nothing<const std::vector<pagedb::Controllo>&, int>();
}

// Fills the slots that are not builders. Some get their real bookkeeping, others a step without
// effect or one that reports failure; here too a new slot must be given a value, or calling it
// throws.
void fill_steps(Services& s) {
    // The rectangle, effect, pixel step and delay are ignored: the picture is drawn in one go with
    // its corner at (0, 0), whatever transition was asked for.
    s.efx_paint_picture = [](Window w, platform::Picture p, const platform::Rct&, int, int, int) {
        platform::pict_Draw(w, p, platform::Pnt{0, 0});
    };
    s.elimina_ptt = bookkeeping::elimina_ptt;
    s.metti_il_rettangolo = does_nothing<Window>();
    s.disegna_la_scia = does_nothing<Window>();
    s.eventuale_chiusura_pict_open = does_nothing<Window>();
    // The chain assigns from right to left and each slot keeps its own copy of the callable, so
    // replacing one of the three later leaves the other two as they are.
    s.disegna_rct_ese1 = s.disegna_rct_ese2 = s.disegna_rct_ese3 = does_nothing<Window>();
    s.elenco_link_avi = does_nothing<Window>();
    s.killtimervr = bookkeeping::killtimervr;
    s.killtimervr1 = bookkeeping::killtimervr1;
    s.se_temporanea = shell::se_temporanea;
    s.attiva = bookkeeping::attiva;
    s.cancella_timer = bookkeeping::cancella_timer;
    s.tb_project_toolbar_Create = does_nothing<Window>();
    s.ammazza = shell::ammazza;
    s.disegna_start = [] { return true; };  // no start picture
    s.registra_la_directory = bookkeeping::registra_la_directory;
    s.se_ce_popup = bookkeeping::se_ce_popup;
    s.cancella_top = bookkeeping::cancella_top;
    s.ricava_nome_generico = bookkeeping::ricava_nome_generico;
    s.destroy = s.distruggi_scroll = s.distruggi_scorr = s.attiva_img_scroll = does_nothing<>();
    // Strings is a reference to a const vector, so the caller's list is read in place and stays
    // unchanged; an empty list deletes nothing.
    s.cancella_la_lista = [](Services::Strings files) {
        for (const std::string& file : files) platform::delete_file(file);
    };
    // These answer false, unlike the builders' true, so a caller learns that no timer or video was
    // started.
    s.startTimerMCI = s.killTimerMCI = s.inizia_video = [](Window) { return false; };
    // The empty optional means that there is no device type or no file word, which a caller can
    // tell apart from an empty string.
    s.prendi_drive_suono = s.mci_file = [](const std::string&) { return std::optional<std::string>(); };
    s.cancella_pittura_vr = bookkeeping::cancella_pittura_vr;
    s.asserta_per_utlimo_link = does_nothing<const std::string&, const std::string&>();
    s.spedisci_update_movein = does_nothing<Window, const std::string&>();
    s.dlg_new_Create = s.dlg_lezione_Create = s.dlg_eser1_Create = s.dlg_link_Create = does_nothing<Window>();
}

}  // namespace

// Builds a fresh table on each call and returns it by value, so changing the result does not touch
// the process-wide one. Assigning it to services() drops every operation put in since, and those
// must then be installed again.
Services standin_services() {
    Services s;
    fill_builders(s);
    fill_steps(s);
    return s;
}

// The static is built on the first call, so code that runs early still finds a filled table. The
// reference is to the live table: a slot assigned through it is what later callers get.
Services& services() {
    static Services table = standin_services();
    return table;
}

}  // namespace shell
