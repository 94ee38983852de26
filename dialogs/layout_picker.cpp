/*
 * Lets the author pick one of sixteen page layouts from a four by four picture and passes the
 * choice to the lesson composition dialog. The choice travels as the state fact
 * `selezionato_per_custom_5`, which the handler reads when the dialog opens and again on OK. While
 * the modal dialog is up, the fact `arrivo_da1` marks the preview as showing layouts, so it is set
 * before the window is created and removed after it closes.
 */
#include "dialogs/layout_picker.h"

#include "dialogs/composition_folder.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/picture_preview.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::state;

// Without a choice, or for the two index layouts, only the note appears and the dialog stays open
// for another pick. The result is true in both cases, since the press has been dealt with.
bool ok(platform::Window dialog) {
    const auto fact = state().first(pagedb::Pattern::any("selezionato_per_custom_5"));
    const std::string name = fact ? fact->args()[1].as_string() : "";
    if (name.empty() || name == "Indice e pagine" || name == "Indice generico") {
        platform::dlg_Note(kNonImplementata);
        return true;
    }
    // The parent is fetched first because the dialog's handle is no longer valid once it is
    // destroyed.
    const platform::Window task = platform::win_GetParent(dialog);
    platform::win_Destroy(dialog);
    // Stored before the next dialog opens, so that the fact is there from its start.
    shell::set_single(state(), pagedb::Term::compound("specifiche_per_lezione_ancora",
                                                      {pagedb::Term::string("16777214"), pagedb::Term::string(name)}));
    dlg_automposizione_lezione_Create(task, name);
    return true;
}

}  // namespace

// Built once, row by row: row 1, column 2 takes name 1 * 4 + 2 = 6, "Titolo--Pulsanti", with the
// rectangle (110, 68, 158, 122). The blanks inside the names belong to them, and ok() compares
// names exactly, so tidying the spacing of an index layout would break its test.
const std::vector<Zona>& pnt_rct() {
    static const std::vector<Zona> zones = [] {
        constexpr int columns[][2] = {{5, 53}, {57, 105}, {110, 158}, {163, 211}};
        constexpr int rows[][2] = {{6, 60}, {68, 122}, {128, 182}, {190, 244}};
        constexpr const char* names[] = {
            "Immagine e Suono", "Immagine e Testo", "Testo e Immagine", "Solo    Immagine",
            "Molte   Immagini", "Solo    Pulsanti", "Titolo--Pulsanti", "  Solo  Titolo  ",
            "Indice e pagine",  "Indice generico",  "R.T.F.  Generico", "Esercizio R.T.F.",
            "Timer Invisibile", "Timer e immagini", "Timer   e   loop", "Timer   Visibile"};
        std::vector<Zona> all;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                all.push_back({{columns[c][0], rows[r][0], columns[c][1], rows[r][1]}, names[r * 4 + c]});
        return all;
    }();
    return zones;
}

void dlg_lezione_Create(platform::Window task) {
    imposta_cartella_di_lavoro();
    shell::set_single(state(), shell::str_fact("arrivo_da1", "autocomposizione_lezione"));
    bmp_risorse();
    // Told once here: a note shown while the preview paints would make it paint again, for ever.
    if (!shell::trap([] { return platform::file_exists(platform::program_folder() + kImmagineLayout); }))
        platform::dlg_Note(std::string("Manca il file ") + kImmagineLayout);
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgLayout, task, platform::Handler(dlg_lezione_eh));
    // The next dialog that uses the preview sets its own mode; none inherits the layout picture.
    state().remove_all("arrivo_da1");
}

// An earlier choice still in the state is shown again on opening. Events other than creation and
// control 1 return false, that is, not handled here.
bool dlg_lezione_eh(platform::Window dialog, const platform::Event& e) {
    if (e.kind == platform::e_create) {
        const auto fact = state().first(pagedb::Pattern::any("selezionato_per_custom_5"));
        if (fact) platform::ctl_SetText(dialog, kLayoutName, fact->args()[1].as_string());
        return true;
    }
    if (e.kind == platform::e_control && e.id == 1) return ok(dialog);
    return false;
}

}  // namespace dialogs
