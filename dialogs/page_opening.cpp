/*
 * Puts a page into a new main page window, centred in the task window. The previous page's
 * background, plain text and placed pictures are dropped before the window is created, and the
 * tools and their state facts follow only once it exists. Opening from a file first reads its text
 * and keeps it in the state, so a failed read returns false before any of that clearing.
 */
#include "dialogs/page_opening.h"

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/command_line.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/task_window.h"

namespace dialogs {

namespace {

constexpr int kComposedWidth = 640, kComposedHeight = 480;

}  // namespace

bool apri_pagina_nuova(platform::Window task, const std::string& file, int width, int height) {
    shell::cancella_il_cancellabile();
    shell::metti_toolbar(task);
    const platform::Rct rect = shell::centred_rect(platform::win_GetClientRect(task), width, height);
    pagedb::database_pagina().remove_all("sfondo");
    pagedb::database_pagina().remove_all("testo_semplice");
    auto& state = pagedb::database_stato();
    state.remove_all("immagini_assolute_p");
    // A false answer does not bring back the facts removed above.
    if (!shell::win_finestra_principale_Create(task, rect, file, platform::w_TopLevel, "prima")) return false;
    shell::metti_i_tool(task);
    shell::services().ammazza();
    shell::set_single(state, shell::str_fact("tool_disegni_presente", "falso"));
    shell::set_single(state, shell::str_fact("tool_diagrammi_presente", "falso"));
    return true;
}

bool apri_prima_pagina(platform::Window task, const std::string& file) {
    auto& state = pagedb::database_stato();
    std::string text;
    // An error in either step leaves the mode facts and the kept text unchanged.
    if (!shell::trap([&] {
            shell::services().se_temporanea(file);
            text = platform::read_text(file);
        }))
        return false;
    shell::set_single(state, shell::str_fact("voduru_zureduv", "voduru"));
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "normale"));
    shell::set_single(state, shell::str_fact("stringa_da_conservare1", text));
    return apri_pagina_nuova(task, file, kComposedWidth, kComposedHeight);
}

}  // namespace dialogs
