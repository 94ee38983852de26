// Drawing and registering animated buttons.
#include "media/animated_buttons.h"

#include "media/animation_frames.h"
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

// The picture of frame `n` (from 1) of the frames; nothing when there is no such frame or its
// bytes are no picture.
std::optional<platform::Picture> frame(const std::vector<QImage>& frames, std::int64_t n) {
    if (n < 1 || n > static_cast<std::int64_t>(frames.size())) return std::nullopt;
    const QImage& image = frames[static_cast<std::size_t>(n - 1)];
    if (image.isNull()) return std::nullopt;
    return platform::pict_FromImage(image);
}

// Draws the picture at (x, y) and gives the rectangle it covers.
platform::Rct draw_at(Window w, platform::Picture p, int x, int y) {
    const platform::PictSize size = platform::pict_GetSize(p);
    platform::pict_Draw(w, p, platform::Pnt{x, y});
    platform::pict_Destroy(p);
    return {x, y, x + size.width, y + size.height};
}

bool draw_author(Window w, const pagedb::PulsantiAnimati& b, const std::vector<QImage>& frames) {
    auto first = frame(frames, 1);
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

void draw_reader(Window w, const pagedb::PulsantiAnimati& b, const std::vector<QImage>& frames) {
    auto counter = pagedb::database_pagina().first(Pattern::any("dammi_il_numero_per_pulsanti_animati"));
    const auto count = static_cast<std::int64_t>(frames.size());
    if (!counter || count == 0 || counter->args()[0].as_integer() < 1) return;
    auto picture = frame(frames, (counter->args()[0].as_integer() - 1) % count + 1);
    if (!picture) return;
    const platform::Rct r = draw_at(w, *picture, b.x, b.y);
    const std::string title = platform::win_GetText(w);
    const render::Entry entry{w, "pulsanti", b.animation, "", title, r, button_strings(b.link)};
    // Most ticks find the entry the last one left first in the registry: each pass leaves one
    // entry per button, so replacing it would give the same registry.
    if (render::registered_first(entry)) return;
    forget_entries(w, b.animation, title, b.x, b.y);
    render::registra(entry);
}

}  // namespace

bool disegna_pulsanti_animati(Window w, const std::vector<pagedb::PulsantiAnimati>& buttons, int) {
    for (const pagedb::PulsantiAnimati& b : buttons) {
        // The frames stay decoded between ticks; each tick draws one of them.
        const auto frames = shell::trap([&] { return &frames_of(b.animation); });
        if (!frames) return false;
        bool drawn = true;
        if (pagedb::al()) drawn = draw_author(w, b, **frames);
        else if (pagedb::il()) draw_reader(w, b, **frames);
        if (!drawn) return false;
    }
    return true;
}

}  // namespace media
