// The next and previous page keywords.
#include <string_view>

#include "pagedb/tokens.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "reader/name_arithmetic.h"
#include "reader/page_links.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

// Turns a next or previous page keyword into a link and, in pagina_vicina, runs it. The table
// gives a keyword its step and link prefix; the title is cut at its extension and split into
// folder, name and trailing number, and the number is moved by that step. The entry points differ
// in where the page path comes from and in whether the neighbour must exist. In all of them the
// page timer stops only once a link has been built.
struct Passo {
    std::string_view keyword;
    int step;
    char prefix;
};

constexpr Passo kPassi[] = {
    {"<pag.successiva con suono>", 1, '-'}, {"<pag.successiva>", 1, '#'},  {"<pag.successiva figlia>", 1, '\xB0'},
    {"<pag.precedente>", -1, '#'},          {"<pag.precedente figlia>", -1, '\xB0'},
};

const Passo* passo_of(const std::string& keyword) {
    for (const Passo& p : kPassi)
        if (p.keyword == keyword) return &p;
    return nullptr;
}

// The link to the neighbour page of the lower-cased page path `title`, when that page exists in
// the current folder (or whether it exists or not, when `tested` is false).
std::optional<std::string> neighbour_link(const std::string& title, const Passo& p, bool tested = true) {
    // The search is case-sensitive, which is why callers pass a lower-cased title.
    const std::size_t ext = title.find(".pag");
    if (ext == std::string::npos) return std::nullopt;
    const auto path = trova_numero_giusto(title.substr(0, ext));
    if (!path) return std::nullopt;
    const auto name = trova_alfanum_num(path->reversed);
    if (!name) return std::nullopt;
    // The sum is taken in long long: text "lez" and number 9 with step 1 give "lez10.pag".
    const std::string file = name->text + std::to_string(static_cast<long long>(name->number) + p.step) + ".pag";
    // The name is tested without its folder, so the caller must have made the page's folder
    // current. The link returned still carries the folder.
    if (tested && !shell::trap([&] { return platform::file_exists(file); })) return std::nullopt;
    return std::string(1, p.prefix) + path->folder + file;
}

}  // namespace

std::optional<std::string> prepara_pagina_vicina(Window w, const std::string& keyword) {
    return prepara_pagina_vicina_di(w, keyword, percorso_della_pagina(pagedb::fold_case(platform::win_GetText(w))));
}

std::optional<std::string> prepara_pagina_vicina_di(Window w, const std::string& keyword, const std::string& title) {
    const Passo* p = passo_of(keyword);
    if (!p) return std::nullopt;
    // Must come before neighbour_link, whose existence test looks in the current folder.
    if (!shell::trap([&] { shell::camb_dir(title); })) return std::nullopt;
    const auto link = neighbour_link(title, *p);
    if (!link) return std::nullopt;
    // Reached only with a link in hand, so a step that finds no neighbour leaves the page timer
    // running.
    shell::services().cancella_timer(w);
    if (p->prefix == '-') shell::se_non_destroy();
    return link;
}

std::optional<std::string> prepara_pagina_vicina_in(Window w, const std::string& keyword, const std::string& folder) {
    const Passo* p = passo_of(keyword);
    if (!p) return std::nullopt;
    // The folder of the window's title is dropped. `folder` is joined as it is, so it must end in
    // its separator.
    const std::string path = folder + shell::bare_name(pagedb::fold_case(platform::win_GetText(w)));
    const auto link = neighbour_link(path, *p, false);
    if (!link) return std::nullopt;
    shell::services().cancella_timer(w);
    if (p->prefix == '-') shell::se_non_destroy();
    return link;
}

bool pagina_vicina(Window w, const std::string& keyword) {
    const auto link = prepara_pagina_vicina(w, keyword);
    return link && azione_ipertestuale(w, *link);
}

}  // namespace reader
