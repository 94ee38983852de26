#pragma once
// The time of a program's first complete paint, for the tools that measure its start-up: when
// the environment names a file in PELAGRIN_FIRST_PAINT_FILE, the moment at which the first window
// titled "Pelagrin" has been painted whole, with every child in it, for the first time is written
// there, in nanoseconds of the system's monotonic clock (std::chrono::steady_clock), and the
// program goes on as before. Header-only on Qt alone, so that a bare Qt program measured beside
// the programs reports the same event in the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace first_paint_detail {

// Qt paints a window and its children in one pass (each widget that shows gets its paint event,
// the window itself only where no child covers it) and hands the picture to the display at the
// pass's end: a call queued from the pass's first paint event runs once the pass is over.
class Watcher : public QObject {
public:
    explicit Watcher(std::string file) : file_(std::move(file)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || queued_) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->window()->windowTitle().contains(QStringLiteral("Pelagrin"))) return false;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::ofstream(file_) << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
            QCoreApplication::instance()->removeEventFilter(this);
        });
        return false;
    }

private:
    std::string file_;
    bool queued_ = false;
};

}  // namespace first_paint_detail

// Watches for the first complete paint when PELAGRIN_FIRST_PAINT_FILE is set; call once the
// application object exists.
inline void first_paint_report_Install() {
    const char* file = std::getenv("PELAGRIN_FIRST_PAINT_FILE");
    if (!file || !*file || !QCoreApplication::instance()) return;
    auto* watcher = new first_paint_detail::Watcher(file);
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace platform
