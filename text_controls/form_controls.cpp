// Form controls of a page.
#include "text_controls/form_controls.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/tokens.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "render/exercise_marks.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "shell/services.h"
#include "text_controls/mouse_hand_over.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

pagedb::Database& pagina() { return pagedb::database_pagina(); }

// A `miei_controlli` record.
struct Record {
    Window window;
    std::string kind, text, action;
    Rct rect;
    std::vector<std::string> items;
};

Term record_fact(const Record& r) {
    std::vector<Term> items;
    for (const std::string& item : r.items) items.push_back(Term::string(item));
    return Term::compound("miei_controlli", {shell::window_term(r.window), Term::string(r.kind), Term::string(r.text),
                                             Term::string(r.action), render::rct_term(r.rect), Term::list(std::move(items))});
}

Record record_of(const Term& fact) {
    const auto& a = fact.args();
    Record r{shell::window_of(a[0]), a[1].as_string(), a[2].as_string(), a[3].as_string(), render::rct_of(a[4]), {}};
    for (const Term& item : a[5].items()) r.items.push_back(item.as_string());
    return r;
}

// Forgets the records of the window's earlier controls and of windows that are gone.
void forget_records(Window w) {
    pagina().for_each(Pattern::any("miei_controlli"), [&](const Term& fact) {
        const Window owner = shell::window_of(fact.args()[0]);
        if (owner == w || !platform::win_Exists(owner)) pagina().remove_first(fact);
    });
}

// The record of the control: the page window's record at the control's rectangle, newest first.
std::optional<Record> own_record(Window control) {
    const Window page = platform::win_GetParent(control);
    const Rct client = platform::win_GetClientRect(control);
    const auto corners = platform::win_MapPoints(control, page, {{0, 0}, {client.right, client.bottom}});
    const Rct rect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    std::optional<Record> found;
    pagina().for_each(Pattern::any("miei_controlli"), [&](const Term& fact) {
        Record r = record_of(fact);
        if (r.window != page || !(r.rect == rect)) return true;
        found = std::move(r);
        return false;
    });
    return found;
}

bool run(Window page, const std::string& action) {
    return shell::mode_switch_services().azione_ipertestuale(page, action);
}

// Reader mode: a press on a button, check box or radio button runs its action.
bool press(Window control) {
    const auto r = own_record(control);
    if (!r || r->kind == "edit" || r->kind == "lista") return false;
    return run(r->window, r->action);
}

// Reader mode: Enter in an edit field checks the typed answer. A right answer runs the part of
// the action before the first "="; a wrong one the part after it, and shows the right answer
// below the field, where every repaint shows it again.
bool answer(Window control) {
    const auto r = own_record(control);
    if (!r || r->kind != "edit") return false;
    const std::size_t equals = r->action.find('=');
    if (pagedb::fold_case(platform::win_GetText(control)) == pagedb::fold_case(r->text))
        return run(r->window, r->action.substr(0, equals));
    if (equals == std::string::npos || !run(r->window, r->action.substr(equals + 1))) return false;
    shell::set_single(pagedb::database_stato(), Term::compound("giusto_per_completamento",
                                                               {Term::string(r->text), render::rct_term(r->rect)}));
    if (platform::win_Exists(r->window)) render::disegna_rct_ese3(r->window);
    return true;
}

// Reader mode: a double click on a list row runs the row's action, the item's text after its
// first hyphen.
bool choose_row(Window control) {
    const auto r = own_record(control);
    if (!r || r->kind != "lista") return false;
    const int row = platform::lbox_GetSelIndex(control);
    if (row < 0) return false;
    const auto value = costuisci_lista_list1(r->items, platform::lbox_GetItem(control, row));
    return value && run(r->window, value->substr(1));
}

// An edit field as the mode wants it: the reader's starts empty and takes the keyboard focus,
// the author's shows the expected answer.
std::optional<Window> metti_a_seconda(Window w, const std::string& caption, const Rct& rect, int n) {
    if (pagedb::il()) {
        const Window edit = platform::win_CreateControl(platform::ctl_Edit, rect, "", w, n);
        platform::win_SetFocus(edit);
        return edit;
    }
    if (pagedb::al()) return platform::win_CreateControl(platform::ctl_Edit, rect, caption, w, n);
    return std::nullopt;
}

