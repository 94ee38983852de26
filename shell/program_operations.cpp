// The per-program table, with the shared operations as its first content.
#include "shell/program_operations.h"

#include "pagedb/state_resets.h"
#include "platform/host/host_lookup.h"
#include "platform/imaging/picture_cache.h"
#include "shell/file_location.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/unread_lines.h"

namespace shell {

ProgramOperations shared_program() {
    ProgramOperations ops;
    ops.tentativi = shared::tentativi;
    ops.cancella_il_cancellabile = [] { pagedb::cancella_il_cancellabile(); };
    ops.carica_il_file = shared::carica_il_file;
    ops.carica_la_pagina = shared::carica_la_pagina;
    ops.prendi_larg = shared::prendi_larg;
    ops.win_finestra_principale_Create = shared::win_finestra_principale_Create;
    ops.unread_lines_note = unread_lines_note;
    return ops;
}

ProgramOperations& program() {
    static ProgramOperations table = shared_program();
    return table;
}

std::optional<std::string> tentativi(const std::string& name) { return program().tentativi(name); }

void cancella_il_cancellabile() { program().cancella_il_cancellabile(); }

bool carica_il_file(const std::string& page_file) { return program().carica_il_file(page_file); }

void carica_la_pagina(Window w, const std::string& page_file) {
    // A picture the page uses several times (background, images) is decoded once per build, and
    // each folder its names are looked for in is listed once.
    const platform::PictureBuild build;
    const platform::FolderListings listings;
    program().carica_la_pagina(w, page_file);
}

std::optional<platform::Rct> prendi_larg(const std::string& page_file) { return program().prendi_larg(page_file); }

bool win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title, int window_type,
                                    const std::string& kind) {
    return program().win_finestra_principale_Create(parent, rect, title, window_type, kind);
}

}  // namespace shell
