// The page timer dialog.
#include "dialogs/timer_dialog.h"

#include <array>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;

// The least delay: the bar advances every delay div 10 milliseconds.
constexpr int kMinDelay = 10;

// The texts stand in the order delay, X, Y, colour, vote, which the handler's list of fields
// repeats.
struct TimerApertura {
    pagedb::Rct rect;
    std::array<std::string, 5> texts;
};

std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }

// Reads and checks all nine fields before touching the page, so a false result leaves the present
// timer as it was.
bool store_timer(Window d) {
    const auto l = intero(text(d, kTimerLeft)), t = intero(text(d, kTimerTop));
    const auto r = intero(text(d, kTimerRight)), b = intero(text(d, kTimerBottom));
    const auto delay = reale_arrotondato(text(d, kTimerDelay));
    const auto x = intero(text(d, kTimerX)), y = intero(text(d, kTimerY));
    const auto colour = reale_arrotondato(text(d, kTimerColour));
    const auto vote = intero(text(d, kTimerVote));
    // A delay of 10 passes and gives a step of 10 div 10 = 1 millisecond; 9 would give 0 and is
    // refused.
    if (!l || !t || !r || !b || !delay || *delay < kMinDelay || !x || !y || !colour || !vote) return false;
    auto& page = pagedb::database_pagina();
    // The old timers go first, so the page ends up with just the one added here.
    page.remove_all("timer_pagina");
    page.add_end(pagedb::to_term(pagedb::TimerPagina{*delay, {*l, *t, *r, *b}, {*x, *y}, *colour, *vote}));
    return true;
}

void colore(Window d) {
    // The number in the field is the picker's starting colour; when it cannot be read, no picker
    // opens.
    const auto start = reale_arrotondato(text(d, kTimerColour));
    if (!start) return;
    if (auto chosen = platform::dlg_ChooseColor(*start)) platform::ctl_SetText(d, kTimerColour, std::to_string(*chosen));
}

// However the dialog ends, the page-pick mode and the records of the open dialog end with it.
void chiuso(Window d) {
    auto& state = pagedb::database_stato();
    const Term self = shell::window_term(d);
    state.remove_first(Term::compound("finestra_dial_timer_pag", {self}));
    state.remove_first(Term::compound("finestra_modeless", {self}));
    // The mode is reset only while it is still this dialog's own, so a mode that something else
    // has set since stays.
    if (shell::holds(state, "voduru_zureduv1", "timer pagina"))
        shell::set_single(state, shell::str_fact("voduru_zureduv1", "normale"));
}

}  // namespace

bool dlg_imer_create(Window page, const std::string& delay, const std::string& x, const std::string& y,
                     const std::string& colour, const std::string& vote) {
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    // Tested before the state changes, so a refused opening leaves the pick mode untouched.
    if (!rect) return false;
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "timer pagina"));
    const TimerApertura a{editing::from_rct(*rect), {delay, x, y, colour, vote}};
    // The lambda goes on serving the modeless dialog after this function has returned, so it holds
    // its own copy of the opening values.
    platform::Handler handler([a](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_imer_eh(d, e);
        const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
        const int fields[] = {kTimerLeft, kTimerTop, kTimerRight, kTimerBottom};
        for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, fields[i], std::to_string(values[i]));
        const int others[] = {kTimerDelay, kTimerX, kTimerY, kTimerColour, kTimerVote};
        for (int i = 0; i < 5; ++i) platform::ctl_SetText(d, others[i], a.texts[i]);
        return true;
    });
    const Window dialog = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgTimer, page, std::move(handler));
    // Both records need the window, so they can be written only after it is created. chiuso
    // removes them by the same window term.
    state.add_front(Term::compound("finestra_modeless", {shell::window_term(dialog)}));
    shell::set_single(state, Term::compound("finestra_dial_timer_pag", {shell::window_term(dialog)}));
    return true;
}

bool dlg_imer_eh(Window d, const Event& e) {
    // Cleaning up on destruction, rather than in each button's branch, covers every way of
    // closing. The false result leaves the event open to further handling.
    if (e.kind == platform::e_destroy) {
        chiuso(d);
        return false;
    }
    if (clicked(e, kTimerColourButton)) {
        colore(d);
        return true;
    }
    // The remaining events go to the shared closing clauses, which receive store_timer as this
    // dialog's storing step.
    return clausole_di_chiusura(d, e, *chiusura_di(kDlgTimer), [d](Window) { return store_timer(d); });
}

}  // namespace dialogs
