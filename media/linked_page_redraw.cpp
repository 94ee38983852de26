/*
 * Reads a linked page's file into the page database first, because the three loading steps that
 * follow draw from it, even after a trapped read error.
 */
#include "media/linked_page_redraw.h"

#include "shell/error_sink.h"
#include "shell/page_loading.h"

namespace media {

void esegui_link(platform::Window w, const std::string& page_file) {
    if (page_file.empty()) return;
    shell::trap([&] { shell::load_page_file(page_file); });
    for (shell::LoadingStep step :
         {shell::LoadingStep::coordinate, shell::LoadingStep::coordinate_vr, shell::LoadingStep::immagini_assolute})
        shell::carica_passo(w, page_file, step);
}

}  // namespace media
