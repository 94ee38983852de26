// Page sequences made by right drags.
#include "editing/page_sequence.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "editing/moving.h"
#include "editing/neighbours.h"
#include "editing/next_page_area.h"
#include "editing/replace_rect.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "render/trails_and_timer_marks.h"
#include "shell/facts.h"
#include "shell/menu_enabling.h"
#include "shell/page_loading.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Builds a numbered series of pages from right-button drags while the `crea_pagine_con_up` fact is
// "vero". A release moves the selected object to the dragged frame, renews the page's timer and
// hot spot, gives the window the next file name and saves under it. The window text, the record of
// the loaded page and the front `sfondo_f` fact must name the same file, so the renaming and the
// way back after a failed save each change all three. Two menu commands switch the mode.
bool mode_on() { return shell::holds(pagedb::database_stato(), "crea_pagine_con_up", "vero"); }

// The next page is written over only when the author agrees.
bool may_write(const std::string& file) {
    if (!platform::file_exists(file)) return true;
    return platform::dlg_AskReplace("Crea pagine con UP", file);
}

constexpr int kCmdCreaPagine = 10662, kCmdStopCreaPagine = 10663;

using platform::is_menu;

void set_mode(const char* value) { shell::set_single(pagedb::database_stato(), shell::str_fact("crea_pagine_con_up", value)); }

// The page database's page counts as the page of `file` from now on. The bytes it was read from
// stay with it: a save that fails puts that page back.
void record_as(const std::string& file) {
    // Held text is recorded again under the new name; `file` itself may not exist yet or may hold
    // another page.
    if (const auto held = shell::loaded_text())
        shell::record_loaded_text(file, *held);
    else
        shell::record_loaded_page(file);
}

// A next page that could not be saved: the window shows the page it was made from again, which
// the page database holds as before the drag (the failed save put its content back).
void stay_on_page(platform::Window w, const std::string& current, const Term& trail) {
    // The next name must be read before the window text is set back: it is the key to the
    // `sfondo_f` fact that has to go.
    const std::string next = platform::win_GetText(w);
    platform::win_SetText(w, current);
    record_as(current);
    pagedb::database_stato().remove_first(trail);
    auto& state = pagedb::database_stato();
    if (auto kept = state.first(Pattern{"sfondo_f", {Term::string(next), std::nullopt, std::nullopt}}))
        state.remove_first(*kept);
    platform::win_Invalidate(w);
}

}  // namespace

void tieni_come_pagina(const std::string& file) {
    record_as(file);
    auto& state = pagedb::database_stato();
    const auto loaded = state.first(Pattern::any("sfondo_f"));
    if (!loaded) return;
    auto args = loaded->args();
    args[0] = Term::string(file);
    // The copy goes in front and the old fact stays behind it. Searches now find the new name, and
    // stay_on_page only has to remove the copy to bring the old one back.
    state.add_front(Term::compound("sfondo_f", args));
}

std::optional<std::string> pagina_seguente(const std::string& file) {
    // Traced for "dir_1\volo_9.pag": the name starts at 6, the dot is at 12, the last underscore
    // before it at 10, the digits are "9", and the result is "dir_1\volo_10.pag".
    const std::size_t slash = file.find_last_of("\\/");
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.rfind('.');
    // A dot in a folder name does not count; the number then runs to the end of the text.
    const std::size_t end = (dot != std::string::npos && dot >= name) ? dot : file.size();
    // The search starts just before the extension, so an underscore inside it is ignored. The test
    // for 0 keeps the unsigned subtraction from wrapping round.
    const std::size_t underscore = file.rfind('_', end == 0 ? 0 : end - 1);
    // Refuses an underscore that belongs to a folder, and one with nothing after it, as in
    // "volo_.pag".
    if (underscore == std::string::npos || underscore < name || underscore + 1 >= end) return std::nullopt;
    const std::string_view digits(file.data() + underscore + 1, end - underscore - 1);
    // from_chars alone would accept a minus sign and would stop quietly at the "b" of
    // "volo_3b.pag".
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::int64_t number = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The largest number accepted is 2147483646, so the next one still fits in 32 bits.
    if (ec != std::errc() || number >= INT32_MAX) return std::nullopt;
    return file.substr(0, underscore + 1) + std::to_string(number + 1) + file.substr(end);
}

bool rilascio_crea_pagine(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != platform::mb_Right || !pagedb::al()) return false;
    // Set before the mode is looked at, so a right release sets this cursor with the mode off too.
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
    // Kept for stay_on_page, since the next line overwrites it.
    const std::string current = platform::win_GetText(w);
    platform::win_SetText(w, *next);
    // Must come before the save, which would otherwise not treat the page as that of the next
    // file.
    tieni_come_pagina(*next);
    const Term trail = Term::compound("scia", {Term::integer(e.point.x), Term::integer(e.point.y)});
    pagedb::database_stato().add_front(trail);
    if (!continua_attiva(w, platform::win_GetClientRect(w))) stay_on_page(w, current, trail);
    return true;
}

bool crea_pagine_con_up(platform::Window w, const platform::Event& e) {
    if (!is_menu(e, kCmdCreaPagine)) return false;
    set_mode("vero");
    shell::disabilita_menu(w, kCmdCreaPagine);
    shell::abilita_menu(w, kCmdStopCreaPagine);
    neighbours().dlg_crea_pagine_con_up_Create(w);
    return true;
}

bool stop_crea_pagine_con_up(platform::Window w, const platform::Event& e) {
    if (!is_menu(e, kCmdStopCreaPagine)) return false;
    shell::abilita_menu(w, kCmdCreaPagine);
    set_mode("falso");
    // The trail goes before the repaint, or its squares would be drawn again.
    render::cancella_scia();
    platform::win_Invalidate(w);
    return true;
}

}  // namespace editing
