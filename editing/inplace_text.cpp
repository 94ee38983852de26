// The in-place text box.
#include "editing/inplace_text.h"

#include <algorithm>

#include "editing/edit_menu.h"
#include "editing/list_primitives.h"
#include "editing/moving.h"
#include "editing/neighbours.h"
#include "editing/replace_rect.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/draw.h"
#include "platform/gui/editor.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::state;
using pagedb::page;

// Gives the window as recorded, without checking that it still exists. `box_destroyed` keeps the
// record in step with the window.
std::optional<Window> open_box() {
    auto fact = state().first(Pattern::any("finestra_di_edit_testo_semplice"));
    if (!fact) return std::nullopt;
    return shell::window_of(fact->args()[0]);
}

// Tests the flag, not the window. `create_box` sets the flag before the window is made, so code
// that needs the window must also ask `open_box`.
bool box_is_open() { return shell::holds(state(), "presente_il_testo_semplice", "vero"); }

// The box is gone: nothing describes it any more.
void forget_box() {
    state().remove_all("presente_il_testo_semplice");
    state().remove_all("finestra_di_edit_testo_semplice");
    // The record of the replaced text must go too: `store_text` would otherwise take that text out
    // of the list at a later commit.
    state().remove_all("testo_semplice_aperto");
}

// `opened` is the term text of the simple text the box replaces at its commit, "" for a new one.
Window create_box(Window page_window, const Rct& r, const Term& font, const std::string& text,
                  const std::string& opened) {
    platform::EditOptions options;
    const std::string& bytes = font.as_binary();
    options.font.assign(bytes.begin(), bytes.end());
    options.indent = true;
    options.wrap = true;
    options.text = text;
    options.caret = 1;
    // `typed_text` falls back on this copy only when the box itself reports no font.
    shell::set_single(page(), Term::compound("font_presente", {font}));
    shell::set_single(state(), shell::str_fact("presente_il_testo_semplice", "vero"));
    shell::set_single(state(), shell::str_fact("testo_semplice_aperto", opened));
    page().remove_all("point");
    page().remove_all("drag_w");
    // The handle is known only once the editor is made, so the fact that names the window is set
    // last, after the flag and the opened text.
    const Window box = platform::edit_Create(platform::w_Child, r, "", {}, page_window, {platform::wsf_SizeBorder},
                                             options, edit_eh());
    shell::set_single(state(), Term::compound("finestra_di_edit_testo_semplice", {shell::window_term(box)}));
    return box;
}

std::optional<Term> defaults_fact() { return state().first(Pattern::any("setup_default_disegni")); }

// The text as the box gives it, with the settings of the text being typed. The font is the box's
// own: a save while the box is open drops the working copy `font_presente`.
pagedb::TestoSem typed_text(Window box, const std::string& text, const Rct& r) {
    // Fields whose source fact is missing keep the values of a fresh `TestoSem`; a missing fact
    // does not stop the commit.
    pagedb::TestoSem t;
    if (auto specifiche = state().first(Pattern::any("specifiche_testo_semplice"))) {
        t.movement = specifiche->args()[0].as_string();
        t.link = specifiche->args()[1].as_string();
        t.link_colour = specifiche->args()[2].as_string();
    }
    t.text = text;
    t.rect = from_rct(r);
    t.layout = str_value(state(), "allineamento").value_or("");
    const platform::FontBytes own = platform::win_GetFont(box);
    if (!own.empty())
        t.font = {std::string(own.begin(), own.end())};
    else if (auto font = page().first(Pattern::any("font_presente")))
        t.font = {font->args()[0].as_binary()};
    // The third drawing default is the colour. `apri_testo_esistente` puts the opened text's
    // colour there, so an edited text keeps it unless the default changes meanwhile.
    if (auto defaults = defaults_fact()) t.color = int(defaults->args()[2].as_integer());
    return t;
}

// The page's text list with the committed text in front; the text the box was opened over is
// taken out first, found by its own record whatever was saved or selected since.
void store_text(const pagedb::TestoSem& typed) {
    std::vector<pagedb::TestoSem> list = prendi_lista<pagedb::TestoSem>("testo_semplice");
    const std::string opened = str_value(state(), "testo_semplice_aperto").value_or("");
    // The opened text was kept as the string of its term, so each record is turned into the same
    // string and compared with that. A record that differs in one field does not match.
    const auto same = [&](const pagedb::TestoSem& t) { return pagedb::term_to_string(pagedb::to_term(t)) == opened; };
    // Takes out the first match only, so of two identical texts one stays. For a new text the
    // string is empty and nothing is taken out.
    if (!opened.empty())
        if (auto it = std::find_if(list.begin(), list.end(), same); it != list.end()) list.erase(it);
    metti_lista("testo_semplice", unisci(typed, list));
}

void disable_text_commands(Window page_window) {
    // A box over an existing text enables all three commands, one for a new text only `kCmdCopia`.
    // Greying all three covers both cases.
    for (int command : {kCmdFont, kCmdConfiguraFont, kCmdCopia}) shell::disabilita_menu(page_window, command);
}

std::optional<Rct> box_rect(Window box, Window page_window) {
    return shell::trap([&]() -> std::optional<Rct> {
        const Rct c = platform::win_GetClientRect(box);
        // Maps the corners of the client area, without the sizing border, into page coordinates,
        // in which the text is stored. A client area of 200 by 40 that starts at (100, 50) on the
        // page gives {100, 50, 300, 90}.
        const auto p = platform::win_MapPoints(box, page_window, {{c.left, c.top}, {c.right, c.bottom}});
        return Rct{p[0].x, p[0].y, p[1].x, p[1].y};
    });
}

