#pragma once
// The operations each program does its own way: the shared code of both programs calls them by
// these names, and each program's entry puts its own in the table at start-up. The table starts
// with the authoring program's operations (the shared ones), which is what the authoring program
// and the tests of the shared libraries run; the reader program replaces them with its variants
// before its frame exists.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/term_text.h"
#include "platform/gui/gui_types.h"

namespace shell {

struct ProgramOperations {
    // Finding a file that a page names (see `shell::shared::tentativi`).
    std::function<std::optional<std::string>(const std::string&)> tentativi;
    // Emptying the page content before a page is built (see `pagedb::cancella_il_cancellabile`).
    std::function<void()> cancella_il_cancellabile;
    // Reading a page file into the page database (see `shell::shared::carica_il_file`).
    std::function<bool(const std::string&)> carica_il_file;
    // Building the page of a file in a window (see `shell::shared::carica_la_pagina`).
    std::function<void(platform::Window, const std::string&)> carica_la_pagina;
    // The page rectangle of a page file (see `shell::shared::prendi_larg`).
    std::function<std::optional<platform::Rct>(const std::string&)> prendi_larg;
    // Making a page window of a kind (see `shell::shared::win_finestra_principale_Create`).
    std::function<bool(platform::Window, platform::Rct, const std::string&, int, const std::string&)>
        win_finestra_principale_Create;
    // The link step of a page object's action (see `render::azione_2`); empty: the shared step.
    std::function<bool(platform::Window, const std::string&, platform::Pnt, const platform::Rct&)> azione_2;
    // Showing one synchronised item of a voice stream or a video (see `media::produci`); empty:
    // the shared one.
    std::function<bool(platform::Window, const std::string&, int, int, const std::string&, const std::string&)>
        produci;
    // Running the link code of a rich-text box (see `reader::scegli_azione_per_BUF`); empty: the
    // shared one.
    std::function<bool(platform::Window, const std::string&)> scegli_azione_per_BUF;
    // The note telling the user that lines of a page file did not read (see
    // `shell::unread_lines_note`, the author's, which says that every save keeps them).
    std::function<std::string(const std::string&, const std::vector<pagedb::UnreadLine>&)> unread_lines_note;
};

// The process-wide table of this program's operations.
ProgramOperations& program();

// A table holding the shared (authoring) operations.
ProgramOperations shared_program();

}  // namespace shell
