#include "platform/gui/raise_on_press.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMetaObject>

#include "platform/gui/window_stacking.h"

namespace platform {

namespace {

// Raises each document window and each captioned child window that holds the pressed widget, at
// once, before the press reaches the window's handler, so that a window the handler makes or
// raises stays in front of it; windows that stay on top stay in front of one that does not. A press on a document window's caption or frame is taken by the
// document area, which then raises the windows that stay on top over it: that window is raised
// again once the press has been handled.
class RaiseOnPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        for (QWidget* at = static_cast<QWidget*>(watched); at; at = at->parentWidget()) {
            auto* document = qobject_cast<QMdiSubWindow*>(at);
            if (!document) continue;
            raise_frame(document);
            if (document == watched && document->mdiArea())
                QMetaObject::invokeMethod(document, [document] { raise_frame(document); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void raise_on_press_Install() {
    static bool installed = false;
    if (installed || !QApplication::instance()) return;
    installed = true;
    QApplication::instance()->installEventFilter(new RaiseOnPress(QApplication::instance()));
}

}  // namespace platform
