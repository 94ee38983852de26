// The page-control dialog.
#include "dialogs/page_control_dialog.h"

#include <algorithm>
#include <optional>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/link_actions.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;

constexpr int kType = 10346, kText = 10336, kAction = 10351;
constexpr int kRect[] = {10117, 10118, 10119, 10345};
constexpr int kEntriesHint = 10350, kEntries = 10338, kAddEntry = 10339, kDeleteEntry = 10340;
// Shown and hidden together by `show_entries`.
constexpr int kEntryControls[] = {kEntriesHint, kEntries, kAddEntry, kDeleteEntry};
constexpr CampiAzione kCampi = kCampiControlli;
constexpr int kLinkFields[] = {kCampi.left, kCampi.top, kCampi.right, kCampi.bottom};

// What the dialog starts from. The action is held in two forms so that Apply can tell whether the
// author changed it and, if not, write the stored text back.
struct PageControlApertura {
    pagedb::Rct rect;
    int type = 0;
    std::string text;
    std::string stored_action;  // as the page holds it
    AzioneLetta action;         // as the dialog shows it
    std::vector<std::string> items;
};
// One shared instance: `dlg_specifiche_controlli_Create` must fill it before it creates the
// window, because the creation event reads it, and `store_page_control` reads it again on Apply.
PageControlApertura& page_control_apertura() {
    static PageControlApertura a;
    return a;
}

// True while the code itself changes controls. `dlg_specifiche_controlli_eh` then ignores control
// events, so that a notification caused by such a change is not taken for an act of the author.
// Each user must reset it on leaving.
bool& busy() {
    static bool flag = false;
    return flag;
}

bool selected(const Event& e, int id) { return is_control(e, id) && e.notification == platform::cn_SelChanged; }

Window box(Window d, int id) { return platform::win_GetCtlHandle(d, id); }
int selection(Window d, int id) { return platform::lbox_GetSelIndex(box(d, id)); }
// An empty string stands for no selection; `store_page_control` relies on this to refuse a missing
// type.
std::string selected_item(Window d, int id) {
    const int index = selection(d, id);
    return index < 0 ? std::string() : platform::lbox_GetItem(box(d, id), index);
}

void fill_list(Window d, int id, const std::vector<std::string>& items, int index) {
    for (const std::string& item : items) platform::lbox_Add(box(d, id), -1, item);
    platform::lbox_SetSel(box(d, id), index);
}

// Runs wholly under `busy`. The action box gets its list first and its text afterwards, since the
// shown action need not be one of the offered names.
void fill_page_control(Window d) {
    busy() = true;
    const PageControlApertura& a = page_control_apertura();
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kRect[i], std::to_string(values[i]));
    fill_list(d, kType, tipi_di_controllo(), a.type);
    platform::ctl_SetText(d, kText, a.text);
    fill_list(d, kAction, dammi_tutti_i_link3(), -1);
    platform::ctl_SetText(d, kAction, a.action.text);
    fill_list(d, 10344, tipi_di_finestra(), a.action.window_type);
    const std::string* link[] = {&a.action.left, &a.action.top, &a.action.right, &a.action.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kLinkFields[i], *link[i]);
    fill_list(d, kEntries, a.items, -1);
    platform::ctl_SetText(d, kEntries, "");
    busy() = false;
}

void show_entries(Window d, bool on) {
    for (int id : kEntryControls) platform::win_SetState(box(d, id), {on ? platform::wsf_Visible : platform::wsf_Invisible});
}

// The window type reselected; the types without a link rectangle zero the link fields.
void window_type_touched(Window d) {
    // The selection is set again under `busy`, then positions 0, 1, 5 and 6 put "0" in the four
    // link fields. Positions 2, 3 and 4, or no selection, leave the fields alone.
    const int index = selection(d, kCampi.selector);
    busy() = true;
    platform::lbox_SetSel(box(d, kCampi.selector), index);
    busy() = false;
    if (index == 0 || index == 1 || index == 5 || index == 6)
        for (int id : kLinkFields) platform::ctl_SetText(d, id, "0");
}

