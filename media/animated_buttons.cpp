// Drawing and registering animated buttons.
#include "media/animated_buttons.h"

#include "media/animation_file.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

pagedb::Database& frames() { return pagedb::database_animazione(); }

// The picture of frame `n` of the store; nothing when there is no such frame or its bytes are no
// picture.
std::optional<platform::Picture> frame(std::int64_t n) {
    auto f = frames().first(Pattern{"animazione_i", {Term::integer(n), std::nullopt, std::nullopt, std::nullopt}});
    if (!f) return std::nullopt;
    return shell::trap([&] { return frame_from_bin(f->args()[3].as_binary()); });
}

// Draws the picture at (x, y) and gives the rectangle it covers.
platform::Rct draw_at(Window w, platform::Picture p, int x, int y) {
    const platform::PictSize size = platform::pict_GetSize(p);
    platform::pict_Draw(w, p, platform::Pnt{x, y});
    platform::pict_Destroy(p);
    return {x, y, x + size.width, y + size.height};
}

bool draw_author(Window w, const pagedb::PulsantiAnimati& b) {
    auto first = frame(1);
    if (!first) return false;
    const platform::Rct r = draw_at(w, *first, b.x, b.y);
    render::registra({w, "pulsanti animati", b.animation, b.link, b.setting, r, {}});
    return true;
}

// The 24 strings of a picture button: linked-window rectangle, then the look, action, cursor,
// sound and pop-up text of the press, the release, the pointer coming in and going out.
std::vector<std::string> button_strings(const std::string& link) {
    return {"0",      "0",       "0",       "0",                //
            "niente", link,      "mano",    "",  "",            //
            "niente", "nessuna", "mano",    "",  "",            //
            "inset",  "nessuna", "mano",    "",  "",            //
            "niente", "nessuna", "freccia", "",  ""};
}

// Removes the reader entries an earlier tick gave the button of `file` at (x, y) on `w`.
void forget_entries(Window w, const std::string& file, const std::string& title, int x, int y) {
    pagedb::Database& state = pagedb::database_stato();
    state.for_each(Pattern::any("struttura_unica"), [&](const Term& f) {
        const auto& a = f.args();
        if (shell::window_of(a[0]) != w || a[1].as_string() != "pulsanti" || a[2].as_string() != file ||
            a[4].as_string() != title)
            return;
        const platform::Rct r = render::rct_of(a[5]);
        if (r.left == x && r.top == y) state.remove_first(f);
    });
}

void draw_reader(Window w, const pagedb::PulsantiAnimati& b) {
    auto counter = pagedb::database_pagina().first(Pattern::any("dammi_il_numero_per_pulsanti_animati"));
    const auto count = static_cast<std::int64_t>(frames().count("animazione_i"));
    if (!counter || count == 0 || counter->args()[0].as_integer() < 1) return;
    auto picture = frame((counter->args()[0].as_integer() - 1) % count + 1);
    if (!picture) return;
    const platform::Rct r = draw_at(w, *picture, b.x, b.y);
    const std::string title = platform::win_GetText(w);
    forget_entries(w, b.animation, title, b.x, b.y);
    render::registra({w, "pulsanti", b.animation, "", title, r, button_strings(b.link)});
}

}  // namespace

bool disegna_pulsanti_animati(Window w, const std::vector<pagedb::PulsantiAnimati>& buttons, int) {
    for (const pagedb::PulsantiAnimati& b : buttons) {
        if (!shell::trap([&] { read_animation(b.animation); })) return false;
        bool drawn = true;
        if (pagedb::al()) drawn = draw_author(w, b);
        else if (pagedb::il()) draw_reader(w, b);
        frames().remove_all("animazione_i");
        if (!drawn) return false;
    }
    return true;
}

}  // namespace media
