// The off-screen close.
#include "render/offscreen_close.h"

#include "pagedb/databases.h"
#include "platform/gui/picture.h"

namespace render {

void eventuale_chiusura_pict_open(Window recording) {
    if (pagedb::database_pagina().contains(pagedb::Pattern::any("animazione_sfondo"))) return;
    // Closing the recording yields a picture that nothing else here keeps, so it is destroyed at
    // once.
    platform::pict_Destroy(platform::pict_Close(recording));
}

}  // namespace render
