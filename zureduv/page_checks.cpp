#include "zureduv/page_checks.h"

#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "pagedb/text_lines.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/page_loading.h"
#include "zureduv/page_loading.h"

namespace zureduv {

namespace {

std::optional<Transizione> first_transition() {
    auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("animazione_sfondo"));
    if (!fact) return std::nullopt;
    const auto& a = fact->args();
    return Transizione{int(a[0].as_integer()), int(a[1].as_integer()), int(a[2].as_integer())};
}

// The page file's text, or nothing when it cannot be read.
std::optional<std::string> readable_text(const std::string& page_file) {
    try {
        return platform::read_bytes(page_file, pagedb::kMaxFactFileBytes);
    } catch (const pagedb::RunError&) {
        return std::nullopt;
    }
}

// True when the page file can be read and its text never names a transition: the page has none,
// whether or not it would load whole.
bool names_no_transition(const std::string& page_file) {
    const std::optional<std::string> text = readable_text(page_file);
    return text && text->find("animazione_sfondo") == std::string::npos;
}

// The first line of the text that the load would read as a transition: the only such lines start,
// after spaces, with the kind's name and its parenthesis.
std::optional<std::string_view> first_transition_line(std::string_view text) {
    std::optional<std::string_view> found;
    pagedb::for_each_line(text, [&](std::string_view line, std::size_t) {
        const std::size_t start = line.find_first_not_of(' ');
        if (!found && start != std::string_view::npos && line.substr(start).starts_with("animazione_sfondo("))
            found = line;
    });
    return found;
}

}  // namespace

std::optional<Transizione> consulta_bene(const std::string& page_file) {
    if (auto found = first_transition()) return found;
    // The page's build that follows reads the file into the page database again: a page without
    // a transition is not read here as well (a page of 100,000 objects took a tenth of its build).
    if (names_no_transition(page_file)) return std::nullopt;
    if (!shell::trap([&] { shell::load_page_file(page_file); })) return std::nullopt;
    return first_transition();
}

bool plays_no_transition(const std::string& page_file) {
    if (first_transition()) return false;
    const std::optional<std::string> text = readable_text(page_file);
    if (!text) return false;
    const std::optional<std::string_view> line = first_transition_line(*text);
    if (!line) return true;
    // Its first transition of effect 1000 is none, and a page that fails to load has none either.
    try {
        const auto fact = pagedb::string_to_term(*line, pagedb::database_pagina().kinds());
        return fact && fact->is_compound("animazione_sfondo") && fact->args()[0].as_integer() == 1000;
    } catch (const pagedb::RunError&) {
        return false;
    }
}

bool se_esiste_si(const std::string& file) {
    if (!file.empty() && shell::trap([&] { return platform::file_exists(file); })) return true;
    nessun_collegamento();
    return false;
}

void nessun_collegamento() { platform::dlg_Note("Attenzione ! Non \xE8 presente alcun collegamento"); }

bool marker_exists(const std::string& name) {
    return shell::trap([&] { return platform::file_exists(platform::program_folder() + name); });
}

void fai_move_prima(platform::Window frame, const std::string& page_name) {
    if (!marker_exists("config.sys")) return;
    prendi_larg(page_name);
    platform::win_Move(frame, platform::Rct{50, 50, 690, 530});
}

}  // namespace zureduv
