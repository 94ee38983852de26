// Every install step of the library.
#include "render/install.h"
#include "render/button_reader_clauses.h"
#include "render/loading_steps.h"
#include "render/splash_and_small_ops.h"
#include "render/tool_windows.h"

namespace render {

// Parts such as install_backgrounds_and_images fill slots of the shared shell::services() table,
// so calls through those slots need this to have run first.
void install() {
    install_backgrounds_and_images();
    install_timers_maps_and_windows();
    install_drawings_streams_and_drags();
    install_loading_steps();
    install_button_reader_clauses();
    install_tool_windows();
    install_splash_and_small_ops();
}

}  // namespace render
