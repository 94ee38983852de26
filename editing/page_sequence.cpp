// Page sequences made by right drags.
#include "editing/page_sequence.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "editing/moving.h"
#include "editing/next_page_area.h"
#include "editing/replace_rect.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"
#include "shell/page_loading.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

bool mode_on() { return shell::holds(pagedb::database_stato(), "crea_pagine_con_up", "vero"); }

// The next page is written over only when the author agrees.
bool may_write(const std::string& file) {
    if (!platform::file_exists(file)) return true;
    return platform::dlg_Ask("Crea pagine con UP", "Il file " + file + " esiste gi\xE0. Sostituirlo ?",
                             {"Si", "No"}) == 0;
}

// The page database now holds the page of `file`: the save writes it there.
void holds_page_of(const std::string& file) {
    shell::record_loaded_page(file);
    auto& state = pagedb::database_stato();
    const auto loaded = state.first(Pattern::any("sfondo_f"));
    if (!loaded) return;
    auto args = loaded->args();
    args[0] = Term::string(file);
    state.add_front(Term::compound("sfondo_f", args));
}

}  // namespace

std::optional<std::string> pagina_seguente(const std::string& file) {
    const std::size_t slash = file.find_last_of("\\/");
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.rfind('.');
    const std::size_t end = (dot != std::string::npos && dot >= name) ? dot : file.size();
    const std::size_t underscore = file.rfind('_', end == 0 ? 0 : end - 1);
    if (underscore == std::string::npos || underscore < name || underscore + 1 >= end) return std::nullopt;
    const std::string_view digits(file.data() + underscore + 1, end - underscore - 1);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::int64_t number = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || number >= INT32_MAX) return std::nullopt;
    return file.substr(0, underscore + 1) + std::to_string(number + 1) + file.substr(end);
}

bool rilascio_crea_pagine(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != platform::mb_Right || !pagedb::al()) return false;
    platform::cursor_Set(w, 1);
    if (!mode_on()) return false;
    set_premuto_per_trascina({});
    const auto selected = selezione(w);
    const auto frame = rct_fact(pagedb::database_pagina(), "vecchie_coordinate");
    if (!selected || !frame || frame->right <= frame->left || frame->bottom <= frame->top) return false;
    const auto next = pagina_seguente(platform::win_GetText(w));
    if (!next) {
        togli_cornice(w);
        platform::dlg_Note("Il nome della pagina non finisce con un numero: la pagina seguente non ha un nome");
        return true;
    }
    if (!may_write(*next)) {
        togli_cornice(w);
        return true;
    }
    // The object moves first: when it cannot, the page database is as it was.
    if (!cancella_ripristina(*selected, *frame)) return false;
    pagedb::database_pagina().remove_all("coordinate");
    metti_timer();
    metti_coordinate();
    platform::win_SetText(w, *next);
    holds_page_of(*next);
    pagedb::database_stato().add_front(Term::compound("scia", {Term::integer(e.point.x), Term::integer(e.point.y)}));
    continua_attiva(w, platform::win_GetClientRect(w));
    return true;
}

}  // namespace editing
