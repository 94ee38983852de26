// Timed page streams ("semplice" and "loop"), image streams and click-driven page series in
// the page window, in reader mode. The starters number the series and show its first element;
// this is what follows on each page-timer tick and each click.
#include "media/page_streams.h"

#include "media/picture_paint.h"
#include "media/presentation_engine.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/media/mci.h"
#include "reader/key_sequence.h"
#include "reader/page_links.h"
#include "render/page_timers.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/page_window.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kStreamEffect = 12005, kStreamGrain = 2, kStreamDelay = 0;
constexpr int kSeriesClauses = 35;

using pagedb::page;

std::optional<std::int64_t> counter(const char* kind) {
    auto f = page().first(Pattern::any(kind));
    if (!f) return std::nullopt;
    return f->args()[0].as_integer();
}

void set_counter(const char* kind, std::int64_t n) { shell::set_single(page(), Term::compound(kind, {Term::integer(n)})); }

// The element at position `n` of a numbered series (`kind`(position, name)).
std::optional<std::string> numbered(const char* kind, std::int64_t n) {
    auto f = page().first(Pattern{kind, {Term::integer(n), std::nullopt}});
    if (!f) return std::nullopt;
    return f->args()[1].as_string();
}

// Shows a page in the window as a new visit of it, the stream going on: the update rebuilds the
// window from its new title before the step goes on.
void show_page(Window w, const std::string& file) { reader::volta_pagina(w, file); }

bool stream_di_pagine(Window w) {
    auto n = counter("numero_per_stream_di_pagine");
    if (!n) return false;
    auto next = numbered("nomi_pagine_stream", *n);
    if (!next) return render::killTim(w);
    show_page(w, *next);
    set_counter("numero_per_stream_di_pagine", *n + 1);
    return true;
}

bool stream_di_pagine_loop(Window w) {
    auto n = counter("numero_per_stream_di_pagine");
    auto loop = page().first(Pattern::any("numero_per_loop"));
    if (!n || !loop) return false;
    const std::int64_t count = loop->args()[0].as_integer();
    esegui_suono_11(*n, loop->args()[1].as_string());
    auto next = numbered("nomi_pagine_stream", *n);
    if (!next) return false;
    show_page(w, *next);
    return controlla_loop_pagine(*n, count);
}

bool stream_di_immagini(Window w) {
    auto n = counter("numero_per_stream_di_immagini_senza_suoni");
    if (!n) return false;
    auto name = numbered("nomi_immagini_stream", *n);
    if (!name) return render::killTim(w);
    const std::string found = risolto(*name);
    if (!found.empty()) paint_picture(w, found, 0, 0, kStreamEffect, kStreamGrain, kStreamDelay);
    set_counter("numero_per_stream_di_immagini_senza_suoni", *n + 1);
    return true;
}

bool series_press(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || !pagedb::il()) return false;
    if (e.button == 1) return reader::passo_della_serie(w, -1);
    if (e.button != 0) return false;
    // The automatic navigation bar takes a left press only on one of its buttons; any other
    // press goes on.
    auto bar = page().first(Pattern::any("automatic_tollbar"));
    if (bar && page_series_services().disegna_BOT && page_series_services().disegna_BOT(w, e.point, *bar)) return true;
    return reader::passo_della_serie(w, +1);
}

}  // namespace

PageSeriesServices& page_series_services() {
    static PageSeriesServices s;
    return s;
}

bool esegui_suono_11(std::int64_t position, const std::string& sound) {
    if (position == 1) platform::sndPlaySoundA(sound, platform::SND_ASYNC);
    return true;
}

bool controlla_loop_pagine(std::int64_t position, std::int64_t count) {
    if (count == position + 1) set_counter("numero_per_stream_di_pagine", 1);
    else if (count > position) set_counter("numero_per_stream_di_pagine", position + 1);
    else return false;
    return true;
}

void install_page_streams() {
    register_kind("stream_di_pagine", stream_di_pagine);
    register_kind("stream_di_pagine_loop", stream_di_pagine_loop);
    register_kind("stream_di_immagini_senza_suono", stream_di_immagini);
    shell::page_clauses(kSeriesClauses).push_back(series_press);
}

}  // namespace media
