// Trail squares, the sequence mode's page timer, the timer bar and the timed-behaviour stop.
#include "render/trails_and_timer_marks.h"

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "platform/gui/draw.h"
#include "render/page_timers.h"
#include "shell/facts.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr platform::Colour kTrailRed = 255;
constexpr int kTrailHalf = 5;

// Pen and brush take the same colour, so a rectangle's outline and inside match. Both stay set on
// the window, so each drawing method calls this before its own rectangles.
void set_marks_pen(Window w, int style, platform::Colour colour) {
    platform::win_SetPen(w, platform::Pen{1, style, colour});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, colour});
}

}  // namespace

void metti_timer() {
    auto delay = pagedb::database_stato().first(Pattern::any("ritardo_per_up"));
    // Returning here leaves a page timer that is already in the page database as it was.
    if (!delay) return;
    const pagedb::TimerPagina timer{static_cast<int>(delay->args()[0].as_integer()), {-100, -100, -80, -80}, {-5, -5}, 64, 3};
    shell::set_single(pagedb::database_pagina(), pagedb::to_term(timer));
}

void cancella_scia() { pagedb::database_stato().remove_all("scia"); }

void disegna_la_scia(Window w) {
    auto& state = pagedb::database_stato();
    // The points stay recorded while the mode is off; they are just not drawn.
    if (!shell::holds(state, "crea_pagine_con_up", "vero")) return;
    state.for_each(Pattern::any("scia"), [&](const Term& point) {
        const int x = static_cast<int>(point.args()[0].as_integer()), y = static_cast<int>(point.args()[1].as_integer());
        set_marks_pen(w, platform::ps_Dot, kTrailRed);
        // A point at (100, 50) gives the rectangle (95, 45, 105, 55).
        platform::draw_Rect(w, {x - kTrailHalf, y - kTrailHalf, x + kTrailHalf, y + kTrailHalf});
    });
}

void cancella_timer(Window w) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("solo_prima", "falso"));
    auto& page = pagedb::database_pagina();
    page.remove_all("ritardo");
    page.remove_all("timer_pagina");
    pagedb::database_stato().remove_all("analizza_differita");
    killTim(w);  // a window without a running timer: the removals stand
}

void disegna_tim(Window w, int left, int right, int bottom, int step, int n, platform::Colour colour) {
    set_marks_pen(w, platform::ps_Solid, colour);
    // The bottom edge stays fixed and the top climbs: `bottom` 200, `step` 4 and `n` 10 put it at
    // 160. Nothing here limits `n`, so the caller must keep n × `step` within the bar's height.
    platform::draw_Rect(w, {left, bottom - n * step, right, bottom});
}

std::vector<std::size_t> appartiene(long long element, const std::vector<long long>& list, const std::string& flag) {
    std::vector<std::size_t> positions;
    if (flag != "si") return positions;
    // Positions count from zero and duplicates all count: 7 in {7, 3, 7} gives 0 and 2.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == element) positions.push_back(i);
    return positions;
}

}  // namespace render
