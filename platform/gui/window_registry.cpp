#include "platform/gui/window_registry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "pagedb/run_error.h"
#include "platform/gui/clock.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/error_texts.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"

namespace platform {

namespace {

Q_LOGGING_CATEGORY(errorLog, "pelagrin.error", QtWarningMsg)

struct Registry {
    std::map<std::uint32_t, std::unique_ptr<WinRec>> windows;
    std::uint32_t next_id = 1;
    Window task;
    std::deque<Window> update_order;
    std::deque<std::pair<Window, Event>> posted;
    bool flush_scheduled = false;
    int pause_depth = 0;                            // blocking pauses in progress
    std::deque<std::pair<Window, Event>> deferred;  // what came from the screen during them
    int busy = 0;                                   // deliveries and modals in progress
    std::vector<QPointer<QObject>> disposed;        // objects waiting for their deletion
    bool disposal_scheduled = false;
    std::deque<std::function<void()>> when_idle;    // work for the end of every delivery
    // The window found last: a repaint asks for the same window for every object it draws.
    // A record stays where it is until its window is unregistered, which forgets it here.
    std::uint32_t last_id = 0;
    WinRec* last = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void raise_gui_error(int code, const std::string& message) { throw pagedb::RunError(code, message); }

WinRec* win_find(Window w) {
    Registry& r = registry();
    if (r.last && r.last_id == w.id) return r.last;
    auto it = r.windows.find(w.id);
    if (it == r.windows.end()) return nullptr;
    r.last_id = w.id;
    r.last = it->second.get();
    return r.last;
}

WinRec& win_rec(Window w) {
    if (WinRec* rec = win_find(w)) return *rec;
    raise_gui_error(kErrBadWindow, "window " + std::to_string(w.id) + " does not exist");
}

bool win_Exists(Window w) { return win_find(w) != nullptr; }

Window win_register(std::unique_ptr<WinRec> rec) {
    Registry& r = registry();
    rec->handle = Window{r.next_id++};
    const Window w = rec->handle;
    r.windows.emplace(w.id, std::move(rec));
    return w;
}

void win_unregister(Window w) {
    Registry& r = registry();
    if (WinRec* rec = win_find(w); rec && rec->modal_loop) rec->modal_loop->quit();
    if (r.last_id == w.id) r.last = nullptr;
    r.windows.erase(w.id);
    if (r.task == w) r.task = Window{};
}

std::vector<Window> win_children(Window w) {
    std::vector<Window> out;
    for (const auto& [id, rec] : registry().windows)
        if (rec->parent == w) out.push_back(rec->handle);
    return out;
}

Window task_window() { return registry().task; }
void set_task_window(Window w) { registry().task = w; }

void schedule_flush() {
    Registry& r = registry();
    if (r.flush_scheduled || !QCoreApplication::instance()) return;
    r.flush_scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        registry().flush_scheduled = false;
        flush_events();
    });
}

void queue_update(WinRec& rec, const Rct& r) {
    const Rct area = rect_Intersect(r, win_GetClientRect(rec.handle));
    if (area.empty()) return;
    if (!rec.update) registry().update_order.push_back(rec.handle);
    rec.update = rect_Union(rec.update.value_or(Rct{}), area);
    schedule_flush();
}

void post_from_screen(Window w, const Event& e) {
    registry().posted.emplace_back(w, e);
    schedule_flush();
}

void win_PostEvent(Window w, const Event& e) {
    win_rec(w);
    post_from_screen(w, e);
}

void run_when_idle(std::function<void()> work) {
    registry().when_idle.push_back(std::move(work));
    schedule_flush();
}

namespace {

// The first work waiting for the end of every delivery, run once the screen shows what the
// deliveries drew. Run-time errors that it does not trap go to the error report.
void run_first_when_idle() {
    Registry& r = registry();
    const std::function<void()> work = std::move(r.when_idle.front());
    r.when_idle.pop_front();
    present_changes();
    const HandlerScope running;
    try {
        work();
    } catch (const pagedb::RunError& err) {
        report_error(err.code(), err.what());
    }
}

}  // namespace

void flush_events() {
    Registry& r = registry();
    // A blocking pause runs no handler; what is queued waits for its end.
    if (r.pause_depth > 0) return;
    for (;;) {
        if (!r.posted.empty()) {
            auto [w, e] = r.posted.front();
            r.posted.pop_front();
            deliver_from_screen(w, e);
            continue;
        }
        if (!r.update_order.empty()) {
            const Window w = r.update_order.front();
            r.update_order.pop_front();
            WinRec* rec = win_find(w);
            if (!rec || !rec->update) continue;
            const Rct area = *rec->update;
            rec->update.reset();
            deliver_from_screen(w, ev_update(area));
            continue;
        }
        // Inside a delivery or a modal interaction (a nested loop) the work waits for its end.
        if (r.when_idle.empty() || r.busy > 0 || r.pause_depth > 0) return;
        run_first_when_idle();
    }
}

namespace {
ErrorReport& error_report() {
    static ErrorReport report;
    return report;
}
}  // namespace

void set_error_report(ErrorReport report) { error_report() = std::move(report); }

namespace {

bool is_key(EventKind kind) { return kind == e_keydown || kind == e_keyup || kind == e_char; }

bool alive(Window w) {
    const WinRec* rec = win_find(w);
    return rec && !rec->destroying;
}

// The window that an event from the screen for `w` reaches: `w` while it lives. Once it is
// destroyed (or while it is being destroyed), keys go to the window that has the focus now, as
// the window system routes a key when it is read; everything else is dropped.
std::optional<Window> screen_target(Window w, const Event& e) {
    if (alive(w)) return w;
    if (!is_key(e.kind)) return std::nullopt;
    const Window focus = win_GetFocus();
    if (focus == w || !alive(focus)) return std::nullopt;
    return focus;
}

// Keeps an event that came during a blocking pause for its end. Timer ticks of one timer fall
// together into one waiting tick, as the window system makes a single tick of a timer that fell
// due more than once while the program was busy.
void defer(Window w, const Event& e) {
    Registry& r = registry();
    const auto same_tick = [&](const std::pair<Window, Event>& d) {
        return d.first == w && d.second.kind == e_timer && d.second.id == e.id;
    };
    if (e.kind == e_timer && (std::any_of(r.deferred.begin(), r.deferred.end(), same_tick) ||
                              std::any_of(r.posted.begin(), r.posted.end(), same_tick)))
        return;
    r.deferred.emplace_back(w, e);
}

}  // namespace

ProgramPause::ProgramPause() { ++registry().pause_depth; }

ProgramPause::~ProgramPause() {
    Registry& r = registry();
    if (--r.pause_depth > 0) return;
    r.posted.insert(r.posted.end(), r.deferred.begin(), r.deferred.end());
    r.deferred.clear();
    if (!r.posted.empty() || !r.update_order.empty()) schedule_flush();
}

bool in_program_pause() { return registry().pause_depth > 0; }

namespace {

void dispose_if_idle() {
    Registry& r = registry();
    r.disposal_scheduled = false;
    if (r.busy > 0) return;  // the end of the delivery or modal in progress asks again
    std::vector<QPointer<QObject>> objects;
    objects.swap(r.disposed);
    for (const QPointer<QObject>& o : objects) delete o.data();
}

void schedule_disposal() {
    Registry& r = registry();
    if (r.disposal_scheduled || r.disposed.empty() || !QCoreApplication::instance()) return;
    r.disposal_scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), dispose_if_idle);
}

}  // namespace

