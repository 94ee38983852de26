// Every install step of the library.
#include "text_controls/install.h"

#include "shell/services.h"
#include "text_controls/bitmap_buttons.h"
#include "text_controls/figure_steps.h"
#include "text_controls/form_controls.h"
#include "text_controls/rich_text_boxes.h"
#include "text_controls/simple_texts.h"
#include "text_controls/tables.h"
#include "text_controls/trees.h"

namespace text_controls {

void install() {
    install_tables();
    install_trees();
    install_rich_text_boxes();
    install_bitmap_buttons();
    install_figure_steps();
    // The slot's signature carries an int that the simple texts have no use for, so this lambda
    // drops it and passes the rest on; the function could not be assigned directly.
    shell::services().disegna_il_testo_semplice = [](platform::Window w, const std::string& page_name, int,
                                                     const std::vector<pagedb::TestoSemP>& texts) {
        return disegna_il_testo_semplice(w, page_name, texts);
    };
    install_form_controls();
}

}  // namespace text_controls
