// "E&sci" (10610) of a page window in author mode: closes the window, asking first whether to
// save only for the scratch page "temporanea.pag" when its text has changed since it was opened.
#include <algorithm>
#include <cctype>
#include <optional>

#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/page_file_clauses.h"
#include "shell/page_file_commands.h"
#include "shell/page_file_steps.h"
#include "shell/services.h"

namespace shell {

namespace {

using namespace page_file;

bool is_exit(const Event& e) { return is_menu(e, kCmdEsci) && pagedb::al(); }

// The text of an existing page file, read under a trap; nothing when it is missing or unreadable.
std::optional<std::string> existing_text(const std::string& file) {
    if (!platform::file_exists(file)) return std::nullopt;
    services().se_temporanea(file);
    return trap([&] { return platform::read_text(file); });
}

bool is_scratch_page(const std::string& file) {
    std::string name = bare_name(file);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "temporanea.pag";
}

}  // namespace

bool prop_prop2(int answer, Window page) {
    if (answer != 0 && answer != 1) return false;
    if (answer == 0 && !salva_pagina_come(page)) return true;
    return close_page(page);
}

namespace page_file {

bool esci_chiede(Window page, const Event& e) {
    if (!is_exit(e)) return false;
    const std::string file = platform::win_GetText(page);
    const auto text = existing_text(file);
    const auto kept = snapshot();
    if (!text || !kept || *text == *kept || !is_scratch_page(file)) return false;
    return prop_prop2(ask_save_changes(), page);
}

bool esci_invariata(Window page, const Event& e) {
    if (!is_exit(e)) return false;
    const auto text = existing_text(platform::win_GetText(page));
    const auto kept = snapshot();
    if (!text || !kept || *text != *kept) return false;
    return close_page(page);
}

bool esci(Window page, const Event& e) { return is_exit(e) && close_page(page); }

}  // namespace page_file

}  // namespace shell
