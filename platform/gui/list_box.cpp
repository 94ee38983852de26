#include "platform/gui/list_box.h"

#include <QMouseEvent>
#include <utility>

namespace platform {

ListBox::ListBox(QWidget* parent, std::function<void()> chosen) : QListWidget(parent), chosen_(std::move(chosen)) {
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (holding_) changed_ = true;
        else chosen_();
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
    if (changed || (pressed.isValid() && pressed == currentIndex())) chosen_();
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
    if (holding_back([&] { QListWidget::mouseMoveEvent(e); })) chosen_();
}

}  // namespace platform
