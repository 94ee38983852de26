// The page's drawings, its streams and its drag items in the services table.
#include "render/drag_items.h"
#include "render/graphic_objects.h"
#include "render/install.h"
#include "render/streams.h"
#include "shell/services.h"

namespace render {

void install_drawings_streams_and_drags() {
    shell::Services& s = shell::services();
    s.disegna_oggetti = disegna_oggetti;
    s.crea_stream_immagini = crea_stream_immagini;
    s.crea_stream_pagine = crea_stream_pagine;
    s.crea_stream_pagine_Key = crea_stream_pagine_Key;
    s.crea_drag = crea_drag;
}

}  // namespace render