// All four fields or nothing: "10", "20", "x", "40" gives no rectangle. The ids must come in the
// order left, top, right, bottom.
std::optional<pagedb::Rct> whole_numbers(Window d, const int (&ids)[4]) {
    std::optional<int> v[4];
    for (int i = 0; i < 4; ++i)
        if (!(v[i] = pagedb::whole_number(platform::ctl_GetText(d, ids[i])))) return std::nullopt;
    return pagedb::Rct{*v[0], *v[1], *v[2], *v[3]};
}

// What the dialog shows of the action: box text, window type and link fields.
AzioneLetta shown_action(Window d) {
    // The link fields are taken as raw text, not as numbers, so that they can be compared with the
    // texts the dialog opened with.
    AzioneLetta shown{platform::ctl_GetText(d, kAction), selection(d, kCampi.selector)};
    std::string* link[] = {&shown.left, &shown.top, &shown.right, &shown.bottom};
    for (int i = 0; i < 4; ++i) *link[i] = platform::ctl_GetText(d, kLinkFields[i]);
    return shown;
}

// The stored action of the window type and `target`; nothing without a window type or with a
// link field that is not a whole number.
std::optional<std::string> action_of(Window d, const std::string& target) {
    // `kLinkFields` gives the link rectangle, not the control's own rectangle, which `kRect`
    // names.
    const auto link = whole_numbers(d, kLinkFields);
    if (!link || selection(d, kCampi.selector) < 0) return std::nullopt;
    return aggiungi_asterix(selected_item(d, kCampi.selector), target, link->left, link->top, link->right,
                            link->bottom);
}

// "Aggiungi link": the text and the action item picked in the action box, as a new last entry.
void add_entry(Window d) {
    // An item must be picked from the list; text merely typed in the action box adds nothing.
    if (selection(d, kAction) < 0) return;
    const auto action = action_of(d, selected_item(d, kAction));
    if (!action) return;
    busy() = true;
    // With the text "Avanti" the entry reads "Avanti--" followed by the stored action. Both boxes
    // are then emptied for the next entry, while the window type and link fields keep their
    // values.
    platform::lbox_Add(box(d, kEntries), -1, platform::ctl_GetText(d, kText) + "--" + *action);
    platform::lbox_SetSel(box(d, kEntries), 0);
    platform::ctl_SetText(d, kText, "");
    platform::ctl_SetText(d, kAction, "");
    busy() = false;
}

void delete_entry(Window d) {
    const int index = selection(d, kEntries);
    if (index >= 0) platform::lbox_Delete(box(d, kEntries), index);
}

// These three choices go to `se_èèè`, which gets no link fields; the others go to `se_è` with
// `kCampi`. Both run under `busy`, and their answer becomes the handler's answer to the event.
bool action_chosen(Window d) {
    const std::string picked = selected_item(d, kAction);
    const bool scores = picked == "altra pagina" || picked == "punteggio per vero" || picked == "punteggio per falso";
    busy() = true;
    const bool done = scores ? se_èèè(box(d, kAction), picked) : se_è(box(d, kAction), picked, kCampi);
    busy() = false;
    return done;
}

