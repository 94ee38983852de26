// Child windows of placed images: the clean-up before a window is made again.
#include "render/image_windows.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/menu.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/banners.h"
#include "render/picture_record.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// The window shows `file` over `place` of `page`: a scroll-image window covers the place with its
// whole window, a banner with its client area.
bool shows(Window child, Window page, const std::string& file, const platform::Rct& place) {
    return shell::trap([&] {
        if (platform::win_GetParent(child) != page || platform::win_GetText(child) != file) return false;
        if (platform::win_GetOuterRect(child) == place) return true;
        const platform::Rct client = platform::win_GetClientRect(child);
        const platform::Pnt origin = platform::win_MapPoints(child, page, {{0, 0}}).front();
        return platform::Rct{origin.x, origin.y, origin.x + client.width(), origin.y + client.height()} == place;
    });
}

// Destroys each window recorded in the first argument of a `kind` fact that shows the image, and
// removes its record.
void close_recorded(pagedb::Database& db, const char* kind, Window page, const std::string& file,
                    const platform::Rct& place) {
    for (const Term& fact : db.all(Pattern::any(kind))) {
        const Window child = shell::window_of(fact.args()[0]);
        if (!platform::win_Exists(child) || !shows(child, page, file, place)) continue;
        if (shell::trap([&] { platform::win_Destroy(child); })) db.remove_first(fact);
    }
}

void drop_picture_records(const std::string& file, int number) {
    auto& page = pagedb::database_pagina();
    for (const Term& fact : page.all(Pattern{"pittura", {Term::string(file), Term::integer(number), {}, {}, {}, {}, {}}})) {
        libera_pittura(fact);
        page.remove_first(fact);
    }
}

}  // namespace

BannerMaker& win_scorri_Create() {
    static BannerMaker maker = [](Window page, const platform::Rct& place, const std::string& file) {
        return win_scorri_Create(page, place, file);
    };
    return maker;
}

bool takes_child_windows(Window page) {
    return shell::trap([&] { return platform::win_GetType(page) != platform::w_Picture; });
}

void chiudi_finestre_precedenti(Window page, const std::string& file, const platform::Rct& place, int number) {
    close_recorded(pagedb::database_pagina(), "finestra_figlia_img", page, file, place);
    close_recorded(pagedb::database_stato(), "finestra_scorrimento", page, file, place);
    drop_picture_records(file, number);
}

void abilita_voce(Window page, int item) {
    if (pagedb::al()) shell::trap([&] { platform::menu_Enable(page, item, true); });
}

}  // namespace render
