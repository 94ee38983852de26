// Every install step of the library.
#include "render/install.h"

namespace render {

void install() {
    install_backgrounds_and_images();
    install_timers_maps_and_windows();
}

}  // namespace render
