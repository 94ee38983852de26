#include "zureduv/install.h"

#include "media/presentation_engine.h"
#include "shell/mode_switch.h"
#include "shell/program_operations.h"
#include "shell/services.h"
#include "shell/shell_install.h"
#include "text_controls/text_rules.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/first_page.h"
#include "zureduv/hypertext_viewer.h"
#include "zureduv/page_controls.h"
#include "zureduv/page_loading.h"
#include "zureduv/page_printing.h"
#include "zureduv/page_reset.h"
#include "zureduv/page_windows.h"
#include "zureduv/reader_sound.h"
#include "zureduv/reader_video.h"
#include "zureduv/result_charts.h"
#include "zureduv/rich_text_print.h"
#include "zureduv/slide_show.h"
#include "zureduv/synchronised_items.h"
#include "zureduv/web_mode.h"

namespace zureduv {

void install() {
    shell::install_shell();
    declare_hypertext_kinds();
    shell::ProgramOperations& program = shell::program();
    program.cancella_il_cancellabile = cancella_il_cancellabile;
    program.carica_il_file = carica_il_file;
    program.carica_la_pagina = carica_la_pagina;
    program.prendi_larg = [](const std::string& file) { return std::optional<platform::Rct>(prendi_larg(file)); };
    program.win_finestra_principale_Create = win_finestra_principale_Create;
    program.produci = produci;
    program.scegli_azione_per_BUF = scegli_azione_per_BUF;
    program.unread_lines_note = zureduv::unread_lines_note;
    // The reader's texts: an unknown external movement paints at once with effect 12005; a movement
    // naming no file leaves the text to the quiet writer, as does any first drawing that fails; a
    // text is registered on every build of its page, its sound and movement only on the first.
    text_controls::text_rules() = {.missing_movement = {12005, 0, 1},
                                   .fill_needs_file = true,
                                   .quiet_fallback = true,
                                   .register_every_walk = true};
    shell::mode_switch_services().azione_ipertestuale = azione_ipertestuale;
    shell::services().killtimervr = killtimervr;
    shell::services().killtimervr1 = killtimervr1;
    media::set_page_turn_pause(1);
    install_result_charts();
    install_page_printing();
    install_reader_sound();
    install_reader_video();
    install_page_controls();
    install_slide_show();
    install_web_mode();
}

}  // namespace zureduv
