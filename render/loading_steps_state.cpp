// Small operations on state facts: the score accumulator, the list delete of files and the
// movement timer.
#include "pagedb/databases.h"
#include "platform/gui/timer.h"
#include "platform/host/files.h"
#include "render/loading_steps.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace render {

using pagedb::Pattern;
using pagedb::Term;

// The fact holds the last name counted, a count and a running total. Repeating the stored name
// changes nothing yet still succeeds, so one name in a row counts once: from (a, 2, 5.0), adding b
// with 1.5 gives (b, 3, 6.5), and adding b again leaves that. Without a fact nothing is
// accumulated and the result is false.
bool accumulazione(const std::string& name, double value) {
    auto& state = pagedb::database_stato();
    const auto record = state.first(Pattern::any("accumulatore"));
    if (!record) return false;
    const auto& a = record->args();
    if (a[0].as_string() == name) return true;
    const Term next = Term::compound("accumulatore", {Term::string(name), Term::integer(a[1].as_integer() + 1),
                                                      Term::real(a[2].as_real() + value)});
    state.remove_all("accumulatore");
    state.add_front(next);
    return true;
}

void cancella_la_lista(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        if (platform::file_exists(file)) platform::delete_file(file);
}

bool killtimermove(Window w) {
    auto& timers = pagedb::database_timermove();
    Pattern mine{"timermove", {shell::window_term(w), {}}};
    const auto record = timers.first(mine);
    if (!record) return false;
    // The record is dropped before the timer is stopped, so a stop that fails returns false but
    // leaves no record.
    timers.remove_first(*record);
    return shell::trap([&] { platform::timer_Kill(static_cast<int>(record->args()[1].as_integer())); });
}

}  // namespace render
