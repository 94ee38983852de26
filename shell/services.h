#pragma once
// The table of neighbouring operations: what the page engine and the shell call of the
// subsystems that draw objects, play media, edit pages and open dialogs. Each slot starts as the
// least stand-in (succeed, draw nothing) or, where the operation is a few lines of bookkeeping,
// its whole behaviour; each program's entry and each later library put their own operation in
// the slot by name. Builders draw straight onto the window's backing image (the layer has no
// device contexts), so none of them takes one.
//
// A builder answers true when it drew its kind; false makes the page rebuild try the next fact of
// that kind, and never stops the rebuild.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

struct Services {
    template <class... A>
    using Builder = std::function<bool(Window, A...)>;
    template <class... A>
    using Step = std::function<void(A...)>;
    using Strings = const std::vector<std::string>&;

    // Builders of the page rebuild, in the order the rebuild calls them.
    Builder<const std::string&, const std::vector<pagedb::Colore>&> crea_sfondo_colori;
    Builder<const std::string&, const std::vector<pagedb::Immagine>&> crea_sfondo_immagini;
    Builder<const std::vector<pagedb::OggettoG>&> disegna_oggetti;
    Builder<> carica_le_forme;  // reads forme_l itself
    Builder<> carica_timer;     // reads timer_pagina itself
    Builder<const std::vector<pagedb::Suono>&> crea_suono;
    Builder<const std::string&, const std::string&> crea_suono_midi;
    Builder<const std::string&, int, const std::vector<pagedb::ImmagineP>&> disegna_le_immagini_assolute;
    Builder<const std::vector<pagedb::PulsantiAnimati>&, int> disegna_pulsanti_animati;
    Builder<const std::vector<pagedb::Bottone>&> disegna_i_pulsanti_bottone;
    Builder<const std::string&, const std::string&, const std::vector<pagedb::Elenco>&, int> crea_stream_sonoro;
    Builder<const std::vector<pagedb::Tabella>&> disegna_controllo_tabella;
    Builder<const std::vector<pagedb::FileRtf>&> disegna_controllo_RTF;
    Builder<const std::vector<pagedb::Albero>&> disegna_controllo_albero;
    Builder<Strings, int> crea_stream_immagini;
    Builder<const std::string&, const std::string&, Strings, int> crea_stream_pagine;
    Builder<const std::string&, Strings, int> crea_stream_pagine_Key;
    Builder<const std::vector<pagedb::Drop>&> crea_drag;
    Builder<> carica_il_toolbar;    // reads automatic_tollbar itself
    Builder<const std::vector<pagedb::Coord>&> carica_coordinate_mappe;
    Builder<> carica_i_pulsanti_1;  // reads pulsanti itself
    Builder<const std::string&, int, const std::vector<pagedb::TestoSemP>&> disegna_il_testo_semplice;
    Builder<> carica_avanzamento;   // reads avanzamento itself
    Builder<const std::vector<pagedb::CoordVr>&> carica_coordinate_mappe_VR;
    Builder<const std::vector<pagedb::FileAvi1>&, int> disegna_gli_avi;
    Builder<const std::vector<pagedb::Controllo>&, int> disegna_i_controlli;

    // Painting a page picture into a window with a transition effect (effect, pixel step, delay);
    // the stand-in copies the picture at (0, 0).
    std::function<void(Window, platform::Picture, const platform::Rct&, int, int, int)> efx_paint_picture;

    // Around the page window's painting.
    Step<> elimina_ptt;
    Step<Window> metti_il_rettangolo;
    Step<Window> disegna_la_scia;
    Step<Window> eventuale_chiusura_pict_open;
    Step<Window> disegna_rct_ese1, disegna_rct_ese2, disegna_rct_ese3;
    Step<Window> elenco_link_avi;
    Step<Window> killtimervr, killtimervr1;
    Step<const std::string&> se_temporanea;

    // Page windows and the task window.
    Step<Window> attiva;
    Step<Window> cancella_timer;
    Step<Window> tb_project_toolbar_Create;
    Step<> ammazza;
    std::function<bool()> disegna_start;
    Step<const std::string&> registra_la_directory;
    Step<> se_ce_popup;
    Step<> cancella_top;
    Step<const std::string&> ricava_nome_generico;
    Step<> destroy, distruggi_scroll, distruggi_scorr;
    Step<> attiva_img_scroll;  // enables every image sub-window of the page again
    Step<Strings> cancella_la_lista;  // deletes files in list order

    // Media services the action interpreter uses (sound, voice-stream and video actions): the
    // 1 ms polling timer of a voice stream, the device type of a sound file, a file's word in an
    // "open" command (resolved, quoted, lower-cased; nothing for a name holding a double quote),
    // and the restart of the newest video. The stand-ins fail.
    std::function<bool(Window)> startTimerMCI, killTimerMCI;
    std::function<std::optional<std::string>(const std::string&)> prendi_drive_suono, mci_file;
    std::function<bool(Window)> inizia_video;
    // The panorama pictures (immagine_panorama) of a reader page change, and the history of
    // visited links: the page left and the link followed from it.
    Step<> cancella_pittura_vr;
    Step<const std::string&, const std::string&> asserta_per_utlimo_link;
    // A picture button's roll-over taken down when the pointer leaves the button: the picture
    // saved by its Move in action ("mouse movein L T R B") drawn back; the stand-in does nothing.
    Step<Window, const std::string&> spedisci_update_movein;

    // Dialogs opened by the shell's commands.
    Step<Window> dlg_new_Create, dlg_lezione_Create, dlg_eser1_Create, dlg_link_Create;
};

// The process-wide table, filled with the stand-ins the first time it is reached.
Services& services();

// A table holding only the stand-ins (for resetting the process-wide one in tests).
Services standin_services();

}  // namespace shell
