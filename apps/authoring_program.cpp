/*
 * Fills the shell's program operations, then installs six libraries into the running process.
 */
#include "apps/authoring_program.h"

#include "dialogs/install.h"
#include "editing/install.h"
#include "media/install.h"
#include "reader/install.h"
#include "render/install.h"
#include "shell/program_operations.h"
#include "text_controls/install.h"

namespace apps {

void install_authoring_program() {
    shell::program() = shell::shared_program();
    render::install();
    text_controls::install();
    reader::install();
    media::install();
    // The reader program's entry makes the four installs above in the same order, but not these
    // two.
    editing::install();
    dialogs::install();
}

}  // namespace apps
