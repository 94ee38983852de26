// The table dialog.
#include "dialogs/table_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"

namespace dialogs {

namespace {

using platform::Event;

constexpr int kRows = 10415, kTitle = 10417, kPage = 10418, kDelete = 10419;
// The ids of the four fields that scrivi_rettangolo fills and leggi_rettangolo reads back.
constexpr CampiRettangolo kSides{10065, 10412, 10413, 10414};

// What the dialog opens with.
struct TableApertura {
    std::vector<std::string> rows;
    pagedb::Rct rect;
};
// Carries the rows and rectangle from dlg_tabella_Create to fill_table, since the handler is a
// plain function with no state of its own. There is one copy, overwritten at each opening.
TableApertura table_apertura;

// True while the dialog itself changes its list or title field: the notifications of those
// changes are not the author's and leave the buttons alone.
bool& dal_dialogo() {
    static bool busy = false;
    return busy;
}
template <class Step>
void senza_notifiche(Step step) {
    // The destructor clears the flag even when the step throws, so the author's later changes are
    // not ignored. Calls must not be nested: the end of the inner one would clear the flag while
    // the outer step is still running.
    struct Guard {
        Guard() { dal_dialogo() = true; }
        ~Guard() { dal_dialogo() = false; }
    } guard;
    step();
}

bool notified(const Event& e, int id, int notification) {
    return e.kind == platform::e_control && e.id == id && e.notification == notification;
}

// Has to run inside senza_notifiche. Otherwise selecting the first row would count as the author's
// choice and show Apply and the delete button at opening.
void fill_table(Window d) {
    const TableApertura& a = table_apertura;
    scrivi_rettangolo(d, kSides, a.rect);
    const Window rows = platform::win_GetCtlHandle(d, kRows);
    for (const std::string& row : a.rows) platform::lbox_Add(rows, -1, row);
    if (!a.rows.empty()) platform::lbox_SetSel(rows, 0);
    platform::ctl_SetText(d, kTitle, "");
}

// "Pag...": the row "title;page file" at the end of the list.
void add_row(Window d) {
    const auto file = file_scelto("*.pag", "Pagina collegata", "Carica la pagina", platform::fd_Multiple);
    if (!file) return;
    // The rectangle is read only as a check here and its value is dropped; if the fields do not
    // give one, no row is added. store_table reads it again.
    if (!leggi_rettangolo(d, kSides)) return;
    // The title "Roma" with the page C:\r.pag makes the row "Roma;C:\r.pag".
    platform::lbox_Add(platform::win_GetCtlHandle(d, kRows), -1, platform::ctl_GetText(d, kTitle) + ";" + *file);
    // The title has been used, so the field is emptied and the page button hidden until a new
    // title is typed.
    platform::ctl_SetText(d, kTitle, "");
    mostra(d, 1, true);
    mostra(d, kPage, false);
    mostra(d, kDelete, true);
}

void delete_row(Window d) {
    const Window rows = platform::win_GetCtlHandle(d, kRows);
    const int selected = platform::lbox_GetSelIndex(rows);
    // Without a selection the index is negative and the list stays as it is.
    if (selected >= 0) platform::lbox_Delete(rows, selected);
}

// Apply: false for bad input.
bool store_table(Window d, Window page) {
    // Both checks come before the list is read, so a refusal leaves the page's tables unchanged.
    if (!conditio_tab(page)) return false;
    const auto rect = leggi_rettangolo(d, kSides);
    if (!rect) return false;
    const Window list = platform::win_GetCtlHandle(d, kRows);
    pagedb::Tabella table{*rect, {}};
    for (int i = 0, n = platform::lbox_CountAll(list); i < n; ++i) table.rows.push_back(platform::lbox_GetItem(list, i));
    // metti_lista stores a whole list, so the new table is first joined with those the page
    // already has. Storing it alone would lose them.
    editing::metti_lista("tabelle", editing::unisci(table, prendi_tabelle()));
    return true;
}

// Help, Apply and Cancel; after an Apply that closed the dialog the page window has the focus.
bool closing(Window d, const Event& e) {
    // The parent is fetched now because an Apply that succeeds destroys the dialog, after which it
    // can no longer be asked for.
    const Window page = platform::win_GetParent(d);
    if (!clausole_di_chiusura(d, e, *chiusura_di(kDlgTabella), [d](Window page) { return store_table(d, page); }))
        return false;
    // Apply with bad input leaves the dialog open, and then the focus must stay there. The page
    // window is tested too, as it may be gone by this point.
    if (e.id == 1 && !platform::win_Exists(d) && platform::win_Exists(page)) platform::win_SetFocus(page);
    return true;
}

}  // namespace

bool dlg_tabella_Create(Window page, const std::vector<std::string>& rows) {
    // Without this rectangle there is nothing to fill the side fields with, so the function stops
    // before changing table_apertura.
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!rect) return false;
    // This has to be set before the dialog is created, because the create event reads it.
    table_apertura = {rows, editing::from_rct(*rect)};
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgTabella, page, platform::Handler(dlg_tabella_eh));
    return true;
}

bool dlg_tabella_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) senza_notifiche([d] { fill_table(d); });
    else if (notified(e, kRows, platform::cn_SelChanged)) {
        // The event still counts as handled; only the buttons are left alone.
        if (dal_dialogo()) return true;
        mostra(d, 1, true);
        mostra(d, kDelete, true);
    } else if (notified(e, kTitle, platform::cn_Changed)) {
        if (!dal_dialogo()) mostra(d, kPage, true);
    } else if (notified(e, kPage, platform::cn_Clicked)) senza_notifiche([d] { add_row(d); });
    else if (notified(e, kDelete, platform::cn_Clicked)) senza_notifiche([d] { delete_row(d); });
    else return closing(d, e);
    return true;
}

}  // namespace dialogs
