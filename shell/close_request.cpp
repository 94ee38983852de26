// The close request of a page window: no mode lets the window close by itself. Reader mode goes
// back to author mode (10597); author mode and the two marking modes ask for the exit command
// (10610), which only author mode handles.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/media_calls.h"
#include "shell/mode_switch.h"
#include "shell/page_saving.h"
#include "shell/services.h"

namespace shell {

namespace {

constexpr int kCmdVoduruEsc = 10597;
constexpr int kCmdEsci = 10610;

bool is_close_request(const platform::Event& e) { return e.kind == platform::e_closerequest; }

void send_menu(Window w, int command) { platform::win_SendEvent(w, platform::ev_menu(command, 0)); }

}  // namespace

bool close_request_reader(Window w, const platform::Event& e) {
    if (!is_close_request(e) || !pagedb::il()) return false;
    mciSendStringA("close sound");
    services().cancella_timer(w);
    send_menu(w, kCmdVoduruEsc);
    return true;
}

bool close_request_author(Window w, const platform::Event& e) {
    if (!is_close_request(e) || !pagedb::al()) return false;
    auto& state = pagedb::database_stato();
    state.remove_all("scia");  // the trail of the "Crea pagine con UP" mode
    set_single(state, str_fact("crea_pagine_con_up", "falso"));
    send_menu(w, kCmdEsci);
    return true;
}

bool close_request_marking_panorama(Window w, const platform::Event& e) {
    if (!is_close_request(e) || !mode_is("marcatura panorama")) return false;
    send_menu(w, kCmdEsci);
    return true;
}

bool close_request_marking_subwindow(Window w, const platform::Event& e) {
    if (!is_close_request(e) || !mode_is("marcatura sottofinestra")) return false;
    send_menu(w, kCmdEsci);
    return true;
}

}  // namespace shell
