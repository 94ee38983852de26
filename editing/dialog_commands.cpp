// Commands that open dialogs.
#include "editing/dialog_commands.h"

#include "editing/create_from_band.h"
#include "editing/inplace_text.h"
#include "editing/neighbours.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"

namespace editing {

namespace {

using platform::is_menu;

}  // namespace

// Opens the drag dialog with blank starting values, "0" for the numbers and empty strings for the
// rest. The dialog's answer is not used, so the command counts as handled once it has been called.
bool trascinamento(Window w, const platform::Event& e) {
    if (!is_menu(e, 10671)) return false;
    // Must be set before the dialog opens; it is the same state that creation from the rubber band
    // sets for a new object.
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
    neighbours().dlg_trascinamento_Create(w, "0", "0", "", "", "0", "0");
    return true;
}

bool suono(Window w, const platform::Event& e) {
    // Outside author mode the text box is left open and the command unhandled.
    if (!is_menu(e, 10638) || !pagedb::al()) return false;
    close_text_box();
    neighbours().dlg_suono_Create(w);
    return true;
}

bool apri_dialogo(Window w, const platform::Event& e) {
    struct DialogCommand {
        int command;
        bool author_only;
        // A pointer to the slot, not the opener itself: the table is built once, yet an opener put
        // in the slot later is still found.
        Neighbours::Opener<> Neighbours::*dialog;
    };
    // A command added here needs only its number, whether it is for authors alone, and its slot.
    static const DialogCommand commands[] = {{10621, true, &Neighbours::dlg_configura_font_Create},
                                             {10656, false, &Neighbours::dlg_setup_disegni_Create},
                                             {10661, false, &Neighbours::dlg_animazioni_Create},
                                             {10665, false, &Neighbours::dlg_marca_avi_Create},
                                             {10651, false, &Neighbours::dlg_robot_Create}};
    if (e.kind != platform::e_menu) return false;
    for (const DialogCommand& c : commands) {
        if (c.command != e.command) continue;
        // The slot is tested before the call, since calling an empty one would throw. Author mode
        // is asked for only where the row demands it.
        if ((c.author_only && !pagedb::al()) || !(neighbours().*c.dialog)) return false;
        (neighbours().*c.dialog)(w);
        return true;
    }
    return false;
}

// Turns the command into the kind that eventuale_proibizione expects, for example 10649 into
// "pagine_timer", and gives it the page's text to check for an existing series.
bool serie_temporizzate(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu) return false;
    const char* kind = e.command == 10648   ? "img_timer"
                       : e.command == 10649 ? "pagine_timer"
                       : e.command == 10650 ? "pagine_readchar"
                                            : nullptr;
    if (!kind) return false;
    std::string text;
    try {
        // The window's text serves as the path of the page file.
        text = platform::read_text(platform::win_GetText(w));
    } catch (const pagedb::RunError& error) {
        platform::report_error(error.code(), error.what());
        // The error has been shown, so the command counts as handled and no set-up dialog opens.
        return true;
    }
    // The answer is dropped: a refusal has already shown its note, and the command is handled
    // either way.
    eventuale_proibizione(w, text, kind);
    return true;
}

}  // namespace editing
