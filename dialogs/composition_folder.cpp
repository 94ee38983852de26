#include "dialogs/composition_folder.h"

#include <optional>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_window.h"

namespace dialogs {

namespace {

void registra(const std::string& folder) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("nuova_dir", folder));
}

// The full name of an existing folder, with its closing backslash and the names as given (a
// relative name counts from the current folder of its drive); nothing for any other name.
std::optional<std::string> cartella_piena_esistente(const std::string& folder) {
    return shell::trap([&]() -> std::optional<std::string> {
        if (!platform::folder_exists(folder)) return std::nullopt;
        const auto path = platform::parse_windows_name(folder);
        if (!path) return std::nullopt;
        return platform::windows_name(*path, true);
    });
}

}  // namespace

void imposta_cartella_di_lavoro() { registra(shell::cartella_di_lavoro()); }

std::string cartella_composizione() {
    const auto fact = pagedb::database_stato().first(pagedb::Pattern::any("nuova_dir"));
    return fact ? fact->args()[0].as_string() : shell::cartella_di_lavoro();
}

bool cambia_cartella_composizione(const std::string& title) {
    const auto chosen = platform::dlg_GetDirectoryName(title, cartella_composizione());
    if (!chosen) return true;
    if (const auto folder = cartella_piena_esistente(*chosen)) registra(*folder);
    return true;
}

void entra_nella_cartella_composizione() {
    const std::string folder = cartella_composizione();
    shell::trap([&] { platform::set_current_folder(folder); });
}

}  // namespace dialogs
