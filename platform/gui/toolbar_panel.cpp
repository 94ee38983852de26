/*
 * Stacks buttons, gaps and widgets into columns inside a panel and places such panels along a
 * window's left and right edges. Adding a widget lays its panel out again and fixes the panel's
 * size; lay_out_side_bars reads those sizes, enlarges the client area where they do not fit, then
 * positions the bars. Changing a panel does not trigger that second step, so it has to run after
 * the panels are filled.
 */
#include "platform/gui/toolbar_panel.h"

#include <QAction>
#include <QFrame>
#include <QMdiSubWindow>
#include <QToolButton>
#include <algorithm>

#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/gui/window_stacking.h"

namespace platform {

namespace {

constexpr int kSeparatorGap = 6;  // the room a separator leaves

// Hidden bars are left out and so take no room. isHidden() asks about the bar itself, so a bar
// counts even while its window is not yet shown.
std::vector<ToolPanel*> side_bars(const WinRec& owner) {
    std::vector<ToolPanel*> bars;
    if (!owner.canvas) return bars;
    for (ToolPanel* bar : owner.canvas->findChildren<ToolPanel*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden()) bars.push_back(bar);
    return bars;
}

// Keeps a window that stands in its parent's area (a document window) inside that area as far as
// it fits, moving it left and up.
void keep_inside_parent(QWidget* frame) {
    if (frame->isWindow() || !frame->parentWidget()) return;
    const QSize area = frame->parentWidget()->size();
    const QRect g = frame->geometry();
    // The outer max wins: in an area 800 wide, a frame 300 wide at 600 moves to 500, while one 900
    // wide goes to 0 and overhangs on the right.
    const int x = std::max(0, std::min(g.x(), area.width() - g.width()));
    const int y = std::max(0, std::min(g.y(), area.height() - g.height()));
    if (x != g.x() || y != g.y()) frame->move(x, y);
}

// Where the window's client area stands in its parent: inside a document window's frame and
// title bar, else where the window stands.
QPoint client_origin(const WinRec& owner) {
    const QRect g = owner.frame->geometry();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(owner.frame.data())) {
        sub->ensurePolished();
        return g.topLeft() + QPoint(sub->contentsMargins().left(), sub->contentsMargins().top());
    }
    if (auto* box = qobject_cast<QFrame*>(owner.frame.data()); box && owner.frame != owner.canvas)
        return g.topLeft() + QPoint(box->frameWidth(), box->frameWidth());
    return g.topLeft();
}

}  // namespace

ToolPanel::ToolPanel(bool right, QWidget* parent) : QWidget(parent), right_(right) { setAutoFillBackground(true); }

void ToolPanel::add_button(QAction* action) {
    addAction(action);
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    if (!action->icon().isNull()) button->setIconSize(action->icon().availableSizes().value(0, QSize(16, 16)));
    // Set before add_widget, whose layout gives hidden widgets no room.
    button->setVisible(action->isVisible());
    add_widget(button);
}

void ToolPanel::add_gap() { entries_.push_back({}); }

void ToolPanel::next_column() { entries_.push_back({nullptr, true}); }

void ToolPanel::add_widget(QWidget* widget) {
    widget->setParent(this);
    entries_.push_back({widget, false});
    lay_out();
}

// Two 24x24 buttons with a gap between them land at y 0 and 30, giving height 54; a following
// column starts at x 24. Only widgets raise the height, so a trailing gap adds nothing.
void ToolPanel::lay_out() {
    int x = 0, y = 0, column_width = 0, height = 0;
    for (const Entry& e : entries_) {
        if (e.new_column) {
            if (column_width == 0) continue;  // a column needs a button before the next starts
            x += column_width;
            y = column_width = 0;
        } else if (!e.widget) {
            y += kSeparatorGap;
        } else if (!e.widget->isHidden()) {
            const QSize s = e.widget->sizeHint().expandedTo(e.widget->minimumSize());
            e.widget->setGeometry(x, y, s.width(), s.height());
            y += s.height();
            column_width = std::max(column_width, s.width());
            height = std::max(height, y);
        }
    }
    setFixedSize(std::max(1, x + column_width), std::max(1, height));
}

void lay_out_side_bars(WinRec& owner) {
    const std::vector<ToolPanel*> bars = side_bars(owner);
    if (bars.empty()) return;
    QSize needed(0, 0);
    for (ToolPanel* bar : bars) needed = QSize(needed.width() + bar->width(), std::max(needed.height(), bar->height()));
    const QSize client = owner.surface.size();
    // Only ever grows: bars needing 80x240 turn a 60x300 client into 80x300.
    if (const QSize room = client.expandedTo(needed); room != client) {
        const QPoint at = client_origin(owner);
        win_Move(owner.handle, Rct{at.x(), at.y(), at.x() + room.width(), at.y() + room.height()});
        keep_inside_parent(owner.frame);
        keep_beside_others(owner.frame);
    }
    // The width is read again because win_Move may have changed it. The first right-hand bar
    // stands outermost and later ones go inward.
    int left = 0, right = owner.surface.size().width();
    for (ToolPanel* bar : bars) {
        if (bar->right()) {
            right -= bar->width();
            bar->move(right, 0);
        } else {
            bar->move(left, 0);
            left += bar->width();
        }
        // Raising also moves the bar to the end of its parent's child list; raising each in turn
        // keeps their relative order for the next layout.
        bar->raise();
    }
}

}  // namespace platform