std::optional<Window> make_control(Window w, const pagedb::Controllo& c, int n) {
    const auto kind = ottieni_tipo(c.type);
    if (!kind) return std::nullopt;
    const Rct rect = render::to_rct(c.rect);
    if (*kind == platform::ctl_Edit) return metti_a_seconda(w, ottieni_testo(c.text), rect, n);
    if (*kind != platform::ctl_ListBox) return platform::win_CreateControl(*kind, rect, ottieni_testo(c.text), w, n);
    const auto rows = costuisci_lista_list(c.items);
    if (!rows) return std::nullopt;
    const Window list = platform::win_CreateControl(*kind, rect, "", w, n);
    for (const std::string& row : *rows) platform::lbox_Add(list, -1, row);
    return list;
}

}  // namespace

std::optional<int> ottieni_tipo(const std::string& kind) {
    if (kind == "bottone") return platform::ctl_DefPushButton;
    if (kind == "edit") return platform::ctl_Edit;
    if (kind == "quadrato") return platform::ctl_CheckBox;
    if (kind == "rotondo") return platform::ctl_Radio;
    if (kind == "lista") return platform::ctl_ListBox;
    return std::nullopt;
}

std::string ottieni_testo(const std::string& text) { return text.substr(0, text.find(';')); }

std::optional<std::vector<std::string>> costuisci_lista_list(const std::vector<std::string>& items) {
    std::vector<std::string> keys;
    for (const std::string& item : items) {
        const std::size_t hyphen = item.find('-');
        if (hyphen == std::string::npos) return std::nullopt;
        keys.push_back(item.substr(0, hyphen));
    }
    return keys;
}

std::optional<std::string> costuisci_lista_list1(const std::vector<std::string>& items, const std::string& key) {
    for (const std::string& item : items) {
        const std::size_t hyphen = item.find('-');
        if (hyphen == std::string::npos) return std::nullopt;
        if (item.compare(0, hyphen, key) == 0 && hyphen == key.size()) return item.substr(hyphen);
    }
    return std::nullopt;
}

bool esegui_disegno_controlli(Window w, const pagedb::Controllo& c, int n) {
    const auto control = make_control(w, c, n);
    if (!control) return false;
    pagina().add_front(Term::compound("finestra_controllo", {shell::window_term(*control)}));
    platform::win_SetSubClassHandler(*control, platform::Handler(eh_control));
    return true;
}

// True when the window still holds live controls of its own: a window that returns from a child
// page (a feedback page without controls leaves the first-time flag set) keeps them.
bool holds_live_controls(Window w) {
    bool found = false;
    pagina().for_each(Pattern::any("finestra_controllo"), [&](const Term& fact) {
        const Window control = shell::window_of(fact.args()[0]);
        found = platform::win_Exists(control) && platform::win_GetParent(control) == w;
        return !found;
    });
    return found;
}

bool disegna_i_controlli(Window w, const std::vector<pagedb::Controllo>& controls, int first) {
    if (platform::win_GetType(w) == platform::w_Picture) return false;
    auto& stato = pagedb::database_stato();
    if (!controls.empty() && (!shell::holds(stato, "prima_volta_per_controlli", "vero") || holds_live_controls(w)))
        return false;
    forget_records(w);
    int n = first;
    for (const pagedb::Controllo& c : controls) {
        const Rct rect = render::to_rct(c.rect);
        if (shell::trap([&] { return esegui_disegno_controlli(w, c, n); })) {
            render::registra({w, "controllo", c.type, c.text, c.action, rect, c.items});
            pagina().add_front(record_fact({w, c.type, c.text, c.action, rect, c.items}));
        }
        ++n;
    }
    shell::set_single(stato, shell::str_fact("prima_volta_per_controlli", "falso"));
    return true;
}

bool eh_control(Window control, const platform::Event& e) {
    if (pagedb::al()) {
        switch (e.kind) {
        case platform::e_mousedown: note_press_for_dragging(); return hand_over(control, e);
        case platform::e_mouseup:
        case platform::e_mousemove:
        case platform::e_mousedbl: return hand_over(control, e);
        default: return false;
        }
    }
    if (!pagedb::il()) return false;
    switch (e.kind) {
    case platform::e_mousedown: return press(control);
    case platform::e_char: return e.key == 13 && answer(control);
    case platform::e_mousedbl: return choose_row(control);
    default: return false;
    }
}

void install_form_controls() { shell::services().disegna_i_controlli = disegna_i_controlli; }

}  // namespace text_controls
