/*
 * Connects the dialogs to the code that opens them, by storing their functions in slots owned by
 * the editing, render and shell layers. Those layers call through the slots and so need not
 * include the dialog headers. The work has two kinds: slot assignments, which can be repeated
 * without effect because they store the same functions again, and handlers appended to the page
 * window's clause groups, which must be added just once. A static initialiser in install()
 * separates the two.
 */
#include "dialogs/install.h"

#include "dialogs/alignment_dialog.h"
#include "dialogs/animated_button_dialog.h"
#include "dialogs/animation_builder.h"
#include "dialogs/automatic_presentation_dialog.h"
#include "dialogs/background_commands.h"
#include "dialogs/button_dialog.h"
#include "dialogs/clipart_picker.h"
#include "dialogs/drag_frame_dialog.h"
#include "dialogs/effects_picker.h"
#include "dialogs/drawing_defaults_dialog.h"
#include "dialogs/exercise_type_dialog.h"
#include "dialogs/hotspot_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/layout_picker.h"
#include "dialogs/link_dialog.h"
#include "dialogs/marked_sound_dialog.h"
#include "dialogs/new_page_dialog.h"
#include "dialogs/page_control_dialog.h"
#include "dialogs/pickers.h"
#include "dialogs/popup_text_dialog.h"
#include "dialogs/rich_text_dialog.h"
#include "dialogs/sound_dialog.h"
#include "dialogs/stream_dialogs.h"
#include "dialogs/page_attributes_dialog.h"
#include "dialogs/page_copies_dialog.h"
#include "dialogs/shape_dialog.h"
#include "dialogs/shape_preview.h"
#include "dialogs/text_details_dialog.h"
#include "dialogs/text_style_dialog.h"
#include "dialogs/timer_dialog.h"
#include "dialogs/table_dialog.h"
#include "dialogs/toolbar_dialog.h"
#include "dialogs/transition_command.h"
#include "dialogs/tree_dialog.h"
#include "dialogs/up_pages_dialog.h"
#include "dialogs/video_dialog.h"
#include "dialogs/video_marking_dialog.h"
#include "editing/neighbours.h"
#include "render/hotspot_marking.h"
#include "shell/mode_switch.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace dialogs {

namespace {

// Groups of the page window's handler.
constexpr int kTransitionClauses = 2;
// These numbers select a group through shell::page_clauses, so they must agree with the numbering
// that the page window uses.
constexpr int kBackgroundClauses = 14;
constexpr int kAuthorPressClauses = 37;      // the author's presses that come before the selection's
constexpr int kPositionPickingClauses = 39;  // presses that pick a position for an open dialog

// The set-up dialogs of the page commands and the rubber band, and the pickers over the
// property dialogs.
void install_setup_dialogs() {
    // Two tables are filled here: the neighbours' slots, used by page commands, and the
    // selettori() slots, through which a property dialog such as the image dialog opens a picker
    // over itself.
    editing::Neighbours& n = editing::neighbours();
    n.dlg_stream_di_immagini_Create = dlg_stream_di_immagini_Create;
    n.dlg_stream_di_pagine_Create = dlg_stream_di_pagine_Create;
    n.dlg_stream_paginereadchar_Create = dlg_stream_paginereadchar_Create;
    n.dlg_trascinamento_Create = dlg_trascinamento_Create;
    n.dlg_allineamento_Create = dlg_allineamento_Create;
    // The slot and the function have different names here: a call to dlg_senza_controlli_Create
    // opens the dialog of dlg_automatico_Create.
    n.dlg_senza_controlli_Create = dlg_automatico_Create;
    Selettori& s = selettori();
    // The lambda fits the function to the slot's signature, with the opener as sole argument and
    // no result.
    s.dlg_effetti_Create = [](Window opener) { dlg_effetti_Create(opener); };
    s.dlg_testo_da_azione_create = dlg_testo_da_azione_create;
    s.dlg_clipart_Create = dlg_clipart_Create;
}

}  // namespace

