/*
 * Runs the frame window's life from program start to its end. Events reach one handler, which
 * offers them to a chain of clauses; creation resets the shared state databases and starts the
 * task timer, and that timer's tick places the frame and hands over to the first page. Painting
 * and placing both depend on whether "config.vuz" exists, which is looked up again each time.
 */
#include "zureduv/frame.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/command_line.h"
#include "shell/facts.h"
#include "shell/resource_registration.h"
#include "shell/task_window.h"
#include "zureduv/first_page.h"
#include "zureduv/keys.h"
#include "zureduv/page_checks.h"
#include "zureduv/page_loading.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

using pagedb::Term;
using platform::Event;
using platform::Window;

bool on_create(Window frame, const Event& e) {
    if (e.kind != platform::e_create) return false;
    auto& state = pagedb::database_stato();
    shell::set_task_defaults();
    const platform::FontBytes swiss = platform::font_Create(platform::ff_Helvetica, 0, 12);
    pagedb::rimetti_tutto(Term::binary(std::string(swiss.begin(), swiss.end())));
    shell::set_single(state, Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    shell::set_single(state, shell::str_fact("evita_update", "no"));
    shell::set_single(state, shell::str_fact("evita_update_bmp", "no"));
    set_web_mode(false);
    database_lettore().remove_all("voti_per_grafico");
    carica_comline(frame);
    return true;
}

bool on_update(Window frame, const Event& e) {
    if (e.kind != platform::e_update) return false;
    if (marker_exists("config.vuz")) return true;
    platform::win_Clear(frame, 0);
    reader_services().scrivi_informaz(frame, web_mode() ? "attiva" : "inattiva", kStatusRect);
    return true;
}

bool on_timer(Window frame, const Event& e) {
    if (e.kind != platform::e_timer) return false;
    // A quoted page name wins over "config.vuz": fai_move_prima then moves the frame only if
    // "config.sys" exists, and the index page's size is not used.
    if (auto name = shell::quoted_page_name(shell::command_line())) {
        fai_move_prima(frame, *name);
    } else if (marker_exists("config.vuz")) {
        const platform::Rct r = prendi_larg(platform::program_folder() + "indice.pag");
        // Shifts the rectangle without resizing it: {0, 0, 640, 480} becomes {30, 50, 670, 530}.
        platform::win_Move(frame, platform::Rct{r.left + 30, r.top + 50, r.right + 30, r.bottom + 50});
    }
    // Must follow the moves, because it centres the page in the client area the frame has at that
    // moment.
    continua_timer_task(frame);
    return true;
}

// Without a main page window the null page makes the page keys return false, while Esc, Tab and F1
// still work on the frame.
bool on_key(Window frame, const Event& e) {
    const auto page = main_page_window();
    return reader_key(KeyTarget{page.value_or(Window{}), true, frame}, e);
}

bool on_size(Window, const Event& e) { return e.kind == platform::e_size; }

}  // namespace

// Each clause tests the event kind before acting, so an event of another kind falls through to the
// next one.
bool task_win_eh(Window frame, const Event& e) {
    for (auto clause : {on_create, on_update, on_timer, on_key, on_size})
        if (clause(frame, e)) return true;
    return false;
}

platform::StyleFlags prepara_frame() {
    using namespace platform;
    vpi_SetMultipleDocuments(false);
    return marker_exists("config.vuz") ? StyleFlags{wsf_DlgBorder, wsf_TitleBar} : StyleFlags{wsf_Maximized};
}

int avvio_programma() {
    platform::app_Ensure();
    shell::register_program_resources();
    return platform::vpi_Init(prepara_frame(), platform::Handler(task_win_eh), 0, "Pelagrin", "Pelagrin");
}

}  // namespace zureduv
