/*
 * Collects the settings of a multiple-choice exercise in a modal dialog and hands them to
 * componi_esercizio. The handler closes the dialog on control 2, changes the folder on kMcDir and
 * passes control 1 to crea_scelta_multipla, which checks the number of questions before it closes
 * anything.
 */
#include "dialogs/multiple_choice_dialog.h"

#include "dialogs/composition_folder.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/exercise_type_dialog.h"
#include "dialogs/lesson_dialog.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"

namespace dialogs {

namespace {

bool crea_scelta_multipla(platform::Window dialog) {
    auto text = [&](int id) { return platform::ctl_GetText(dialog, id); };
    const auto count = numero_item(text(kMcNumero));
    if (!count) {
        platform::dlg_Note(kDatiMancanti);
        return true;
    }
    const Voti marks{text(kMcEsatta), text(kMcAssurda), text(kMcPrimo), text(kMcSecondo)};
    const std::string title = text(kMcTitolo), name = text(kMcNome);
    const platform::Window task = platform::win_GetParent(dialog);
    // The fields and the parent window have been read by now, because the controls go with the
    // dialog. The exercise is then built over the task window, with the modal dialog out of the
    // way.
    platform::win_Destroy(dialog);
    componi_esercizio(task, title, name, *count, marks);
    return true;
}

}  // namespace

void dlg_autocomposizione_esercizio_Create(platform::Window task) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgValutazione, task,
                                  platform::Handler(dlg_autocomposizione_esercizio_eh));
}

bool dlg_autocomposizione_esercizio_eh(platform::Window dialog, const platform::Event& e) {
    if (is_control(e, 2)) {
        platform::win_Destroy(dialog);
        return true;
    }
    if (is_control(e, kMcDir)) return cambia_cartella_composizione("Cambia DIR...");
    // "&Crea le pagine" is always taken here, so nothing reaches a dialog it has closed.
    if (is_control(e, 1)) return crea_scelta_multipla(dialog);
    return false;
}

}  // namespace dialogs
