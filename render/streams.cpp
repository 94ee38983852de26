// The three stream starters and the numbering of their items.
#include "render/streams.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "render/image_windows.h"
#include "render/page_timers.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "render/picture_files.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_series.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;

constexpr int kStreamEffect = 12005;
constexpr int kStreamGrain = 2;

void add_numbered(const char* kind, int n, const std::string& item) {
    page().add_end(Term::compound(kind, {Term::integer(n), Term::string(item)}));
}

// The item numbered `n` (the first such record).
std::optional<std::string> numbered(const char* kind, int n) {
    auto fact = page().first(Pattern{kind, {Term::integer(n), std::nullopt}});
    return fact ? std::optional(fact->args()[1].as_string()) : std::nullopt;
}

void set_counter(const char* kind, int n) { shell::set_single(page(), Term::compound(kind, {Term::integer(n)})); }

// The stream becomes the window's pending kind; other windows' streams run on.
void set_pending(Window w, const char* kind) {
    auto& state = pagedb::database_stato();
    while (state.remove_first(Pattern{"analizza_differita1", {shell::window_term(w), std::nullopt}})) {
    }
    state.add_front(Term::compound("analizza_differita1", {shell::window_term(w), Term::string(kind)}));
}

// Whether a page stream is showing its page 1 right now: that page's build runs inside the start.
bool& showing_first_page() {
    static bool showing = false;
    return showing;
}

// What a starter does once its items are numbered: stop with success (author mode, and an
// off-screen build, which the build on the window follows), fail (the marking modes) or start the
// stream (reader mode on the window itself).
enum class Next { Done, Fail, Start };

template <class Number>
Next number_items(Window w, const std::vector<std::string>& items, int n, Number add) {
    for (const std::string& item : items) add(n++, item);
    if (pagedb::al()) return Next::Done;
    if (!pagedb::il()) return Next::Fail;
    return takes_child_windows(w) ? Next::Start : Next::Done;
}

void paint_natural_size(Window w, const std::string& path) {
    shell::trap([&] {
        platform::BitmapHandle bitmap;
        platform::FileInfo info;
        platform::L_FileInfo(path, info, 0);
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_LoadBitmap(path, bitmap, 24, 4);
        const platform::Rct all{0, 0, info.Width, info.Height};
        platform::L_EfxPaintBitmap(dc, bitmap, all, all, all, all, kStreamEffect, kStreamGrain, 0, 1, 1, 0,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
        platform::L_FreeBitmap(bitmap);
    });
}

// The page's sound, its title and the rebuild of page 1: the start shared by the page streams.
// Page 1 may be the stream's own page, or start a stream whose page 1 is this one: a stream that
// page 1 holds is only numbered then, so a start never re-enters itself.
bool show_first_page(Window w, const char* numbered_kind, const std::string& sound) {
    if (!numbered(numbered_kind, 1)) return false;
    shell::sndPlaySoundA(sound, 1);
    showing_first_page() = true;
    struct Done {
        ~Done() { showing_first_page() = false; }
    } done;
    return mostra_pagina_stream(w, numbered_kind, 1);
}

}  // namespace

void disegna_stream_img(int n, const std::string& file) { add_numbered("nomi_immagini_stream", n, file); }
void disegna_stream_pagine(int n, const std::string& page) { add_numbered("nomi_pagine_stream", n, page); }
void disegna_stream_pagine_key(int n, const std::string& page) { add_numbered("nomi_pagine_stream_key", n, page); }

bool mostra_immagine_stream(Window w, int n) {
    auto file = numbered("nomi_immagini_stream", n);
    if (!file) return false;
    auto path = trova_file(*file);
    if (!path) return false;
    paint_natural_size(w, *path);
    return true;
}

bool mostra_pagina_stream(Window w, const char* numbered_kind, int n) {
    auto name = numbered(numbered_kind, n);
    if (!name) return false;
    platform::win_SetText(w, *name);
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    return true;
}

bool crea_stream_immagini(Window w, const std::vector<std::string>& files, int n) {
    if (Next next = number_items(w, files, n, disegna_stream_img); next != Next::Start) return next == Next::Done;
    if (!mostra_immagine_stream(w, 1)) return false;
    set_counter("numero_per_stream_di_immagini_senza_suoni", 2);
    page().remove_all("stream_immagini");
    if (!startTim(w)) return false;
    set_pending(w, "stream_di_immagini_senza_suono");
    return true;
}

bool crea_stream_pagine(Window w, const std::string& type, const std::string& sound, const std::vector<std::string>& pages,
                        int n) {
    if (Next next = number_items(w, pages, n, disegna_stream_pagine); next != Next::Start) return next == Next::Done;
    if (showing_first_page()) return true;
    const int last = n + static_cast<int>(pages.size());
    if (type == "semplice") {
        page().remove_all("stream_pagine");
        if (!show_first_page(w, "nomi_pagine_stream", sound)) return false;
        set_counter("numero_per_stream_di_pagine", 2);
        if (!startTim(w)) return false;
        set_pending(w, "stream_di_pagine");
        return true;
    }
    if (type != "loop") return false;
    shell::set_single(page(), Term::compound("numero_per_loop", {Term::integer(last), Term::string(sound)}));
    page().remove_all("stream_pagine");
    if (!show_first_page(w, "nomi_pagine_stream", sound)) return false;
    set_counter("numero_per_stream_di_pagine", 2);
    set_pending(w, "stream_di_pagine_loop");
    return startTim(w);
}

bool crea_stream_pagine_Key(Window w, const std::string& sound, const std::vector<std::string>& pages, int n) {
    if (Next next = number_items(w, pages, n, disegna_stream_pagine_key); next != Next::Start) return next == Next::Done;
    if (showing_first_page()) return true;
    page().remove_all("stream_pagine_key");
    shell::segna_la_finestra_della_serie(w);
    if (!show_first_page(w, "nomi_pagine_stream_key", sound)) return false;
    set_counter("numero_per_stream_di_pagine_key", 1);
    return true;
}

}  // namespace render