// Slots are plain assignments, so their order among themselves does not matter, but a slot must be
// filled before something calls through it.
void install() {
    editing::neighbours().dlg_toolbar_Create = [](Window w) { return dlg_toolbar_Create(w); };
    editing::neighbours().dlg_crea_pagine_con_up_Create = dlg_crea_pagine_con_up_Create;
    editing::neighbours().dlg_immagini_Create = dlg_immagini_Create;
    editing::neighbours().dlg_immagini1_Create = dlg_immagini1_Create;
    editing::neighbours().dlg_animazioni_Create = dlg_animazioni_Create;
    editing::neighbours().dlg_pulsanti_animati_Create = dlg_pulsanti_animati_Create;
    editing::neighbours().dlg_suono_marcato_create = dlg_suono_marcato_create;
    editing::neighbours().dlg_marca_avi_Create = dlg_marca_avi_Create;
    install_setup_dialogs();
    editing::neighbours().dlg_coordinate_Create = dlg_coordinate_Create;
    editing::neighbours().dlg_specifiche_controlli_Create = dlg_specifiche_controlli_Create;
    editing::neighbours().dlg_file_rtf_Create = dlg_file_rtf_Create;
    // The hot spot dialog is reachable by two routes, the editing slot above and this one for
    // render. This slot returns nothing, so the lambda drops the bool that says whether the dialog
    // opened; a caller in render cannot tell that the rectangle was lacking.
    render::dlg_coordinate_Create() = [](Window parent, const std::string& link, const std::string& look) {
        dlg_coordinate_Create(parent, link, look);
    };
    editing::neighbours().dlg_robot_Create = dlg_robot_Create;
    editing::neighbours().dlg_forme_Create = dlg_forme_Create;
    editing::neighbours().dlg_imer_create = dlg_imer_create;
    editing::neighbours().dlg_configura_font_Create = dlg_configura_font_Create;
    editing::neighbours().dlg_setup_disegni_Create = dlg_setup_disegni_Create;
    editing::neighbours().dlg_specifiche_testo_Create = dlg_specifiche_testo_Create;
    forme_preview_services().analizza_mem = analizza_mem;
    shell::mode_switch_services().dlg_attributi_Create = dlg_attributi_Create;
    editing::neighbours().dlg_video_Create = dlg_video_Create;
    editing::neighbours().dlg_suono_Create = dlg_suono_Create;
    editing::neighbours().dlg_tabella_Create = dlg_tabella_Create;
    editing::neighbours().dlg_albero_Create = dlg_albero_Create;
    shell::Services& s = shell::services();
    s.dlg_link_Create = [](Window control) { dlg_link_Create(control); };
    s.dlg_eser1_Create = dlg_eser1_Create;
    s.dlg_new_Create = dlg_new_Create;
    s.dlg_lezione_Create = dlg_lezione_Create;
    // The initialiser of a local static runs on the first call only. Without it a second install()
    // would append the same handlers again, and the groups would hold them twice.
    static const bool clauses = [] {
        // Appending puts the handler behind those already in its group, so what was registered
        // earlier keeps its place.
        shell::page_clauses(kAuthorPressClauses).push_back(punto_per_il_toolbar);
        shell::page_clauses(kTransitionClauses).push_back(transizione);
        auto& backgrounds = shell::page_clauses(kBackgroundClauses);
        // The four background handlers go in as one block, in the order written.
        backgrounds.insert(backgrounds.end(), {colore_unico, immagini_da_file, immagini_da_risorse, sfondo_gradient});
        shell::page_clauses(kPositionPickingClauses).push_back(coordinate_per_link);
        // The value carries no meaning; the static needs something to be initialised with, and the
        // cast below keeps the compiler from warning that it is unused.
        return true;
    }();
    (void)clauses;
}

}  // namespace dialogs
