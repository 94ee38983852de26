/*
 * Asks for the size and folder of a new page, writes its file and opens it. dlg_new_Create puts a
 * provisional name in the dialog, and dlg_new_eh sends each control to its action: cambia_dir
 * replaces that name when the folder changes, and crea reads the name back from the field as the
 * path to write. The process's current folder is therefore shared state, which cambia_dir changes
 * and which supplies the starting name.
 */
#include "dialogs/new_page_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/page_opening.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace dialogs {

namespace {

constexpr int kCrea = 1, kCancella = 2, kAiuto = 3;
constexpr int kHelpContext = 29;

bool cambia_dir(platform::Window dialog) {
    const std::string start = platform::current_folder();
    // With no folder chosen the starting one is used, and the steps below still run, so the name
    // field is rewritten for it.
    const std::string chosen =
        platform::dlg_GetDirectoryName("Cambia DIR ...", cartella_del_campo(dialog, kNuovoNome)).value_or(start);
    // A folder that cannot be made current leaves the current one, which the fields then show.
    shell::trap([&] { platform::set_current_folder(chosen); });
    const std::string folder = platform::current_folder();
    shell::set_single(pagedb::database_stato(), shell::str_fact("nuova_dir", folder + "\\"));
    platform::ctl_SetText(dialog, kNuovoNome, nome_provvisorio(folder));
    return true;
}

// The page file is written before anything else changes: a file that cannot be written leaves
// the dialog open with a note, and no window is made for a page that is not on disk.
bool crea(platform::Window dialog) {
    const auto width = misura_pagina(platform::ctl_GetText(dialog, kNuovaLarghezza), kMaxWidth);
    const auto height = misura_pagina(platform::ctl_GetText(dialog, kNuovaAltezza), kMaxHeight);
    if (!width || !height) {
        platform::dlg_Note(kNotaMisure);
        return true;
    }
    const std::string name = platform::ctl_GetText(dialog, kNuovoNome);
    const std::string text = testo_nuova_pagina(*width, *height);
    // Both steps share one trap, so a failure in se_temporanea also counts as a page not written.
    const bool written = shell::trap([&] {
        shell::services().se_temporanea(name);
        platform::write_text(name, text, true);
    });
    if (!written) {
        platform::dlg_Note("Non riesco a scrivere la pagina " + platform::shown_in_text(name));
        return true;
    }
    // The page as written is the one the closing commands compare with: untouched, it closes
    // with no question.
    shell::set_single(pagedb::database_stato(), shell::str_fact("stringa_da_conservare1", text));
    // The parent must be asked for while the dialog still exists; the new page is opened over it
    // after the dialog has gone.
    const platform::Window task = platform::win_GetParent(dialog);
    platform::win_Destroy(dialog);
    apri_pagina_nuova(task, name, *width, *height);
    return true;
}

}  // namespace

std::optional<int> misura_pagina(const std::string& text, int most) {
    const auto value = pagedb::whole_number(text);
    // With a limit of 800, "1" and "800" pass while "0" and "801" give nothing, as does text that
    // is no whole number.
    if (!value || *value < 1 || *value > most) return std::nullopt;
    return value;
}

std::string nome_provvisorio(const std::string& folder) {
    // "C:\" gives "C:\temporanea.pag" and "C:\corso" gives "C:\corso\temporanea.pag".
    const bool root = !folder.empty() && folder.back() == '\\';
    return folder + (root ? "" : "\\") + "temporanea.pag";
}

std::string testo_nuova_pagina(int width, int height) {
    // For 640 x 480 the text is sfondo([colore(16777214,0,0,640,480)],[]) and a line end.
    return "sfondo([colore(16777214,0,0," + std::to_string(width) + "," + std::to_string(height) + ")],[])\n";
}

void dlg_new_Create(platform::Window task) {
    const std::string name = nome_provvisorio(platform::current_folder());
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgNuovaPagina, task,
                                  platform::Handler([name](platform::Window dialog, const platform::Event& e) {
                                      // The create event is answered here because only this
                                      // closure holds the name, captured by value; the other
                                      // events go on to dlg_new_eh.
                                      if (e.kind != platform::e_create) return dlg_new_eh(dialog, e);
                                      platform::ctl_SetText(dialog, kNuovoNome, name);
                                      return true;
                                  }));
}

bool dlg_new_eh(platform::Window dialog, const platform::Event& e) {
    if (is_control(e, kAiuto)) {
        shell::project_ShowHelpContext(kHelpContext);
        return true;
    }
    if (is_control(e, kNuovaDir)) return cambia_dir(dialog);
    if (is_control(e, kCancella)) {
        platform::win_Destroy(dialog);
        return true;
    }
    if (is_control(e, kCrea)) return crea(dialog);
    return false;
}

}  // namespace dialogs
