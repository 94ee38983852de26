// Bitmap buttons of a page.
#include "text_controls/bitmap_buttons.h"

#include "platform/gui/picture.h"
#include "render/picture_files.h"
#include "shell/services.h"

namespace text_controls {

// Builds each button's file name, then finds, loads and stretches that picture into the button's
// rectangle, keeping no picture between calls; other code reaches the list drawing through the
// services table.
std::string bottone_file(const pagedb::Bottone& b) { return b.s1 + std::to_string(b.number) + ".bmp"; }

bool esegui_disegno_pulsanti_bottone(Window w, const pagedb::Bottone& b) {
    auto found = render::trova_file(bottone_file(b));
    // A missing file and a failed load both leave this empty, so one test covers both.
    auto picture = found ? render::load_picture(*found) : std::nullopt;
    if (!picture) return false;
    const platform::PictSize size = platform::pict_GetSize(*picture);
    platform::pict_Draw(w, *picture, render::to_rct(b.rect), {0, 0, size.width, size.height}, platform::dm_CopyPen);
    platform::pict_Destroy(*picture);
    return true;
}

bool disegna_i_pulsanti_bottone(Window w, const std::vector<pagedb::Bottone>& buttons) {
    // An empty list returns true; after a failure, buttons already drawn stay drawn.
    for (const pagedb::Bottone& b : buttons)
        if (!esegui_disegno_pulsanti_bottone(w, b)) return false;
    return true;
}

void install_bitmap_buttons() { shell::services().disegna_i_pulsanti_bottone = disegna_i_pulsanti_bottone; }

}  // namespace text_controls
