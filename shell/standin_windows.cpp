// Stand-ins that open or close windows: the start picture, the pop-up page windows, the newest
// top page window and the once-only guard of the page-advance bar's frame.
#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/standins.h"

namespace shell::standin {

using pagedb::Pattern;
using pagedb::Term;

namespace {

const char* const kStartPicture = "start.bmp";

void draw_start_picture(Window w) {
    const platform::Picture picture = platform::pict_Load(platform::to_cp1252(platform::to_host_path(kStartPicture)));
    platform::pict_Draw(w, picture, platform::Pnt{0, 0});
    platform::pict_Destroy(picture);
}

}  // namespace

// The start picture for 300 ms in a window of 218 x 154 centred on the screen. The layer has no
// desktop children, so the window is a top-level one at the screen's centre.
bool disegna_start() {
    if (!platform::file_exists(kStartPicture)) return true;
    const platform::Rct screen = platform::vpi_GetScreenRect();
    const int cx = screen.width() / 2, cy = screen.height() / 2;
    platform::Handler figlia_eh([](Window w, const platform::Event& e) {
        if (e.kind != platform::e_update) return false;
        draw_start_picture(w);
        return true;
    });
    const Window splash = platform::win_Create(platform::w_TopLevel, {cx - 109, cy - 77, cx + 109, cy + 77}, "", 0,
                                               {}, {}, figlia_eh);
    draw_start_picture(splash);
    platform::vpi_Sleep(300);
    return trap([&] { platform::win_Destroy(splash); });
}

void se_ce_popup() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("finestra_per_tabella"), [&](const Term& fact) {
        if (trap([&] { platform::win_Destroy(window_of(fact.args()[0])); }))
            while (page.remove_first(fact)) {
            }
    });
}

void cancella_top() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("finestre_top"), [&](const Term& fact) {
        if (!trap([&] { platform::win_Destroy(window_of(fact.args()[0])); })) return true;
        page.remove_first(fact);
        return false;
    });
}

void ricava_nome_generico(const std::string& name) {
    auto& state = pagedb::database_stato();
    if (holds(state, "purchè_first", "si") && name.find('1') != std::string::npos)
        set_single(state, str_fact("purchè_first", "no"));
}

}  // namespace shell::standin
