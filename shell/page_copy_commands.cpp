// The project toolbar's ";Crea pagina con gli oggetti presenti" (10822) and ";Crea pagina vuota"
// (10647): the next page of a numbered series, as a full copy of the current page or with its
// background line alone, and the page window moved to it.
#include <optional>

#include "pagedb/text_lines.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/page_file_clauses.h"
#include "shell/page_file_commands.h"
#include "shell/page_file_steps.h"
#include "shell/page_numbers.h"
#include "shell/page_saving.h"

namespace shell::page_file {

namespace {

// The name with the number that ends it grown by one, written without leading zeros
// ("pagina9" gives "pagina10", "p007" gives "p8"); blanks after the number are dropped.
// Nothing when the name does not end in a number.
std::optional<std::string> prendi_nome_vai(const std::string& name) {
    const std::size_t last = name.find_last_not_of(' ');
    if (last == std::string::npos) return std::nullopt;
    return renumbered(name.substr(0, last + 1), 1);
}

// The page file's name without its extension, with its folder.
std::string without_extension(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    const std::size_t separator = file.find_last_of("\\/:");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return file;
    return file.substr(0, dot);
}

// The name of the new page: the next name of the series, which the author may change.
std::optional<std::string> new_page_name(const std::string& file) {
    const auto next = prendi_nome_vai(without_extension(file));
    if (!next) return std::nullopt;
    return platform::dlg_GetStr("Nuovo frame", "", *next + ".pag");
}

// The next page of a series often exists already: it is replaced only after a question.
bool may_replace(const std::string& file) {
    if (!platform::file_exists(file)) return true;
    return platform::dlg_AskReplace("Nuovo frame", file);
}

// The background line of a page text: the line that begins with "sfondo(", with its line end.
std::optional<std::string> background_line(const std::string& text) {
    const std::string head = "sfondo(";
    for (std::size_t start = 0; start < text.size();) {
        const pagedb::LineEnd at = pagedb::line_end_at(text, start);
        if (at.end == text.size()) return std::nullopt;
        if (text.compare(start, head.size(), head) == 0) return text.substr(start, at.next - start);
        start = at.next;
    }
    return std::nullopt;
}

}  // namespace

bool crea_pagina_copia(Window page, const Event& e) {
    if (!is_menu(e, kCmdCreaPaginaCopia)) return false;
    const std::string file = platform::win_GetText(page);
    const auto target = new_page_name(file);
    if (!target) return false;
    const std::string text = read_page_text(file);
    if (!may_replace(*target)) return false;
    // The window shows the new page only once it is written.
    if (!scrivi_o_avvisa(*target, text)) return true;
    platform::win_SetText(page, *target);
    page_file_rewritten(*target);
    return true;
}

bool crea_pagina_vuota(Window page, const Event& e) {
    if (!is_menu(e, kCmdCreaPaginaVuota)) return false;
    const std::string file = platform::win_GetText(page);
    const auto line = background_line(read_page_text(file));
    if (!line) return false;
    const auto target = new_page_name(file);
    if (!target || !may_replace(*target)) return false;
    if (!scrivi_o_avvisa(*target, *line)) return true;
    platform::win_SetText(page, *target);
    page_file_rewritten(*target);
    platform::win_Invalidate(page);
    return true;
}

}  // namespace shell::page_file
