#include "platform/gui/menu.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <optional>

#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

MenuItem* find_item(std::vector<MenuItem>& items, int id) {
    for (MenuItem& item : items) {
        if (item.id == id && !item.separator) return &item;
        if (MenuItem* inner = find_item(item.items, id)) return inner;
    }
    return nullptr;
}

MenuItem* item_of(Window w, int id) {
    WinRec& rec = win_rec(w);
    return rec.menu ? find_item(rec.menu->items, id) : nullptr;
}

// Actions and popups belong to `owner`, so that a rebuild can drop them all at once.
void add_items(QWidget* target, const std::vector<MenuItem>& items, QWidget* owner, Window source) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            auto* sep = new QAction(owner);
            sep->setSeparator(true);
            target->addAction(sep);
            continue;
        }
        const QString text = from_cp1252(item.text);
        if (!item.items.empty()) {
            auto* popup = new QMenu(text, owner);
            popup->setEnabled(item.enabled);
            add_items(popup, item.items, owner, source);
            target->addAction(popup->menuAction());
            continue;
        }
        auto* action = new QAction(text, owner);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        const int command = item.id;
        // The command reaches the window whose menu it is after the menu has closed, as a posted
        // command: its handler may open a modal dialog and rebuild the menus, which must not
        // happen inside the menu's own handler.
        QObject::connect(action, &QAction::triggered,
                         [command, source] { post_from_screen(source, ev_menu(command)); });
        target->addAction(action);
    }
}

// A document window that stays on top over the pages: a palette of tools.
bool is_palette(const QMdiSubWindow* sub) { return sub->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The document window framed by `sub`, if one is alive.
std::optional<Window> framed_document(const QMdiSubWindow* sub) {
    for (Window w : win_children(task_window()))
        if (win_rec(w).frame == sub) return w;
    return std::nullopt;
}

}  // namespace

Window working_window() {
    QMdiArea* area = mdi_area();
    if (!area) return task_window();
    QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The current sub-window comes first even while the frame itself is not active.
    if (QMdiSubWindow* current = area->currentSubWindow()) order.append(current);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        if (is_palette(*it) || (*it)->isHidden()) continue;
        if (const std::optional<Window> w = framed_document(*it)) return *w;
    }
    return task_window();
}

Window menu_bar_window() {
    const Window w = working_window();
    return win_rec(w).menu ? w : task_window();
}

void menu_Set(Window w, int menu_id) { menu_SetDesc(w, res_Menu(menu_id)); }

void menu_SetDesc(Window w, const MenuDesc& menu) {
    win_rec(w).menu = menu;
    refresh_menu_bar();
}

MenuDesc menu_Get(Window w) { return win_rec(w).menu.value_or(MenuDesc{}); }

// An item left as it was does not rebuild the menu bar: a rebuild closes a menu the user has
// open, and pages set their items again on every repaint.
void menu_Enable(Window w, int id, bool enable) {
    MenuItem* item = item_of(w, id);
    if (item && item->enabled != enable) {
        item->enabled = enable;
        refresh_menu_bar();
    }
}

void menu_Check(Window w, int id, bool check) {
    MenuItem* item = item_of(w, id);
    if (item && item->checked != check) {
        item->checked = check;
        refresh_menu_bar();
    }
}

bool menu_IsEnabled(Window w, int id) {
    const MenuItem* item = item_of(w, id);
    return item && item->enabled;
}

bool menu_IsChecked(Window w, int id) {
    const MenuItem* item = item_of(w, id);
    return item && item->checked;
}

void menu_Remove(Window w) {
    win_rec(w).menu.reset();
    refresh_menu_bar();
}

void refresh_menu_bar() {
    QMainWindow* main = task_frame();
    if (!main) return;
    const WinRec& source = win_rec(menu_bar_window());
    QMenuBar* bar = main->menuBar();
    bar->clear();
    // The old menus may be open or running their own handlers now: they go once none runs.
    if (auto* old = bar->findChild<QWidget*>("menu-owner", Qt::FindDirectChildrenOnly)) {
        old->setObjectName(QString());
        dispose_later(old);
    }
    auto* owner = new QWidget(bar);
    owner->setObjectName("menu-owner");
    owner->hide();
    if (source.menu) add_items(bar, source.menu->items, owner, source.handle);
}

}  // namespace platform
