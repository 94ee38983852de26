// Backgrounds, placed images and the page transition in the services table.
#include "render/absolute_images.h"
#include "render/background_painting.h"
#include "render/install.h"
#include "render/page_transition.h"
#include "shell/services.h"

namespace render {

void install_backgrounds_and_images() {
    shell::Services& s = shell::services();
    s.crea_sfondo_colori = crea_sfondo_colori;
    s.crea_sfondo_immagini = crea_sfondo_immagini;
    s.disegna_le_immagini_assolute = disegna_le_immagini_assolute;
    s.efx_paint_picture = efx_paint_picture;
}

}  // namespace render
