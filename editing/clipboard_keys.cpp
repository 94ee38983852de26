// Clipboard keys, the picture copy check and the transition switch-off.
#include "editing/clipboard_keys.h"

#include "editing/edit_menu.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "shell/facts.h"

namespace editing {

namespace {

// Turns two control characters into menu commands, decides whether a picture may go on the
// clipboard, and stores the facts that switch the page transition off. The keys copy nothing
// themselves: resend sends the menu event to the same window, so key and menu item take one path.
constexpr int kCtrlC = 3, kCtrlV = 22;

bool resend(Window w, const platform::Event& e, int character, int command) {
    // Outside the state al() reports, the character is left to other handlers.
    if (e.kind != platform::e_char || e.key != character || !pagedb::al()) return false;
    platform::win_SendEvent(w, platform::ev_menu(command));
    return true;
}

}  // namespace

bool tasto_copia(Window w, const platform::Event& e) { return resend(w, e, kCtrlC, kCmdCopia); }
bool tasto_incolla(Window w, const platform::Event& e) { return resend(w, e, kCtrlV, kCmdIncolla); }

Copia discrimina_img(const std::string& mode, const std::string& text) {
    for (const char* own_window : {"finestra", "panorama", "alto_basso", "sinistra_destra"}) {
        if (mode != own_window) continue;
        fico();
        return Copia::rifiutata;
    }
    platform::cb_PutString(text);
    // The paste items are enabled only once the text is on the clipboard.
    att();
    return Copia::copiata;
}

void fico() { platform::dlg_Note("Questo oggetto non si pu\xF2 copiare negli appunti"); }

void costanzo() {
    // set_single keeps one fact of the kind, so repeated calls do not pile up.
    shell::set_single(pagedb::database_pagina(), pagedb::to_term(pagedb::AnimazioneSfondo{1000, 1, 1}));
    shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "proibite"));
}

}  // namespace editing