void dispose_later(QObject* object) {
    if (!object) return;
    registry().disposed.emplace_back(object);
    if (registry().busy == 0) schedule_disposal();
}

HandlerScope::HandlerScope() { ++registry().busy; }

HandlerScope::~HandlerScope() {
    if (--registry().busy > 0) return;
    schedule_disposal();
    if (!registry().when_idle.empty()) schedule_flush();
}

bool deliver_from_screen(Window w, const Event& e) {
    if (in_program_pause()) {
        defer(w, e);
        return true;
    }
    const std::optional<Window> target = screen_target(w, e);
    if (!target) return false;
    const HandlerScope running;
    bool handled = true;
    try {
        handled = win_SendEvent(*target, e);
    } catch (const pagedb::RunError& err) {
        report_error(err.code(), err.what());
    }
    present_changes();
    return handled;
}

void present_changes() {
    for (const auto& [id, rec] : registry().windows) {
        const QRect changed = rec->surface.take_changed();
        if (rec->canvas && !changed.isEmpty()) rec->canvas->update(changed);
    }
}

// The code and the technical message are for the log; the user reads what went wrong in Italian.
void report_error(int code, const std::string& message) {
    qCWarning(errorLog, "error %d: %s", code, message.c_str());
    if (error_report()) {
        error_report()(code, message);
        return;
    }
    dlg_Error(code, testo_errore(code));
}

}  // namespace platform
