// The authoring program: the page named on the command line, or the start menu.
#include <string>
#include <vector>

#include "dialogs/install.h"
#include "editing/install.h"
#include "editing/neighbours.h"
#include "media/install.h"
#include "media/sound_objects.h"
#include "platform/gui/app.h"
#include "reader/install.h"
#include "render/install.h"
#include "render/shape_catalogue.h"
#include "shell/command_line.h"
#include "shell/program_entry.h"
#include "shell/program_operations.h"
#include "text_controls/install.h"

int main(int argc, char** argv) {
    platform::app_Ensure();
    shell::program() = shell::shared_program();  // the authoring program's own operations
    render::install();
    text_controls::install();
    reader::install();
    media::install();
    media::avvisa_suono_non_disponibile();
    editing::install();
    dialogs::install();
    // The rubber band outlines the chosen figure with the drawing catalogue.
    editing::neighbours().ora_oggetto = [](platform::Window w, const std::string& figure, const platform::Rct& r) {
        render::ora_oggetto(w, figure, r);
    };
    shell::set_command_line(shell::command_line_from_args(std::vector<std::string>(argv + 1, argv + argc)));
    return shell::avvio_programma();
}
