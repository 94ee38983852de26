// The page-sequence set-up dialog.
#include "dialogs/up_pages_dialog.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "editing/list_primitives.h"
#include "editing/next_page_area.h"
#include "editing/page_sequence.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Takes the delay and the name of a run's first page, rewrites the page held in memory to match,
// and asks for a save under that name. The opener suggests a name built from the main window's
// title; OK parses both fields and changes nothing until they pass. Title, page facts and stored
// delay are then replaced before the save, so a snapshot is taken first and written back if the
// save fails. Success is read from the dialog itself: if its window still exists after the save
// call, the page was not written.
constexpr int kOk = 1;

using pagedb::page;
using pagedb::state;

// What OK replaces, kept so that a failed save can put it back.
struct Before {
    std::string title;
    std::vector<Term> timers, areas, delays;

    static Before of(platform::Window w) {
        return {platform::win_GetText(w), page().all(Pattern::any("timer_pagina")), page().all(Pattern::any("coordinate")),
                state().all(Pattern::any("ritardo_per_up"))};
    }
    // The title goes back to two places, the window text and tieni_come_pagina, because
    // save_as_first_page changes both.
    void put_back(platform::Window w) const {
        platform::win_SetText(w, title);
        editing::tieni_come_pagina(title);
        restore(page(), "timer_pagina", timers);
        restore(page(), "coordinate", areas);
        restore(state(), "ritardo_per_up", delays);
    }
    // The kind is emptied first so that facts added by the failed attempt go too. The kept ones
    // then return in the order they were collected; an empty list leaves the kind without facts.
    static void restore(pagedb::Database& db, const char* kind, const std::vector<Term>& facts) {
        db.remove_all(kind);
        for (const Term& f : facts) db.add_end(f);
    }
};

// The page held in memory becomes the page `name`, with the hidden page timer of `delay` and the
// one hidden hot spot to the next page, and is saved there. False when the save failed; the
// dialog is then still open.
bool save_as_first_page(platform::Window dialog, long delay, const std::string& name,
                        const shell::DrawingDefaults& defaults) {
    const platform::Window w = platform::win_GetParent(dialog);
    // The snapshot must come before the first change below, or put_back would restore the new
    // values.
    const Before before = Before::of(w);
    // metti_timer takes no argument, so the new delay has to be in the state before it is called.
    shell::set_single(state(), Term::compound("ritardo_per_up", {Term::integer(delay)}));
    platform::win_SetText(w, name);
    editing::tieni_come_pagina(name);
    editing::metti_timer();
    // The old hot spots go first, so that the one added next is the page's only one.
    page().remove_all("coordinate");
    editing::metti_coordinate();
    shell::bibbo(dialog, w, "", defaults);
    // The save closes the dialog; one that is still open was not written.
    if (!platform::win_Exists(dialog)) return true;
    before.put_back(w);
    return false;
}

// A page file's name: something before an extension ".pag" in any case.
bool nome_di_pagina(const std::string& name) {
    // The length test comes first because substr and the subtraction need at least five
    // characters. The last test refuses an extension with no name before it: in "C:\.pag" the last
    // separator is at 2, which is 7 - 5, while "a.pag" passes.
    return name.size() > 4 && pagedb::fold_case(name.substr(name.size() - 4)) == ".pag" &&
           name.find_last_of("\\/:") != name.size() - 5;
}

bool ok(platform::Window dialog) {
    const auto delay = ritardo_per_up(platform::ctl_GetText(dialog, kCreaPagineRitardo));
    const std::string name = platform::ctl_GetText(dialog, kCreaPagineNome);
    const auto defaults = editing::ritrova_spec();
    if (!delay || name.empty() || !defaults) return true;
    if (!nome_di_pagina(name)) {
        platform::dlg_Note(kNoteNomePagina);
        return true;
    }
    // The result is not needed: after a failed save the old state is already back and the dialog
    // is still open.
    save_as_first_page(dialog, *delay, name, *defaults);
    return true;
}

}  // namespace

std::string testo_pulito(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("\\/:");
    // A dot before the last separator belongs to a folder: in "C:\a.b\page" the dot is at 4 and
    // the separator at 6, so the result is "C:\a.b\page_1".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "_1";
    return path.substr(0, dot) + "_1" + path.substr(dot);
}

std::optional<long> ritardo_per_up(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    double value = 0;
    const char* end = text.data() + last + 1;
    auto [p, ec] = std::from_chars(text.data() + first, end, value, std::chars_format::fixed);
    // The number must reach the last non-blank character. The fixed format takes no exponent, so
    // "1e3" stops at the "e" and is refused; isfinite is there because from_chars also reads "inf"
    // and "nan".
    if (ec != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
    const double rounded = std::round(value);
    // The range is checked after rounding, so "0.5" gives 1 and "0.4" is refused, and before the
    // cast, which is undefined for a value that does not fit.
    if (rounded < 1 || rounded > INT32_MAX) return std::nullopt;
    return static_cast<long>(rounded);
}

bool dlg_crea_pagine_con_up_Create(platform::Window w) {
    const auto main = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    if (!main) return false;
    const std::string name = testo_pulito(platform::win_GetText(shell::window_of(main->args()[0])));
    // The handler holds its own copy of the name and uses it on the create event only; later
    // events go on to dlg_crea_pagine_con_up_eh.
    platform::Handler handler([name](platform::Window dialog, const platform::Event& e) {
        if (e.kind != platform::e_create) return dlg_crea_pagine_con_up_eh(dialog, e);
        platform::ctl_SetText(dialog, kCreaPagineNome, name);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgCreaPagine, w, std::move(handler));
    return true;
}

bool dlg_crea_pagine_con_up_eh(platform::Window dialog, const platform::Event& e) {
    if (e.kind == platform::e_control && e.id == kOk) return ok(dialog);
    return false;
}

}  // namespace dialogs
