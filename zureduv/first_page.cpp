#include "zureduv/first_page.h"

#include "pagedb/databases.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/command_line.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "zureduv/page_loading.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;
using pagedb::state;

Pattern of_window(const char* kind, Window w) { return Pattern{kind, {shell::window_term(w), {}}}; }

// Stops the timer recorded for `w` in `kind` and forgets the record; false without one.
bool kill_recorded(const char* kind, Window w) {
    auto fact = page().first(of_window(kind, w));
    if (!fact) return false;
    page().remove_first(*fact);
    shell::trap([&] { platform::timer_Kill(static_cast<int>(fact->args()[1].as_integer())); });
    return true;
}

void integer_fact(const char* kind, std::int64_t value) { shell::set_single(state(), Term::compound(kind, {Term::integer(value)})); }
void string_fact(const char* kind, const char* value) { shell::set_single(state(), shell::str_fact(kind, value)); }

// The state of a pupil who has just started: reader mode, no question answered, no score.
void first_page_state() {
    integer_fact("numero_per_tabella", 1);
    string_fact("se_non_ultimo", "primo");
    string_fact("fermo_a", "0");
    string_fact("voduru_zureduv", "zureduv");
    string_fact("disattiva_pulsante_esercizio", "si");
    shell::set_single(state(), Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    integer_fact("colleziona", 0);
    integer_fact("num_contr", 1);
    string_fact("solo_prima", "vero");
    string_fact("prima_volta_per_avi", "vero");
}

}  // namespace

void carica_comline(Window frame) { shell::starttimer_task(frame); }

void continua_timer_task(Window frame) {
    if (!shell::killtimer_task(frame)) return;
    const std::string path = platform::program_folder() + "indice.pag";
    const platform::Rct size = prendi_larg(path);
    const platform::Rct rect = shell::centred_rect(platform::win_GetClientRect(frame), size.right, size.bottom);
    shell::enter_page_folder(path);
    shell::cancella_il_cancellabile();
    first_page_state();
    shell::mciSendStringA("close all");
    shell::win_finestra_principale_Create(frame, rect, path, platform::w_TopLevel, "prima");
}

void killtimervr(Window w) { kill_recorded("timervr", w); }

// Only the window's own animation timer stops: a rebuild of one window (a voice stream's zone, a
// page of a timed stream) leaves the timers and pending kinds of the others, and its own stream,
// running.
void killtimervr1(Window w) {
    while (kill_recorded("timervr1", w)) {
    }
}

}  // namespace zureduv
