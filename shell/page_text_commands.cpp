// "Testo pag. corrente" (10604, Ctrl+E) and "Testo della pagina ..." (10605): a file's text in an
// editor window; "Canc&ella  i file" (10609): deleting chosen files after a question.
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/file_location.h"
#include "shell/page_file_clauses.h"
#include "shell/page_file_commands.h"
#include "shell/page_file_steps.h"
#include "shell/page_text_editor.h"
#include "shell/services.h"

namespace shell::page_file {

namespace {

// The file's text in a new editor window, the file's folder becoming the current folder.
void show_text(Window page, const std::string& file, int right_margin) {
    camb_dir(file);
    const std::string text = read_page_text(file);
    apri_editor_testo(page, file, text, right_margin);
}

}  // namespace

bool testo_pag_corrente(Window page, const Event& e) {
    if (!is_menu(e, kCmdTestoPagCorrente)) return false;
    if (pagedb::al()) show_text(page, platform::win_GetText(page), 50);
    return true;
}

bool testo_della_pagina(Window page, const Event& e) {
    if (!is_menu(e, kCmdTestoDellaPagina)) return false;
    auto chosen = platform::dlg_GetFileName("*.pag", text_filters(), "Apri la pagina", 0);
    if (chosen && platform::file_exists(chosen->name)) show_text(page, chosen->name, 40);
    return true;
}

bool cancella_i_file(Window, const Event& e) {
    if (!is_menu(e, kCmdCancellaFile)) return false;
    auto chosen = platform::dlg_GetFileName("*.pag", text_filters(), "Cancella i file", platform::fd_Multiple);
    if (!chosen) return true;
    if (platform::dlg_Ask("Cancella i file :", "Cancello i/il   File/files ?", {"Si", "No"}) == 0)
        services().cancella_la_lista(chosen->all);
    return true;
}

}  // namespace shell::page_file