// Apply: the control in front of `controlli_pagina`; false for bad input.
bool store_page_control(Window d, Window page) {
    // The inputs are read before anything is changed. `conditio_controlli` must stay last in the
    // test below, because in the update mode it removes the old control from the list: bad input
    // stops the chain before that, so the list keeps the control.
    const std::string type = selected_item(d, kType);
    const auto rect = whole_numbers(d, kRect);
    const PageControlApertura& a = page_control_apertura();
    // If the shown action still equals the one the dialog opened with, the stored text is used
    // again; otherwise the action is built from the fields. Here the box text counts, so a typed
    // target is accepted, unlike in `add_entry`.
    auto action = azione_intatta(a.stored_action, a.action, shown_action(d));
    if (!action) action = action_of(d, platform::ctl_GetText(d, kAction));
    if (type.empty() || !rect || !action || !conditio_controlli(page)) return false;
    shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv1", "normale"));
    const pagedb::Controllo control{type, platform::ctl_GetText(d, kText), *action, *rect, dammi_lista_speme(d, type)};
    // The list is taken only now, after `conditio_controlli` has removed the old term, so an
    // edited control does not appear twice. Entries are stored for the type "lista" only.
    editing::metti_lista("controlli_pagina", editing::unisci(control, prendi_controlli()));
    pagedb::database_stato().remove_all("finestra_dial_controlli");
    return true;
}

// Called after opening and again after an Apply that leaves the dialog up, so it must be
// repeatable: the single facts are replaced and the window's own `finestra_modeless` fact is kept
// once.
void record_open(Window d) {
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "controlli"));
    const Term modeless = Term::compound("finestra_modeless", {shell::window_term(d)});
    // Every equal fact is removed before one is added in front; those of other windows stay.
    while (state.remove_first(modeless)) {
    }
    state.add_front(modeless);
    shell::set_single(state, Term::compound("finestra_dial_controlli", {shell::window_term(d)}));
}

// `store_page_control` has by then set the sub-mode back to "normale" and removed
// `finestra_dial_controlli`, so a dialog that is still there needs both again.
void apply(Window d) {
    applica(d, "controllo", [d](Window page) { return store_page_control(d, page); });
    if (platform::win_Exists(d)) record_open(d);  // a failed save keeps the dialog open
}

}  // namespace

// The order matters: a position here is the index in the type box, and the event handler takes
// index 0 as "lista" when it shows the entry controls.
const std::vector<std::string>& tipi_di_controllo() {
    static const std::vector<std::string> types{"lista", "quadrato", "rotondo", "bottone", "edit", "*editor utente"};
    return types;
}

bool dlg_specifiche_controlli_Create(Window page, const std::string& type, const std::string& text,
                                     const std::string& action, const std::vector<std::string>& items) {
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    // The position counts from 1 and the box from 0, hence the subtraction below: "edit" is found
    // at 5 and selected as 4. Both checks come before the shared opening data is overwritten.
    const auto position = cerca_il_numero(type, tipi_di_controllo());
    if (!rect || !position) return false;
    page_control_apertura() = {editing::from_rct(*rect), *position - 1, text, action, trova_link_e_aster(action), items};
    const Window d = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgControlli, page,
                                                   platform::Handler(dlg_specifiche_controlli_eh));
    // Needs the window handle, so it can only follow the creation.
    record_open(d);
    return true;
}

bool dlg_specifiche_controlli_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_page_control(d);
        return true;
    }
    // The close box goes on to the Cancel clause.
    if ((e.kind != platform::e_control && e.kind != platform::e_closerequest) || busy()) return false;
    // While "lista" is selected, any event of the type box shows the entries, so touching it is
    // enough even without a new choice. For the other types only a real change of selection
    // counts, and it hides them.
    if (is_control(e, kType) && (selection(d, kType) == 0 || e.notification == platform::cn_SelChanged))
        show_entries(d, selection(d, kType) == 0);
    else if (is_control(e, kCampi.selector)) window_type_touched(d);
    else if (clicked(e, kAddEntry)) add_entry(d);
    else if (clicked(e, kDeleteEntry)) delete_entry(d);
    else if (selected(e, kAction)) return action_chosen(d);
    else if (clicked(e, 1)) apply(d);
    else if (chiede_annulla(e)) {
        // Removed before the shared cancelling code runs, so the fact does not outlast the dialog.
        pagedb::database_stato().remove_all("finestra_dial_controlli");
        annulla(d, "controllo");
    } else return clausole_di_chiusura(d, e, *chiusura_di(kDlgControlli), [](Window) { return false; });
    return true;
}

}  // namespace dialogs
