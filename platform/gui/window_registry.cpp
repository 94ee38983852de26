#include "platform/gui/window_registry.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <map>

#include "pagedb/run_error.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"

namespace platform {

namespace {

struct Registry {
    std::map<std::uint32_t, std::unique_ptr<WinRec>> windows;
    std::uint32_t next_id = 1;
    Window task;
    std::deque<Window> update_order;
    std::deque<std::pair<Window, Event>> posted;
    bool flush_scheduled = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void raise_gui_error(int code, const std::string& message) { throw pagedb::RunError(code, message); }

WinRec* win_find(Window w) {
    auto& m = registry().windows;
    auto it = m.find(w.id);
    return it == m.end() ? nullptr : it->second.get();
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

void win_PostEvent(Window w, const Event& e) {
    win_rec(w);
    registry().posted.emplace_back(w, e);
    schedule_flush();
}

void flush_events() {
    Registry& r = registry();
    while (!r.posted.empty() || !r.update_order.empty()) {
        if (!r.posted.empty()) {
            auto [w, e] = r.posted.front();
            r.posted.pop_front();
            if (win_Exists(w)) deliver_from_screen(w, e);
            continue;
        }
        const Window w = r.update_order.front();
        r.update_order.pop_front();
        WinRec* rec = win_find(w);
        if (!rec || !rec->update) continue;
        const Rct area = *rec->update;
        rec->update.reset();
        deliver_from_screen(w, ev_update(area));
    }
}

namespace {
ErrorReport& error_report() {
    static ErrorReport report;
    return report;
}
}  // namespace

void set_error_report(ErrorReport report) { error_report() = std::move(report); }

bool deliver_from_screen(Window w, const Event& e) {
    bool handled = true;
    try {
        handled = win_SendEvent(w, e);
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

void report_error(int code, const std::string& message) {
    if (error_report()) {
        error_report()(code, message);
        return;
    }
    dlg_Error(code, message);
}

}  // namespace platform
