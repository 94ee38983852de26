/*
 * Orders and places sibling sub-windows that carry the stay-on-top flag. Each of them holds a
 * rising number in a dynamic property, renewed when it is brought forward. Raising a sub-window
 * ends with the flagged ones raised again in the order of their numbers, so the highest ends in
 * front. A separate step shifts a flagged window sideways off its flagged siblings.
 */
#include "platform/gui/window_stacking.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr const char* kBroughtForward = "pelagrin_on_top_order";

bool stays_on_top(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// Marks a window that stays on top as the one brought forward last.
void bring_forward(QWidget* frame) {
    // One counter serves all parents, so numbers are only good for comparing, and gaps among the
    // windows of one parent are normal.
    static long long count = 0;
    frame->setProperty(kBroughtForward, ++count);
}

}  // namespace

void keep_on_top(QWidget* beside) {
    if (!beside) return;
    // Guarded pointers: if raising one window leads to another being deleted, its entry turns null
    // and the last loop skips it.
    std::vector<QPointer<QMdiSubWindow>> on_top;
    for (QObject* child : beside->children()) {
        auto* w = qobject_cast<QMdiSubWindow*>(child);
        if (!w || w->isHidden() || !stays_on_top(w)) continue;
        if (!w->property(kBroughtForward).isValid()) bring_forward(w);  // shown for the first time
        on_top.push_back(w);
    }
    // Lowest number first: numbers 7, 3 and 5 are raised as 3, 5, 7, and the last one raised
    // stands in front.
    std::stable_sort(on_top.begin(), on_top.end(), [](const QPointer<QMdiSubWindow>& a, const QPointer<QMdiSubWindow>& b) {
        return a->property(kBroughtForward).toLongLong() < b->property(kBroughtForward).toLongLong();
    });
    for (const QPointer<QMdiSubWindow>& w : on_top)
        if (w) w->raise();
}

void keep_beside_others(QWidget* frame) {
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    if (!sub || !stays_on_top(sub) || !sub->parentWidget()) return;
    const QWidget* area = sub->parentWidget();
    std::vector<QRect> others;
    for (QObject* child : area->children()) {
        auto* w = qobject_cast<QMdiSubWindow*>(child);
        if (w && w != sub && !w->isHidden() && stays_on_top(w)) others.push_back(w->geometry());
    }
    // Its own place, and those right beside each other one: the nearest free one in the area.
    const QRect place = sub->geometry();
    std::vector<int> lefts{place.left()};
    for (const QRect& o : others) {
        // QRect::right() is left + width - 1. For a place 30 wide and another window at left 100,
        // width 50, the candidates are 70 and 150, both touching it without overlap.
        lefts.push_back(o.left() - place.width());
        lefts.push_back(o.right() + 1);
    }
    std::stable_sort(lefts.begin(), lefts.end(),
                     [&](int a, int b) { return std::abs(a - place.left()) < std::abs(b - place.left()); });
    for (const int left : lefts) {
        const QRect there = place.translated(left - place.left(), 0);
        // The window's own place, at distance 0, comes first but is tested as well, so one that
        // sticks out at a side may move although it covers nothing. The row never changes.
        if (left < 0 || there.right() >= area->width()) continue;
        if (std::none_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(there); })) {
            if (left != place.left()) sub->move(there.topLeft());
            return;
        }
    }
}

void raise_frame(QWidget* frame) {
    frame->raise();
    if (!qobject_cast<QMdiSubWindow*>(frame)) return;
    // The number has to be renewed before keep_on_top sorts by it, or this frame would fall back
    // behind its flagged siblings.
    if (stays_on_top(frame)) bring_forward(frame);
    keep_on_top(frame->parentWidget());
}

}  // namespace platform
