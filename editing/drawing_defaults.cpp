// The drawing colour, the box font and the colour-number note.
#include "editing/drawing_defaults.h"

#include <string>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using platform::is_menu;

// The first `setup_default_disegni` with its field `index` replaced by `value`, as the only one.
bool replace_default(int index, Term value) {
    // `index` counts from 0 and is not checked, so it must lie within the fact's fields: 2 is the
    // first colour and 4 the font. False, with nothing changed, when no defaults are stored.
    auto& state = pagedb::database_stato();
    auto defaults = state.first(Pattern::any("setup_default_disegni"));
    if (!defaults) return false;
    // A copy of the fields, so the others survive the removal of the old fact and go into the new
    // one.
    auto args = defaults->args();
    args[static_cast<std::size_t>(index)] = std::move(value);
    state.remove_all("setup_default_disegni");
    state.add_front(Term::compound("setup_default_disegni", std::move(args)));
    return true;
}

}  // namespace

bool scegli_colore(Window, const platform::Event& e) {
    if (!is_menu(e, 10823)) return false;
    // Cancelling the dialog keeps the old colour, and the command still counts as handled.
    if (auto colour = platform::dlg_ChooseColor(0)) replace_default(2, Term::integer(*colour));
    return true;
}

bool numero_per_colore(Window, const platform::Event& e) {
    if (!is_menu(e, 10657)) return false;
    auto colour = platform::dlg_ChooseColor(0);
    // Here a cancelled choice leaves the command unhandled, unlike in scegli_colore.
    if (!colour) return false;
    platform::dlg_Note(std::to_string(*colour));
    return true;
}

// The chosen font goes to the page's current font, then to the drawing defaults, then to the open
// box.
bool scegli_font(Window, const platform::Event& e) {
    if (!is_menu(e, 10620)) return false;
    auto box = pagedb::database_stato().first(Pattern::any("finestra_di_edit_testo_semplice"));
    auto& page = pagedb::database_pagina();
    auto current = page.first(Pattern::any("font_presente"));
    // Both facts are required before the font dialog opens: the box to receive the font and the
    // current font to start from.
    if (!box || !current) return false;
    const std::string& bytes = current->args()[0].as_binary();
    auto chosen = platform::dlg_ChooseFont(platform::FontBytes(bytes.begin(), bytes.end()));
    if (!chosen) return false;
    const Term font = Term::binary(std::string(chosen->begin(), chosen->end()));
    page.remove_all("font_presente");
    page.add_front(Term::compound("font_presente", {font}));
    if (!replace_default(4, font)) return false;
    // The window comes from the box fact read before the dialog. The call is wrapped in a trap,
    // and its outcome does not alter the command's answer.
    shell::trap([&] { platform::win_SetFont(shell::window_of(box->args()[0]), *chosen); });
    return true;
}

}  // namespace editing
