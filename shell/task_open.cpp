// "Apri" of the task window: opens a page file chosen in the file dialog in a page window sized
// to the page and centred in the frame.
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/command_line.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/task_clauses.h"
#include "shell/task_window.h"

namespace shell::task {

namespace {

constexpr int kAuthorMenu = 10599;

std::optional<std::string> ask_page_file() {
    const auto names = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Apri la pagina", 0,
                                                 platform::current_folder());
    if (!names) return std::nullopt;
    return names->name;
}

// Gives the page window just made (recorded by `attiva`) the author menu.
std::optional<Window> give_author_menu() {
    const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
    if (!fact) return std::nullopt;
    const Window page = window_of(fact->args()[0]);
    platform::menu_Set(page, kAuthorMenu);
    return page;
}

void reset_tools() {
    auto& stato = pagedb::database_stato();
    set_single(stato, str_fact("tool_disegni_presente", "falso"));
    set_single(stato, str_fact("tool_diagrammi_presente", "falso"));
    stato.remove_all("finestra_di_edit_testo_semplice");
}

}  // namespace

bool on_apri(Window task, const Event& e) {
    if (!is_menu(e, 10697)) return false;
    const std::optional<std::string> file = ask_page_file();
    if (!file) return false;
    if (!platform::file_exists(*file)) {
        platform::dlg_Note("Il File non esiste");
        return true;
    }
    // A page too large to read is named and left closed, with nothing changed.
    const std::optional<std::string> text = read_page_to_edit(*file);
    if (!text) return true;
    camb_dir(*file);
    metti_toolbar(task);
    const std::optional<platform::Rct> size = prendi_larg(*file);
    if (!size) return false;
    const platform::Rct rect = centred_rect(platform::win_GetClientRect(task), size->width(), size->height());
    return apri_file_pagina(task, *file, text, rect);
}

}  // namespace shell::task

namespace shell {

bool apri_file_pagina(Window task, const std::string& file, const std::optional<std::string>& text,
                      const platform::Rct& rect) {
    using namespace task;
    shell::cancella_il_cancellabile();
    forget_object_registry();
    // Opening only reads the page: its read-only attribute stays until a save needs it cleared,
    // and a page on read-only media opens. What an interrupted save of it left goes.
    if (text) {
        platform::remove_write_leftovers(file);
        set_single(pagedb::database_stato(), str_fact("stringa_da_conservare1", *text));
    }
    if (!win_finestra_principale_Create(task, rect, file, platform::w_TopLevel, "prima")) return false;
    services().ammazza();
    const std::optional<Window> page = give_author_menu();
    if (!page) return false;
    reset_tools();
    services().cancella_timer(task);
    services().destroy();
    metti_i_tool(task);
    incolla_secondo_appunti(*page);
    return true;
}

}  // namespace shell
