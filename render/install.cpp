// Every install step of the library.
#include "render/install.h"
#include "render/button_reader_clauses.h"
#include "render/loading_steps.h"

namespace render {

void install() {
    install_backgrounds_and_images();
    install_timers_maps_and_windows();
    install_loading_steps();
    install_button_reader_clauses();
}

}  // namespace render
