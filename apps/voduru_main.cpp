// The authoring program: the page named on the command line, or the start menu.
#include <string>
#include <vector>

#include "apps/authoring_program.h"
#include "editing/neighbours.h"
#include "media/sound_objects.h"
#include "platform/gui/app.h"
#include "render/shape_catalogue.h"
#include "shell/command_line.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
    platform::app_Ensure();
    apps::install_authoring_program();
    media::avvisa_suono_non_disponibile();
    // The rubber band outlines the chosen figure with the drawing catalogue.
    editing::neighbours().ora_oggetto = [](platform::Window w, const std::string& figure, const platform::Rct& r) {
        render::ora_oggetto(w, figure, r);
    };
    shell::set_command_line(shell::command_line_from_args(std::vector<std::string>(argv + 1, argv + argc)));
    return shell::avvio_programma();
}
