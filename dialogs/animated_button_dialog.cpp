// The animated-button dialog.
#include "dialogs/animated_button_dialog.h"

#include <vector>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/link_actions.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/host/files.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

constexpr int kFileButton = 10005, kAnimationFile = 10527, kAnimationDelay = 10045, kAnimationLinkButton = 10531, kAnimationLink = 10532;
constexpr int kX = 10528, kY = 10529, kKind = 10530;

// The order matters: an entry's place here is its index in the list box, and
// dlg_pulsanti_animati_Create turns the kind's position in this list into the selected line.
const std::vector<std::string>& tipi_di_avvio() {
    static const std::vector<std::string> kinds{"auto", "*down"};
    return kinds;
}

// What the dialog opens with.
struct AnimatedButtonApertura {
    std::string file, stored_link, link, delay;  // the link as the page holds it and as the dialog shows it
    int kind_index = 0;
    int x = 0, y = 0;
};
// One record shared by the whole dialog: dlg_pulsanti_animati_Create overwrites it at each
// opening, fill_animated_button shows it, and store_animated_button compares the link with it.
AnimatedButtonApertura& animated_button_apertura() {
    static AnimatedButtonApertura a;
    return a;
}

void fill_animated_button(Window d) {
    const AnimatedButtonApertura& a = animated_button_apertura();
    platform::ctl_SetText(d, kAnimationFile, a.file);
    platform::ctl_SetText(d, kAnimationLink, a.link);
    platform::ctl_SetText(d, kAnimationDelay, a.delay);
    platform::ctl_SetText(d, kX, std::to_string(a.x));
    platform::ctl_SetText(d, kY, std::to_string(a.y));
    const Window kinds = platform::win_GetCtlHandle(d, kKind);
    // The kinds are added before the selection is set, as the index refers to lines that must
    // already be there.
    for (const std::string& k : tipi_di_avvio()) platform::lbox_Add(kinds, -1, k);
    platform::lbox_SetSel(kinds, a.kind_index);
}

// Apply: false for bad input.
bool store_animated_button(Window d) {
    const std::string file = platform::ctl_GetText(d, kAnimationFile);
    // Checked first, so a missing file is refused before camb_dir_scelta is called with it.
    if (!platform::file_exists(file)) return false;
    shell::camb_dir_scelta(file);
    if (!conditio_puls_ani()) return false;
    const Window kinds = platform::win_GetCtlHandle(d, kKind);
    const int kind = platform::lbox_GetSelIndex(kinds);
    const auto x = pagedb::whole_number(platform::ctl_GetText(d, kX));
    const auto y = pagedb::whole_number(platform::ctl_GetText(d, kY));
    // All the fields are checked before the list is touched: no selected kind, or a position that
    // is not a whole number, leaves the page's buttons as they were.
    if (kind < 0 || !x || !y) return false;
    const AnimatedButtonApertura& a = animated_button_apertura();
    const std::string link = platform::ctl_GetText(d, kAnimationLink);
    // The stored action, the link shown at opening and the link shown now go in together. When
    // azione_intatta gives nothing, the action is built from the field: "menu.pag" becomes
    // "#menu.pag".
    const std::string action = azione_intatta(a.stored_link, {a.link}, {link}).value_or("#" + link);
    // Kind and delay are stored as one text joined by a blank: "auto" with delay "5" gives "auto
    // 5".
    const pagedb::PulsantiAnimati button{file, *x, *y, action,
                                         platform::lbox_GetItem(kinds, kind) + " " + platform::ctl_GetText(d, kAnimationDelay)};
    editing::metti_lista("p_animati", editing::unisci(button, prendi_pulsanti_animati()));
    return true;
}

}  // namespace

bool dlg_pulsanti_animati_Create(Window page, const std::string& file, const std::string& link, const std::string& kind,
                                 const std::string& delay) {
    // Both conditions are settled before the shared record is written, so a refused call leaves
    // the earlier values in place.
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    const auto position = cerca_il_numero(kind, tipi_di_avvio());
    if (!rect || !position) return false;
    animated_button_apertura() = {file, link, pulizia1(link), pulizia2(delay), *position - 1, rect->left, rect->top};
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgPulsantiAnimati, page,
                                  platform::Handler(dlg_pulsanti_animati_eh));
    return true;
}

// The order of the branches matters. Button 1 with an empty file field is caught here with a note
// and never reaches the closing clauses, so the dialog stays open; with a file in the field the
// click goes on to them, and they are given store_animated_button as the work to do.
bool dlg_pulsanti_animati_eh(Window d, const platform::Event& e) {
    if (e.kind == platform::e_create) fill_animated_button(d);
    else if (clicked(e, kFileButton)) {
        // When no file comes back the field keeps its text.
        if (auto f = file_scelto("*.ani", "Animazione", "Scegli l' animazione", platform::fd_Multiple, true,
                                 cartella_del_campo(d, kAnimationFile)))
            platform::ctl_SetText(d, kAnimationFile, *f);
    } else if (clicked(e, kAnimationLinkButton)) {
        if (auto f = file_scelto("*.pag", "Pagina", "Scegli il link", platform::fd_Multiple, true,
                                 cartella_del_campo(d, kAnimationLink))) platform::ctl_SetText(d, kAnimationLink, *f);
    } else if (clicked(e, 1) && platform::ctl_GetText(d, kAnimationFile).empty()) platform::dlg_Note(kNotePercorsoFile);
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgPulsantiAnimati), [d](Window) { return store_animated_button(d); });
    return true;
}

}  // namespace dialogs
