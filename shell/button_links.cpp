// Opening the linked-page window from a picture button: the author's double click with Ctrl,
// Alt or Shift on a button picks the action of one mouse state, and the window opens at the
// rectangle the action gives.

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/linked_page_window.h"
#include "shell/page_window.h"
#include "shell/text_case.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;

const char* const kNotLinked = "Questa procedura del pulsante non \xE8 collegata con una pagina";
const char* const kNotShown = "Questo tipo di finestra non \xE8 visibile in questo modulo";
const platform::StyleFlags kLinkedWindowFlags = {platform::wsf_Close, platform::wsf_TitleBar,
                                                 platform::wsf_SizeBorder};

// The title and rectangle of the window an action links to; nothing when it does not read so.
bool open_linked_window(Window w, const std::string& action) {
    // The search ignores letter case, and the title cut from this text is lower case too.
    const std::string text = lower_case(action);
    const std::size_t at = text.find(".pag");
    // One character must follow ".pag", because the rectangle is read from the character after
    // that one.
    if (at == std::string::npos || text.size() < at + 5) return false;
    const auto rect = pagedb::dammi_rect_giusto(std::string_view(text).substr(at + 5));
    if (!rect) return false;
    // Drops the first character and ends with ".pag": when the action starts with a.pag in double
    // quotes, `at` is 2, and five characters from index 1 give a.pag without the quotes.
    const std::string title = text.substr(1, at + 3);
    return trap([&] {
        platform::win_Create(platform::w_Child, {rect->left, rect->top, rect->right, rect->bottom}, title, 0, w,
                             kLinkedWindowFlags, piccola_eh(), 0);
    });
}

// The string list of a registry entry when it holds exactly 24 strings.
std::optional<std::vector<std::string>> entry_strings(const Term& entry) {
    const auto& items = entry.args()[6].items();
    // The exact count keeps the fixed indexes 5, 10 and 15 of the double click in range.
    if (items.size() != 24) return std::nullopt;
    std::vector<std::string> out;
    for (const Term& t : items) out.push_back(t.as_string());
    return out;
}

platform::Rct entry_rect(const Term& entry) {
    const auto& r = entry.args()[5].args();
    return {int(r[0].as_integer()), int(r[1].as_integer()), int(r[2].as_integer()), int(r[3].as_integer())};
}

}  // namespace

// An action that does not read and a run-time error trapped while creating the window end in the
// same note.
void dammi_finestra_d2(Window w, const std::string& action) {
    if (!open_linked_window(w, action)) platform::dlg_Note(kNotShown);
}

void tipo_tasto_premuto(Window w, const std::string& down, const std::string& up, const std::string& movein,
                        int keys) {
    // `keys` is compared whole, so a plain double click leaves `kind` null and ends in the note
    // below.
    const char* kind = keys == platform::ss_Ctrl ? "down" : keys == platform::ss_Alt ? "up"
                     : keys == platform::ss_Shift ? "movein" : nullptr;
    const auto action = kind ? scelta_d(kind, down, up, movein) : std::nullopt;
    if (!action || lower_case(*action).find(".pag") == std::string::npos) {
        platform::dlg_Note(kNotLinked);
        return;
    }
    // `kind` is not null here: a null one leaves `action` empty, which has already returned.
    set_single(pagedb::database_stato(), str_fact("arrivo_da_", kind));
    dammi_finestra_d2(w, *action);
}

bool button_link_dbl_clause(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedbl || e.button != platform::mb_Left || !pagedb::al()) return false;
    auto& state = pagedb::database_stato();
    Pattern buttons{"struttura_unica", {window_term(w), Term::string("pulsanti")}};
    // The six added places are empty and match any value; entries then have eight arguments, so
    // indexes 5 and 6 exist.
    buttons.args.resize(8);
    bool opened = false;
    state.for_each(buttons, [&](const Term& entry) {
        // Both facts are replaced before the point test: after a hit they describe the clicked
        // button, otherwise the last entry visited.
        set_single(state, Term::compound("struttura_unica_sel", entry.args()));
        set_single(state, Term::compound("zona_selezionata", {entry.args()[5]}));
        const auto strings = entry_strings(entry);
        if (!strings || !platform::rect_PntInside(entry_rect(entry), e.point)) return true;
        tipo_tasto_premuto(w, (*strings)[5], (*strings)[10], (*strings)[15], e.shift);
        // The click counts as handled even when only a note was shown, and the walk stops at this
        // button.
        opened = true;
        return false;
    });
    return opened;
}

void install_linked_page_clauses() {
    // The static initialiser runs once, so repeated calls do not add the clause again.
    static const bool installed = [] {
        page_clauses(47).push_back(button_link_dbl_clause);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
