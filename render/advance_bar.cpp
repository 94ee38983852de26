// Painting the advance bar, registering it for the author and opening its toolbar window for the
// reader.
#include "render/advance_bar.h"

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "render/absolute_images.h"
#include "render/image_windows.h"
#include "render/own_dc.h"
#include "render/picture_buttons.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace render {

namespace {

using pagedb::Pattern;

// The toolbar window's rectangle from its text of four whole numbers.
std::optional<platform::Rct> window_rect_of(const pagedb::Avanzamento& bar) {
    const auto rect = pagedb::dammi_rect_giusto(bar.numbers);
    return rect ? std::optional(to_rct(*rect)) : std::nullopt;
}

// The registry strings of the bar: its rectangle as decimal text, the pressed and raised looks.
std::vector<std::string> bar_strings(const pagedb::Avanzamento& bar) {
    return {std::to_string(bar.rect.left),  std::to_string(bar.rect.top), std::to_string(bar.rect.right),
            std::to_string(bar.rect.bottom), bar.registry1,               bar.registry2};
}

// The picture `name` resolved and loaded; an unreadable picture is an empty bitmap that paints
// nothing. Nothing when the file is not found.
struct BarPicture {
    platform::BitmapHandle bitmap;
    platform::Rct size;
};
std::optional<BarPicture> bar_picture(const std::string& name) {
    const auto found = trova_file(name);
    if (!found) return std::nullopt;
    BarPicture out;
    if (auto loaded = carica_bitmap(*found)) {
        out.bitmap = std::move(loaded->bitmap);
        out.size = {0, 0, loaded->width, loaded->height};
    }
    return out;
}

bool author_bar(Window w, const pagedb::Avanzamento& bar) {
    auto picture = bar_picture(bar.picture);
    if (!picture) return false;
    const bool painted = with_dc(w, [&](platform::Hdc dc) {
        return disegna_pic_l(w, dc, picture->bitmap, "semplice", to_rct(bar.rect), picture->size, 1, "", "");
    });
    const auto window_rect = window_rect_of(bar);
    if (!painted || !window_rect) return false;
    registra({w, "toolbar", bar.picture, "", "", to_rct(bar.rect), bar_strings(bar)});
    registra({w, "finestra-toolbar", bar.picture, bar.registry3, bar.numbers, *window_rect, bar_strings(bar)});
    platform::draw_Rect(w, *window_rect);
    return true;
}

// True when this window's toolbar window is open: a rebuild of the page keeps it.
bool bar_window_open(Window w) {
    const auto record = pagedb::database_pagina().first(Pattern::any("finestra_toolbar"));
    if (!record) return false;
    const Window bar = shell::window_of(record->args()[0]);
    return platform::win_Exists(bar) && platform::win_GetParent(bar) == w;
}

bool reader_bar(Window w, const pagedb::Avanzamento& bar) {
    const auto window_rect = window_rect_of(bar);
    if (!window_rect) return false;
    auto pressed = bar_picture(bar.registry1);
    if (!pressed || !dipingi_scalato(w, pressed->bitmap, pressed->size, to_rct(bar.rect))) return false;
    if (!shell::holds(pagedb::database_stato(), "purchè_first", "si")) return false;
    // An off-screen build of the page comes before the build on the window, which opens it.
    if (bar_window_open(w) || !takes_child_windows(w)) return true;
    return shell::win_finestra_principale_Create(w, *window_rect, bar.registry3, platform::w_Child,
                                                 "toolbar-contorno");
}

}  // namespace

bool disegna_avanzamento(Window w, const pagedb::Avanzamento& bar) {
    if (pagedb::al()) return author_bar(w, bar);
    if (!shell::holds(pagedb::database_stato(), "se_non_ultimo", "primo")) return false;
    return reader_bar(w, bar);
}

}  // namespace render
