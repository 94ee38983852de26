#include "shell/command_line.h"

#include <QFileInfo>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/task_window.h"
#include "shell/window_teardown.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kNuovo = 10696;
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;

std::string& line_store() {
    static std::string line;
    return line;
}

// A host path becomes the Windows name of the same file; anything else stays as written.
std::string as_windows_name(const std::string& argument) {
    if (argument.find('/') == std::string::npos) return argument;
    const QFileInfo info(QString::fromLocal8Bit(argument.c_str()));
    if (!info.exists()) return argument;
    try {
        return platform::to_windows_name(info.absoluteFilePath());
    } catch (const pagedb::RunError&) {
        return argument;  // no drive holds it: the name stays as given
    }
}

// "Crea" of the start's "Nuova pagina" opened a new page: the named page takes its place, as
// Apri takes the place of an open page, so that one page window is left and the frame's toolbars,
// help line and insertion modes belong to it. The new page was never edited: it closes unasked.
void leave_the_new_page(const std::optional<platform::Window>& before) {
    const std::optional<platform::Window> made = finestra_principale();
    if (made && made != before) no_no(*made);
}

}  // namespace

void enter_page_folder(const std::string& page_file) {
    if (trap([&] { return platform::file_exists(page_file); })) trap([&] { camb_dir(page_file); });
}

void set_command_line(std::string line) { line_store() = std::move(line); }

const std::string& command_line() { return line_store(); }

std::string command_line_from_args(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        const std::string name = as_windows_name(argument);
        if (!line.empty()) line += ' ';
        const bool quote = name.empty() || name.find(' ') != std::string::npos;
        line += quote ? '"' + name + '"' : name;
    }
    return line;
}

std::optional<std::string> quoted_page_name(const std::string& line) {
    if (line.empty() || line.front() != '"') return std::nullopt;
    const std::size_t close = line.find('"', 1);
    if (close == std::string::npos) return std::nullopt;
    return line.substr(1, close - 1);
}

platform::Rct centred_rect(const platform::Rct& client, int width, int height) {
    const int left = client.right / 2 - width / 2;
    const int top = client.bottom / 2 - height / 2;
    return platform::Rct{left, top, left + width, top + height};
}

bool carica_comline(platform::Window task) {
    if (!command_line().empty()) starttimer_task(task);
    return true;
}

bool starttimer_task(platform::Window window) {
    const int id = platform::timer_Set(window, 1);
    auto& page = pagedb::database_pagina();
    page.remove_all("timer_task");
    page.add_end(Term::compound("timer_task", {window_term(window), Term::integer(id)}));
    return true;
}

bool killtimer_task(platform::Window window) {
    auto& page = pagedb::database_pagina();
    const auto fact = page.first(Pattern{"timer_task", {window_term(window), std::nullopt}});
    if (!fact) return false;
    page.remove_first(*fact);
    return trap([&] { platform::timer_Kill(static_cast<int>(fact->args()[1].as_integer())); });
}

bool continua_timer_task(platform::Window task, const std::string& page_file) {
    if (!killtimer_task(task)) return false;
    // A page too large to read is named and not opened: the program stays at its start.
    std::optional<std::string> text;
    if (trap([&] { return platform::file_exists(page_file); })) {
        text = read_page_to_edit(page_file);
        if (!text) return true;
    }
    const std::optional<platform::Window> before = finestra_principale();
    platform::win_SendEvent(task, platform::ev_menu(kNuovo));
    leave_the_new_page(before);
    set_single(pagedb::database_pagina(), str_fact("directory", page_file));
    services().registra_la_directory(page_file);
    enter_page_folder(page_file);
    // The page opens as "Apri" opens it, so that it is edited the same way: toolbars, author
    // menu, page text and tools.
    metti_toolbar(task);
    const platform::Rct rect = centred_rect(platform::win_GetClientRect(task), kPageWidth, kPageHeight);
    return apri_file_pagina(task, page_file, text, rect);
}

bool task_timer_quoted(platform::Window task, const platform::Event& e) {
    if (e.kind != platform::e_timer) return false;
    const std::optional<std::string> name = quoted_page_name(command_line());
    return name && continua_timer_task(task, *name);
}

bool task_timer_whole(platform::Window task, const platform::Event& e) {
    if (e.kind != platform::e_timer) return false;
    return continua_timer_task(task, command_line());
}

}  // namespace shell
