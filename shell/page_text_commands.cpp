// "Testo pag. corrente" (10604, Ctrl+E), "Testo della pagina ..." (10605) and "Editor di testo"
// (10660): a file's text in an editor window; "Canc&ella  i file" (10609): deleting chosen files
// after a question.
#include <vector>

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

// The file's text in a new editor window, the file's folder becoming the current folder. The
// editor shows a UTF-8 file as UTF-8 and any other in the program's encoding, and writes the
// text back in the form the file was found in.
void show_text(Window page, const std::string& file, int right_margin) {
    camb_dir(file);
    apri_editor_testo(page, file, read_page_text_file(file), right_margin);
}

// The text files of a course that the author writes by hand: plain texts first, then lists,
// trees, video maps, frame files and pages.
const std::vector<platform::FileFilter>& course_text_filters() {
    static const std::vector<platform::FileFilter> filters = {
        {"Testo", "*.txt"},       {"Lista", "*.lst"},      {"Albero", "*.alb"},       {"Mappa video", "*.str"},
        {"Animazione", "*.ani"}, {"Pagina", "*.pag"}, {"Tutti i file", "*.*"}};
    return filters;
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

// Any text file of the course, chosen in the file dialog, in the editor window of 10604: closing
// it writes the changes back after a question, "&Salva testo pagina..." writes them to another
// file. The dialog starts in the page's own folder, where the course's texts stand beside it. A
// cancelled dialog does nothing; a name that is no file gets the note.
bool editor_di_testo(Window page, const Event& e) {
    if (!is_menu(e, kCmdEditorDiTesto)) return false;
    auto chosen = platform::dlg_GetFileName("*.txt", course_text_filters(), "Apri il testo", 0,
                                            folder_part(platform::win_GetText(page)));
    if (!chosen) return true;
    if (!platform::file_exists(chosen->name)) platform::dlg_Note("Il File non esiste");
    else show_text(page, chosen->name, 40);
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
