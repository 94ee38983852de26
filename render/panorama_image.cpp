// The "panorama" display mode.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/absolute_images.h"
#include "render/image_windows.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace render {

namespace {

constexpr int kPanoramaMapItem = 10668;
constexpr int kBottomStrip = 20;

// Shows the middle of the picture at its own scale, leaving a strip of 20 pixels free at the
// bottom of the window, and records which part is shown.
void show_reader_panorama(Window w, platform::Picture picture, const platform::Rct& picture_rect) {
    shell::services().distruggi_scroll();
    const platform::Rct client = platform::win_GetClientRect(w);
    const int view_bottom = client.bottom - kBottomStrip;
    const platform::Rct dst{client.left, client.top, client.right, view_bottom};
    const int cx = picture_rect.width() / 2, cy = picture_rect.height() / 2;
    // Source and destination have the same size when the client area starts at 0, 0. A client of
    // 800 by 620 gives a view of 800 by 600; a picture of 2000 by 1000 has its centre at 1000,
    // 500, so the source is 600, 200, 1400, 800.
    const platform::Rct src{cx - client.right / 2, cy - view_bottom / 2, cx + client.right / 2, cy + view_bottom / 2};
    platform::pict_Draw(w, picture, dst, src, platform::dm_CopyPen);
    auto& page = pagedb::database_pagina();
    // Dropping the earlier facts first keeps a single panorama on record.
    page.remove_all("immagine_panorama");
    page.add_front(pagedb::Term::compound("immagine_panorama",
                                          {shell::window_term(w), rct_term(src), shell::picture_term(picture)}));
}

}  // namespace

bool disegna_pic(Window w, platform::Picture picture, const std::string& mode, const platform::Rct& place,
                 const platform::Rct& picture_rect, int number, const std::string& file, const std::string&) {
    if (mode != "panorama") return false;
    if (pagedb::al()) {
        abilita_voce(w, kPanoramaMapItem);
        // The record goes in before the window is created, because the window finds its picture
        // through the record named by the file.
        metti_pittura({file, number, picture, place, picture_rect, picture_rect.width(), picture_rect.height()});
        return win_scroll_img_Create(w, place, file, "panorama");
    }
    if (!pagedb::il()) return false;
    show_reader_panorama(w, picture, picture_rect);
    return true;
}

}  // namespace render
