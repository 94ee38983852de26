/*
 * Reports row changes to the dialog through chosen_: at once for keys and program selections, but
 * for the mouse only after the base class has finished its handling.
 */
#include "platform/gui/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "platform/gui/canvas_widget.h"

namespace platform {

ListBox::ListBox(QWidget* parent, std::function<void(int)> chosen) : QListWidget(parent), chosen_(std::move(chosen)) {
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (holding_) changed_ = true;
        else chosen_(key_);
    });
}

bool ListBox::holding_back(const std::function<void()>& handling) {
    holding_ = true;
    changed_ = false;
    handling();
    holding_ = false;
    return changed_;
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    const bool changed = holding_back([&] { QListWidget::mousePressEvent(e); });
    const QModelIndex pressed = indexAt(e->position().toPoint());
    // A press on the current row changes nothing, so it is told here; a press below the last row
    // has no valid index.
    if (changed || (pressed.isValid() && pressed == currentIndex())) chosen_(0);
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
    if (holding_back([&] { QListWidget::mouseMoveEvent(e); })) chosen_(0);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    // Set before the base call, which emits currentRowChanged, and cleared after it, so later
    // program selections report 0.
    key_ = key_code(e->key(), e->modifiers());
    QListWidget::keyPressEvent(e);
    key_ = 0;
}

}  // namespace platform