bool box_right_press(Window, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Right || !pagedb::al()) return false;
    page().remove_all("point");
    page().remove_all("drag_w");
    return true;
}

bool box_double_click(Window box, const platform::Event& e) {
    if (e.kind != platform::e_mousedbl || e.button != platform::mb_Left || !pagedb::al()) return false;
    auto specifiche = state().first(Pattern::any("specifiche_testo_semplice"));
    if (!specifiche) return false;
    std::string movement = specifiche->args()[0].as_string();
    // Drops one leading '@' for the dialog only: "@abc" is shown as "abc", and "@@abc" as "@abc".
    // The fact keeps its own text.
    if (!movement.empty() && movement[0] == '@') movement.erase(0, 1);
    neighbours().dlg_specifiche_testo_Create(box, movement, specifiche->args()[1].as_string(), specifiche->args()[2].as_string());
    return true;
}

// Whatever closes the box, the facts that describe it go with it.
bool box_destroyed(Window box, const platform::Event& e) {
    if (e.kind != platform::e_destroy) return false;
    const auto recorded = open_box();
    // The handles are compared so that the end of another window with this handler does not erase
    // the record of the box now open. The false answer leaves the destroy event to whatever else
    // handles it.
    if (recorded && *recorded == box) forget_box();
    return false;
}

}  // namespace

bool apri_testo_nuovo(Window page_window) {
    const auto band = rct_fact(page(), "rettangolo_per_voduru");
    const auto defaults = defaults_fact();
    if (!band || !defaults) return false;
    shell::set_single(state(), shell::str_fact("avi_condizione", "nuovo"));
    // The fifth drawing default is the font. The empty last argument tells `store_text` that there
    // is no earlier text to take out.
    create_box(page_window, *band, defaults->args()[4], "", "");
    shell::abilita_menu(page_window, kCmdCopia);
    return true;
}

bool apri_testo_esistente(Window page_window, const Oggetto& o) {
    const auto text = testo_del_registro(o);
    const auto defaults = defaults_fact();
    if (!text || !defaults) return false;
    seleziona(o);
    shell::set_single(state(), shell::str_fact("avi_condizione", "aggiorna"));
    auto args = defaults->args();
    // Only the colour is replaced, the other defaults stay. `typed_text` reads the colour back
    // from this fact at the commit.
    args[2] = Term::integer(text->color);
    shell::set_single(state(), Term::compound("setup_default_disegni", args));
    // The editor holds only text and font. The layout, movement, link and link colour wait in
    // these facts until `typed_text` puts them back into the record, so they must be set before a
    // commit can happen.
    shell::set_single(state(), shell::str_fact("allineamento", text->layout));
    shell::set_single(state(), Term::compound("specifiche_testo_semplice",
                                              {Term::string(text->movement), Term::string(text->link),
                                               Term::string(text->link_colour)}));
    // The whole record as a string goes along as the key by which `store_text` finds the text to
    // replace, even if the selection has changed by then.
    create_box(page_window, o.rect, Term::binary(text->font.bytes), text->text,
               pagedb::term_to_string(pagedb::to_term(*text)));
    for (int command : {kCmdFont, kCmdConfiguraFont, kCmdCopia}) shell::abilita_menu(page_window, command);
    return true;
}

// The box goes only once its text is saved: when the save fails, the page is as before the
// commit and the box stays open with the typed text, so that nothing typed is lost.
bool conferma_testo(Window page_window, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Left || !pagedb::al() || !box_is_open())
        return false;
    const auto box = open_box();
    if (!box) return false;
    set_tipo_operazione("testo semplice");
    const auto r = box_rect(*box, page_window);
    if (!r) return false;
    // Text and font are read from the live window, so this must come before `close_text_box`.
    const pagedb::TestoSem typed = typed_text(*box, platform::edit_GetText(*box), *r);
    const auto dialog_rect = rct_fact(state(), "rettangolo_per_dialogo");
    if (!dialog_rect) {
        close_text_box();
        disable_text_commands(page_window);
        return false;
    }
    store_text(typed);
    // The rectangle is zeroed before the save; its old value stays in `dialog_rect` so that a
    // failed save can put it back.
    set_rct_fact(state(), "rettangolo_per_dialogo", {0, 0, 0, 0});
    // On failure the answer is still true: the press is used up and does not reach the selection
    // clauses that follow this one in the same group.
    if (!continua_attiva(page_window, *r)) {
        set_rct_fact(state(), "rettangolo_per_dialogo", *dialog_rect);
        return true;
    }
    close_text_box();
    disable_text_commands(page_window);
    return true;
}

void close_text_box() {
    const auto box = open_box();
    // Destroying the window can already run `box_destroyed`, which forgets the box. The second
    // `forget_box` then finds nothing to remove, and it also covers a record whose window is
    // already gone.
    if (box) shell::trap([&] { platform::win_Destroy(*box); });
    forget_box();
}

bool testo_destro(Window, const platform::Event& e) {
    // Without an open box the press is left to the selection clauses that come after this one.
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Right || !pagedb::al() || !box_is_open())
        return false;
    set_tipo_operazione("testo semplice");
    return true;
}

// The three clauses answer different events (right press, left double click, destroy), so their
// order does not matter.
platform::Handler edit_eh() {
    platform::Handler h;
    h.add_clause(box_right_press);
    h.add_clause(box_double_click);
    h.add_clause(box_destroyed);
    return h;
}

}  // namespace editing
