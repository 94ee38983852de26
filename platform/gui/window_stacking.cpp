#include "platform/gui/window_stacking.h"

#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool stays_on_top(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

}  // namespace

void raise_frame(QWidget* frame) {
    frame->raise();
    QWidget* beside = frame->parentWidget();
    if (!qobject_cast<QMdiSubWindow*>(frame) || stays_on_top(frame) || !beside) return;
    // The windows that stay on top come forward again, each in its order, from the lowest.
    QList<QPointer<QMdiSubWindow>> on_top;
    for (QObject* child : beside->children()) {
        auto* other = qobject_cast<QMdiSubWindow*>(child);
        if (other && other != frame && !other->isHidden() && stays_on_top(other)) on_top << other;
    }
    for (const QPointer<QMdiSubWindow>& other : on_top)
        if (other) other->raise();
}

}  // namespace platform
