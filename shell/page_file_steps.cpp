/*
 * Page files are read and written here in two steps, clearing the read-only attribute and then
 * touching the file, while the text kept in the state database lets the closing commands tell
 * whether the page file has changed.
 */
#include "shell/page_file_steps.h"

#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"
#include "shell/page_saving.h"
#include "shell/save_failure.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace shell::page_file {

const std::vector<platform::FileFilter>& text_filters() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<platform::FileFilter> filters = {
        {"Pagina", "*.pag"}, {"Albero", "*.alb"}, {"Testo", "*.txt"}, {"Mappa video", "*.str"}, {"Animazione", "*.ani"}};
    return filters;
}

std::string read_page_text(const std::string& file) {
    services().se_temporanea(file);
    return platform::read_text(file);
}

platform::TextFile read_page_text_file(const std::string& file) {
    services().se_temporanea(file);
    return platform::read_text_file(file);
}

void write_page_text(const std::string& file, const std::string& text, const platform::TextForm& form) {
    services().se_temporanea(file);
    platform::write_text(file, text, form);
    // Reached only after a write that did not throw, so a failed one triggers no reload.
    page_file_rewritten(file);
}

bool scrivi_o_avvisa(const std::string& file, const std::string& text, const platform::TextForm& form) {
    try {
        write_page_text(file, text, form);
        return true;
    } catch (const pagedb::RunError& error) {
        nota_salvataggio_fallito(file, error);
        return false;
    }
}

std::optional<std::string> snapshot() {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("stringa_da_conservare1"));
    // Without a kept text, 10601 and 10602 give up before closing anything.
    if (!fact) return std::nullopt;
    return fact->args()[0].as_string();
}

// The text is compared exactly with read_page_text's result, so it needs line-feed ends: a kept
// "a\r\nb" would count as changed against "a\nb".
void set_snapshot(const std::string& text) {
    set_single(pagedb::database_stato(), str_fact("stringa_da_conservare1", text));
}

int ask_save_changes() { return platform::dlg_Ask("Modifiche", "Vuoi registrare le modifiche ?", {"Si", "No"}); }

void send_to_task(int command) { platform::win_SendEvent(platform::vpi_GetTaskWin(), platform::ev_menu(command)); }

bool close_page(Window page) { return no_no(page); }

}  // namespace shell::page_file
