// The reader program: the frame, and the index page of the program folder in it.
#include <string>
#include <vector>

#include "media/install.h"
#include "media/sound_objects.h"
#include "platform/gui/app.h"
#include "reader/install.h"
#include "render/install.h"
#include "shell/command_line.h"
#include "text_controls/install.h"
#include "zureduv/frame.h"
#include "zureduv/install.h"

int main(int argc, char** argv) {
    platform::app_Ensure();
    render::install();
    text_controls::install();
    reader::install();
    media::install();
    media::avvisa_suono_non_disponibile();
    zureduv::install();
    shell::set_command_line(shell::command_line_from_args(std::vector<std::string>(argv + 1, argv + argc)));
    return zureduv::avvio_programma();
}
