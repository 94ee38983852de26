// The engine's tick, its pending kind and its kind table, and the page-turn timer.
#include "media/presentation_engine.h"

#include <map>
#include <set>
#include <vector>

#include "media/animation_frames.h"
#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "render/loading_steps.h"
#include "render/page_timers.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_loading.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using shell::window_term;

constexpr int kBarSteps = 10;

std::map<std::string, KindStep>& kinds() {
    static std::map<std::string, KindStep> table;
    return table;
}

using pagedb::page;
using pagedb::state;

// Whether the timer `id` is the one `record_kind` records for `w` in `db`.
bool owns(const pagedb::Database& db, const char* record_kind, Window w, int id) {
    return db.contains(Pattern{record_kind, {window_term(w), Term::integer(id)}});
}

// The engine's timers of a window, each recorded by its starter.
enum class Owner { none, page_timer, polling, movement, animation, pan };

Owner owner_of(Window w, int id) {
    if (owns(page(), "timermov", w, id)) return Owner::page_timer;
    if (owns(pagedb::database_timermci(), "timermci", w, id)) return Owner::polling;
    if (owns(pagedb::database_timermove(), "timermove", w, id)) return Owner::movement;
    if (owns(page(), "timervr1", w, id)) return Owner::animation;
    if (owns(page(), "timervr", w, id)) return Owner::pan;
    return Owner::none;
}

// The window's pending kinds, in fact order.
std::vector<std::string> pending_of(Window w) {
    std::vector<std::string> out;
    state().for_each(Pattern{"analizza_differita1", {window_term(w), std::nullopt}},
                     [&](const Term& f) { out.push_back(f.args()[1].as_string()); });
    return out;
}

// Runs the pending kinds of `w` among `own`; true when one of them was pending.
bool run_pending(Window w, const std::vector<std::string>& own) {
    bool any = false;
    for (const std::string& kind : pending_of(w)) {
        if (std::find(own.begin(), own.end(), kind) == own.end()) continue;
        any = true;
        continua_differita(w, kind);
    }
    return any;
}

// The page timer: the page turn, or the stream that runs on it. A page-turn bar whose kind
// another window's behaviour took over keeps counting, as its timer keeps firing.
void page_timer_tick(Window w) {
    static const std::vector<std::string> kPageTimerKinds = {
        "volta pagina", "stream_di_pagine", "stream_di_pagine_loop", "stream_di_immagini_senza_suono"};
    if (!run_pending(w, kPageTimerKinds)) continua_differita(w, "volta pagina");
}

std::optional<std::int64_t> state_counter(const char* kind) {
    auto f = state().first(Pattern::any(kind));
    if (!f) return std::nullopt;
    return f->args()[0].as_integer();
}

void draw_bar(Window w, const pagedb::TimerPagina& t, std::int64_t n) {
    const int step = (t.rect.bottom - t.rect.top) / kBarSteps;
    const auto colour = static_cast<platform::Colour>(t.color);
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, colour});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, colour});
    platform::draw_Rect(w, {t.rect.left, t.rect.bottom - static_cast<int>(n) * step, t.rect.right, t.rect.bottom});
}

std::int64_t& page_turn_pause() {
    static std::int64_t ms = 0;
    return ms;
}

// The time is up: timer stopped, vote counted where a score is kept (a page without one still
// turns), exercise buttons unlocked, and the click at the timer's point.
bool page_turn(Window w, const pagedb::TimerPagina& t) {
    if (!render::killTim(w)) return false;
    render::accumulazione(platform::win_GetText(w), static_cast<double>(t.vote));
    shell::set_single(state(), shell::str_fact("disattiva_pulsante_esercizio", "no"));
    const platform::Pnt at{t.button.x, t.button.y};
    platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, at, 0));
    if (page_turn_pause() > 0) platform::vpi_Sleep(page_turn_pause());
    if (platform::win_Exists(w)) platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, at, 0));
    return true;
}

}  // namespace

void set_page_turn_pause(std::int64_t ms) { page_turn_pause() = ms; }

void register_kind(const std::string& kind, KindStep step) { kinds()[kind] = std::move(step); }

bool continua_differita(Window w, const std::string& kind) {
    auto it = kinds().find(kind);
    if (it == kinds().end()) return false;
    const KindStep step = it->second;  // a step may register kinds
    return step(w);
}

