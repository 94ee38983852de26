#include "platform/gui/menu.h"

#include <QMainWindow>
#include <QMenuBar>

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
void add_items(QWidget* target, const std::vector<MenuItem>& items, QWidget* owner) {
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
            add_items(popup, item.items, owner);
            target->addAction(popup->menuAction());
            continue;
        }
        auto* action = new QAction(text, owner);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        const int command = item.id;
        // The command reaches its window after the menu has closed, as a posted command: its
        // handler may open a modal dialog and rebuild the menus, which must not happen inside
        // the menu's own handler.
        QObject::connect(action, &QAction::triggered,
                         [command] { post_from_screen(win_GetActiveWindow(), ev_menu(command)); });
        target->addAction(action);
    }
}

}  // namespace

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
    WinRec* active = win_find(win_GetActiveWindow());
    const WinRec* source = active && active->menu ? active : &win_rec(task_window());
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
    if (source->menu) add_items(bar, source->menu->items, owner);
}

}  // namespace platform
