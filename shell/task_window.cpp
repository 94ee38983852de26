// The task window's handler: its clause order, its create step, the word processor's
// notifications, and the end of the program.
#include "shell/task_window.h"

#include <array>

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/font.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/richtext/ter.h"
#include "shell/command_line.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/services.h"
#include "shell/task_clauses.h"

namespace shell {

namespace task {

namespace {


// The rich-text library is loaded by name; a failure is reported and the step goes on, so
// that the state defaults and author mode are always set.
void load_rich_text_library() {
    try {
        platform::vpi_LoadDll("RICHED32.DLL");
    } catch (const pagedb::RunError& error) {
        platform::report_error(error.code(), error.what());
    }
}

std::optional<Window> word_processor() {
    const auto fact = pagedb::database_stato().first(pagedb::Pattern::any("componente_te"));
    if (!fact) return std::nullopt;
    return window_of(fact->args()[0]);
}

void stop_media() {
    sndPlaySoundA("", 0);
    mciSendStringA("close all");
}

}  // namespace

void forget_object_registry() {
    auto& stato = pagedb::database_stato();
    for (const char* kind : {"struttura_unica_1", "struttura_unica_sel", "struttura_unica"}) stato.remove_all(kind);
}

bool on_create(Window task, const Event& e) {
    if (e.kind != platform::e_create) return false;
    services().elimina_ptt();
    set_task_defaults();
    tb_project_toolbar1_Create(task);
    load_rich_text_library();
    const platform::FontBytes swiss = platform::font_Create(platform::ff_Helvetica, 0, 12);
    pagedb::rimetti_tutto(pagedb::Term::binary(std::string(swiss.begin(), swiss.end())));
    platform::win_SetState(task, {platform::wsf_Invisible});
    services().disegna_start();
    platform::win_SetState(task, {platform::wsf_Visible});
    return carica_comline(task);
}

bool on_hypertext(Window, const Event& e) {
    if (e.kind != platform::e_native || e.message != platform::kTerHypertextMessage) return false;
    const std::optional<Window> control = word_processor();
    if (!control) return false;
    std::string text, code;
    platform::TerGetHypertext2(*control, -1, -1, text, code, 0);
    platform::dlg_Note("Testo evidenziato : " + text + " \nCollegato con : " + code);
    return true;
}

bool on_link_request(Window, const Event& e) {
    if (e.kind != platform::e_native || e.message != platform::kTerLinkRequestMessage ||
        e.wparam != platform::kTerLinkRequestW || e.lparam != platform::kTerLinkRequestL)
        return false;
    const std::optional<Window> control = word_processor();
    if (!control) return false;
    services().dlg_link_Create(*control);
    return true;
}

bool on_esci(Window task, const Event& e) {
    if (!is_menu(e, 10700)) return false;
    stop_media();
    pagedb::distruggi_figure();
    services().distruggi_scroll();
    services().distruggi_scorr();
    platform::win_Destroy(task);
    return true;
}

bool on_close_request(Window task, const Event& e) {
    if (e.kind != platform::e_closerequest) return false;
    stop_media();
    pagedb::distruggi_figure();
    forget_object_registry();
    platform::win_Destroy(task);
    return true;
}

bool on_end_application(Window, const Event& e) {
    if (e.kind != platform::e_endapplication) return false;
    platform::dlg_Note("finefine");
    return true;
}

bool on_size(Window task, const Event& e) {
    if (e.kind != platform::e_size) return false;
    platform::toolbar_resize(task);
    return true;
}

}  // namespace task

bool task_win_eh(platform::Window w, const platform::Event& e) {
    using Clause = bool (*)(platform::Window, const platform::Event&);
    static constexpr std::array<Clause, 16> kClauses = {
        task::on_create,         task_timer_quoted,       task_timer_whole,      task::on_hypertext,
        task::on_link_request,   task::on_nuovo,          task::on_apri,         task::on_word_processor,
        task::on_lesson_wizard,  task::on_exercise_wizard, task::on_reader_exit, task::on_help,
        task::on_esci,           task::on_close_request,  task::on_end_application, task::on_size,
    };
    for (Clause clause : kClauses)
        if (clause(w, e)) return true;
    return false;
}

}  // namespace shell