void make_pending(Window w, const std::string& kind) {
    shell::set_single(state(), Term::compound("analizza_differita1", {window_term(w), Term::string(kind)}));
}

void clear_pending() { state().remove_all("analizza_differita1"); }

bool is_pending(Window w, const std::string& kind) {
    return state().contains(Pattern{"analizza_differita1", {window_term(w), Term::string(kind)}});
}

bool tick(Window w, const platform::Event& e) {
    if (e.kind != platform::e_timer || !pagedb::il()) return false;
    const Owner owner = owner_of(w, e.id);
    if (owner == Owner::none) return false;
    // A step that pauses (a picture's transition, a page rebuilt) lets the clock run on; the ticks
    // that fall due meanwhile are dropped, as a busy window misses them, instead of starting the
    // next step inside this one.
    static std::set<std::uint32_t> busy;
    if (!busy.insert(w.id).second) return true;
    struct Done {
        std::uint32_t id;
        ~Done() { busy.erase(id); }
    } done{w.id};
    switch (owner) {
        case Owner::page_timer: page_timer_tick(w); break;
        case Owner::polling: run_pending(w, {"stream_di_suoni"}); break;
        case Owner::movement: run_pending(w, {"stream_di_testi_su_video"}); break;
        case Owner::animation: continua_differita(w, "pulsanti_animati"); break;
        case Owner::pan: run_pending(w, {"realt\xe0 virtuale"}); break;
        case Owner::none: break;
    }
    return true;
}

namespace {

// The animated buttons of the page the window shows. The page database holds the page built
// last, which may be another window's (a voice stream's zone, a table's page): the window's own
// page file is then read aside, as the page is read (a line that does not read is passed over),
// leaving the page database as it is.
std::optional<Term> own_animated_buttons(Window w) {
    const std::string title = platform::win_GetText(w);
    const auto loaded = shell::loaded_page();
    if (!loaded || loaded->empty() || shell::holds_page_of(title)) return page().first(Pattern::any("p_animati"));
    pagedb::Database own(std::make_unique<pagedb::Type>(page().kinds()));
    // A page over the size of fact files was named when it was shown; a tick reads nothing of it.
    if (!shell::trap([&] { pagedb::load_readable_text(own, platform::read_bytes(title, pagedb::kMaxFactFileBytes)); }))
        return std::nullopt;
    return own.first(Pattern::any("p_animati"));
}

}  // namespace

bool pulsanti_animati(Window w) {
    auto fact = own_animated_buttons(w);
    if (!fact) return false;
    auto buttons = pagedb::from_list_fact<pagedb::PulsantiAnimati>(*fact);
    if (!buttons) return false;
    auto n = page().first(Pattern::any("dammi_il_numero_per_pulsanti_animati"));
    const std::int64_t next = n ? n->args()[0].as_integer() + 1 : 1;
    shell::set_single(page(), Term::compound("dammi_il_numero_per_pulsanti_animati", {Term::integer(next)}));
    const TrustKeptFrames checked_at_build;  // a changed frame file shows from the next build on
    return shell::services().disegna_pulsanti_animati(w, *buttons, 1);
}

bool volta_pagina(Window w) {
    auto fact = page().first(Pattern::any("timer_pagina"));
    auto n = state_counter("numero_per_timer_da_aggiornare");
    if (!fact || !n) return false;
    auto timer = pagedb::from_term<pagedb::TimerPagina>(*fact);
    if (!timer) return false;
    draw_bar(w, *timer, *n);
    if (*n >= kBarSteps) return *n == kBarSteps && page_turn(w, *timer);
    shell::set_single(state(), Term::compound("numero_per_timer_da_aggiornare", {Term::integer(*n + 1)}));
    return true;
}

std::optional<platform::Colour> dammi_il_colore(const std::string& name) {
    static const std::map<std::string, platform::Colour> kColours = {
        {"rosso", 255},          {"bianco", 16777215}, {"nero", 0},        {"grigio", 8421504},
        {"giallo", 65535},       {"ciano", 16776960},  {"verde", 65280},   {"blu", 16711680}};
    auto it = kColours.find(name);
    if (it == kColours.end()) return std::nullopt;
    return it->second;
}

}  // namespace media
