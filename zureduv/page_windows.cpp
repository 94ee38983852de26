#include "zureduv/page_windows.h"

#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "zureduv/page_window_handler.h"

namespace zureduv {

namespace {

using platform::StyleFlags;

// The reader's styles: border 1, clip children 17, clip siblings 18; no title bar on any kind.
StyleFlags reader_flags(const std::string& kind, const StyleFlags& author) {
    if (kind == "prima" || kind == "niente") return {platform::wsf_ClipChildren};
    if (kind == "pulsanti-tabella") return {platform::wsf_Border, platform::wsf_ClipSiblings};
    return author;
}

const shell::PageWindowForm& reader_form() {
    static const shell::PageWindowForm form{0, reader_page_handler(), reader_flags, false};
    return form;
}

}  // namespace

// The open dialog starts in the folder of the page the reader shows, else in the course's (the
// program folder), never in the folder the process was started from.
std::string cartella_di_partenza() {
    const std::string folder = shell::cartella_finestra_principale();
    return folder.empty() ? platform::program_folder() : folder;
}

std::optional<std::string> chiedi_pagina() {
    auto chosen = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Apri la pagina", 0,
                                            cartella_di_partenza());
    if (!chosen || chosen->name.empty()) return std::nullopt;
    return chosen->name;
}

bool win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title, int window_type,
                                    const std::string& kind) {
    std::string page = title;
    if (kind == "prima" && window_type == platform::w_TopLevel &&
        !shell::trap([&] { return platform::file_exists(title); })) {
        auto chosen = chiedi_pagina();
        if (!chosen) return false;
        shell::trap([&] { shell::camb_dir(*chosen); });
        shell::cancella_il_cancellabile();
        page = *chosen;
    }
    return shell::make_page_window(parent, rect, page, window_type, kind, reader_form());
}

}  // namespace zureduv
