// Starting and stopping the timers of timed page behaviour, one `timermov` record per window.
#include "render/page_timers.h"

#include <cstdint>
#include <set>

#include "pagedb/databases.h"
#include "platform/gui/timer.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using shell::window_term;

constexpr std::int64_t kBannerPeriodMs = 50;

using pagedb::page;

// Ids of the timers started here and not yet stopped here. The records say which timer a window
// runs; this set only tells a timer of ours from the timers of other modules on the same window.
std::set<int>& started() {
    static std::set<int> ids;
    return ids;
}

Pattern records_of(Window w) { return Pattern{"timermov", {window_term(w), std::nullopt}}; }

// Stops the recorded timer under a trap; true when it stopped.
bool stop(const Term& record) {
    const int id = static_cast<int>(record.args()[1].as_integer());
    if (!shell::trap([&] { platform::timer_Kill(id); })) return false;
    started().erase(id);
    return true;
}

void start(Window w, std::int64_t period) {
    distruggiTim(w);
    const int id = platform::timer_Set(w, period);
    started().insert(id);
    page().add_end(Term::compound("timermov", {window_term(w), Term::integer(id)}));
}

}  // namespace

bool startTim(Window w) {
    auto delay = page().first(Pattern::any("ritardo"));
    if (!delay) return false;
    start(w, delay->args()[0].as_integer());
    return true;
}

void iniziatim(Window w) { start(w, kBannerPeriodMs); }

bool killTim(Window w) {
    bool stopped = false;
    page().for_each(records_of(w), [&](const Term& record) {
        if (!stop(record)) return true;
        page().remove_first(record);
        stopped = true;
        return false;
    });
    return stopped;
}

void distruggiTim(Window w) {
    page().for_each(records_of(w), [&](const Term& record) {
        stop(record);
        page().remove_first(record);
    });
}

bool ferma_timer_dimenticato(Window w, const platform::Event& e) {
    if (e.kind != platform::e_timer || !started().contains(e.id)) return false;
    if (page().contains(Pattern{"timermov", {window_term(w), Term::integer(e.id)}})) return false;
    shell::trap([&] { platform::timer_Kill(e.id); });
    started().erase(e.id);
    return true;
}

}  // namespace render
