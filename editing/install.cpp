// The page editing's clauses and services.
#include "editing/install.h"

#include "editing/clipboard_keys.h"
#include "editing/coordinate_picking.h"
#include "editing/copy.h"
#include "editing/delete.h"
#include "editing/dialog_commands.h"
#include "editing/dispatch.h"
#include "editing/drawing_defaults.h"
#include "editing/inplace_text.h"
#include "editing/insertion_modes.h"
#include "editing/marking.h"
#include "editing/marking_recording.h"
#include "editing/moving.h"
#include "editing/nudge.h"
#include "editing/page_additions.h"
#include "editing/page_sequence.h"
#include "editing/paste.h"
#include "editing/rubber_band.h"
#include "editing/selection.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace editing {

namespace {

// Groups of the page window's handler, in the order they are tried.
constexpr int kCopyClauses = 6;
constexpr int kPasteClauses = 7;
constexpr int kInsertionClauses = 11;
constexpr int kUndoAndCutClauses = 18;  // undo (the shell's), sound removal, cut
constexpr int kDeleteClauses = 19;
constexpr int kArrowKeyClauses = 26;
constexpr int kCharClauses = 28;
constexpr int kPickingClauses = 39;
constexpr int kDragColourMarkingClauses = 8;  // drag frame, drawing colour, marking modes
constexpr int kRecordingClauses = 9;
constexpr int kToolWindowClauses = 10;        // the tool windows' own commands are render's
constexpr int kObjectDialogClauses = 12;
constexpr int kSeriesClauses = 13;
constexpr int kButtonsMenuClauses = 16;
constexpr int kPlaceholderFontClauses = 17;
constexpr int kPressClauses = 38;      // in-place text box, selection
constexpr int kHandleClauses = 40;     // the handles, press elsewhere
constexpr int kMoveClauses = 41;       // frame following, readout and band
constexpr int kReleaseClauses = 46;    // move end, band end
constexpr int kDoubleClickClauses = 47;

void add(int group, std::initializer_list<platform::Clause> clauses) {
    auto& list = shell::page_clauses(group);
    list.insert(list.end(), clauses.begin(), clauses.end());
}

}  // namespace

void install() {
    static const bool installed = [] {
        add(kCopyClauses, {copia});
        add(kPasteClauses, {incolla_zero, incolla_posizione});
        add(kInsertionClauses, {scegli_inserimento});
        add(kUndoAndCutClauses, {elimina_suoni, taglia});
        add(kDeleteClauses, {elimina});
        add(kArrowKeyClauses, {sposta_con_freccia});
        add(kCharClauses, {tasto_copia, tasto_incolla});
        add(kPressClauses, {conferma_testo, testo_destro, seleziona_sinistro, seleziona_destro});
        add(kPickingClauses, {scrivi_coordinate});
        add(kHandleClauses, {maniglia_premuta, premuto_altrove_sinistro, premuto_altrove_destro});
        add(kMoveClauses, {segui_cornice, mostra_e_stira});
        add(kReleaseClauses, {rilascio_crea_pagine, fine_spostamento, fine_elastico});
        // Opening the object comes before the button's linked page, which the shell put there.
        auto& dbl = shell::page_clauses(kDoubleClickClauses);
        dbl.insert(dbl.begin(), apri_oggetto_doppio);
        add(kDragColourMarkingClauses, {trascinamento, scegli_colore, mappa_marcatura});
        add(kRecordingClauses, {pulsanti_registrazione});
        add(kToolWindowClauses, {numero_per_colore});
        add(kObjectDialogClauses, {suono, apri_dialogo});
        add(kSeriesClauses, {serie_temporizzate, crea_pagine_con_up, stop_crea_pagine_con_up});
        add(kButtonsMenuClauses, {pulsanti_pronti, elimina_finestra});
        add(kPlaceholderFontClauses, {inserisci_immagine, scegli_font});
        return true;
    }();
    (void)installed;
    shell::Services& s = shell::services();
    s.metti_il_rettangolo = metti_il_rettangolo;
    s.elimina_ptt = elimina_ptt;
}

}  // namespace editing
