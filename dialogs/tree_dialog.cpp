// The tree dialog.
#include "dialogs/tree_dialog.h"

#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"

namespace dialogs {

namespace {

using platform::Event;

constexpr int kFileButton = 10421, kFile = 10065, kTreeType = 10422, kHeight = 10429;
constexpr CampiRettangolo kSides{10117, 10424, 10425, 10426};

// What the dialog opens with.
struct TreeApertura {
    std::string file, type, height;
    pagedb::Rct rect;
};
// The handler is a plain function that captures nothing, so the opening values reach fill_tree
// through this variable. There is one for the whole program, overwritten at each opening.
TreeApertura tree_apertura;

void fill_tree(Window d) {
    const TreeApertura& a = tree_apertura;
    platform::ctl_SetText(d, 1, "&Applica");
    platform::ctl_SetText(d, kFile, a.file);
    const Window types = platform::win_GetCtlHandle(d, kTreeType);
    for (const std::string& t : tipi_di_albero()) platform::lbox_Add(types, -1, t);
    seleziona_voce(d, kTreeType, a.type);
    scrivi_rettangolo(d, kSides, a.rect);
    // The heights in the box's alphabetical order; a typed height stands in the edit line.
    std::vector<std::string> heights = altezze_del_font();
    // The heights are sorted as text, not as numbers: "10" comes first and "8" last, after "72".
    // The sort works on a copy, so altezze_del_font keeps its numeric order.
    std::sort(heights.begin(), heights.end());
    const Window box = platform::win_GetCtlHandle(d, kHeight);
    for (const std::string& h : heights) platform::lbox_Add(box, -1, h);
    // A height outside the list, such as "11", selects no item and is written as the box's text
    // instead.
    if (!seleziona_voce(d, kHeight, a.height)) platform::ctl_SetText(d, kHeight, a.height);
}

void choose(Window d) {
    const auto file = file_scelto("*.alb", "Struttura ad albero", "Carica la struttura-albero", platform::fd_Multiple, true,
                                  cartella_del_campo(d, kFile));
    // A cancelled choice leaves the field and the "&Applica" button as they are.
    if (!file) return;
    platform::ctl_SetText(d, kFile, *file);
    mostra(d, 1, true);
}

// Apply: false for bad input.
bool store_tree(Window d, Window page) {
    if (!conditio_alb(page)) return false;
    const std::string file = platform::ctl_GetText(d, kFile);
    // The file is looked for at the moment of applying, so one that has gone since it was chosen
    // is refused.
    if (file.empty() || !platform::file_exists(file)) return false;
    const auto type = voce_scelta(d, kTreeType);
    const auto height = altezza_del_font(platform::ctl_GetText(d, kHeight));
    const auto rect = leggi_rettangolo(d, kSides);
    // Type, height and rectangle must all be readable before the list is written, so a refusal
    // leaves the page's trees unchanged.
    if (!type || !height || !rect) return false;
    // The new tree is joined with those that prendi_alberi gives, and the joined list is what gets
    // stored.
    editing::metti_lista("elenco_alberi", editing::unisci(pagedb::Albero{file, *rect, *height, *type}, prendi_alberi()));
    return true;
}

}  // namespace

const std::vector<std::string>& tipi_di_albero() {
    static const std::vector<std::string> types{"alto", "basso", "sinistra", "destra"};
    return types;
}

const std::vector<std::string>& altezze_del_font() {
    static const std::vector<std::string> heights{"8", "10", "12", "14", "16", "18", "22", "24", "28", "36", "48", "72"};
    return heights;
}

// The height need not be one of altezze_del_font, which only fills the box with suggestions.
std::optional<int> altezza_del_font(const std::string& text) { return pagedb::whole_number(text); }

bool dlg_albero_Create(Window page, const std::string& file, const std::string& type, const std::string& height) {
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!rect || !cerca_il_numero(type, tipi_di_albero()) || !altezza_del_font(height)) return false;
    // Must be set before the dialog is created, because fill_tree reads it during the creation
    // event.
    tree_apertura = {file, type, height, editing::from_rct(*rect)};
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgAlbero, page, platform::Handler(dlg_albero_eh));
    return true;
}

// Creation and the file button are dealt with here and count as handled. For other events the
// shared closing clauses give the result, with store_tree as the storing step.
bool dlg_albero_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) fill_tree(d);
    else if (clicked(e, kFileButton)) choose(d);
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgAlbero), [d](Window page) { return store_tree(d, page); });
    return true;
}

}  // namespace dialogs
