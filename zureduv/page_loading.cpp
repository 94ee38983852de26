#include "zureduv/page_loading.h"

#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/shown_names.h"
#include "shell/page_loading.h"
#include "zureduv/web_cache.h"

namespace zureduv {

void carica_la_pagina(Window w, const std::string& page_file) {
    using enum shell::LoadingStep;
    // A file the build misses in web mode is fetched for this window's build; one that a tree or a
    // rich-text box names, for the making of those, which a page makes once per visit.
    durante(Lavoro::costruzione, w, "", [&] {
        for (shell::LoadingStep step :
             {sfondo, oggetti_grafici, forme, timer, suono, suono_midi, immagini_assolute, pulsanti_animati, pulsanti,
              stream_suono, tabelle, file_rtf, alberi, stream_immagini, stream_pagine, stream_pagine_key, drag, toolbar,
              pulsanti_1, testo_semplice, avanzamento, coordinate, coordinate_vr, avi, controlli}) {
            if (step == file_rtf || step == alberi)
                durante(Lavoro::controlli, w, "", [&] { shell::carica_passo(w, page_file, step); });
            else
                shell::carica_passo(w, page_file, step);
        }
    });
}

void mess122(int screen_height, int screen_width, int width, int height) {
    if (screen_height >= height && screen_width >= width) return;
    platform::dlg_Note(
        "Queste pagine richiedono uno schermo 800 per 600 pixel. Se non aggiorni lo schermo avrai solo una visione "
        "parziale");
}

std::string unread_lines_note(const std::string& page_file, const std::vector<pagedb::UnreadLine>&) {
    return "Una parte della pagina " + platform::shown_in_text(page_file) + " non si pu\xF2 mostrare.";
}

platform::Rct prendi_larg(const std::string& page_file) {
    const platform::Rct size = shell::shared::prendi_larg(page_file).value_or(platform::Rct{0, 0, 640, 480});
    const platform::Rct screen = platform::vpi_GetScreenRect();
    mess122(screen.bottom - screen.top, screen.right - screen.left, size.right, size.bottom);
    return size;
}

}  // namespace zureduv
