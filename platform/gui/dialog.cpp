#include "platform/gui/dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <algorithm>
#include <map>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/control_paths.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/dialog_defaults.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/modal.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

std::map<std::string, Handler>& custom_classes() {
    static std::map<std::string, Handler> classes;
    return classes;
}

// Where a control's widget lies: its template rectangle, but a drop-down list is one line high
// when closed (its template holds the open list) and an icon is as large as its picture.
QRect control_geometry(const ControlDesc& d, const DialogFont& font) {
    QRect r(d.rect.left, d.rect.top, d.rect.width(), d.rect.height());
    if (d.kind == ctl_Combo || d.kind == ctl_SortedCombo || d.kind == ctl_EditCombo)
        r.setHeight(std::min(r.height(), dlg_ClosedComboHeight(font)));
    else if (d.kind == ctl_Icon && res_HasIcon(d.icon_id))
        r.setSize(res_IconImage(d.icon_id).size());
    return r;
}

void add_control(Window dialog, const ControlDesc& d, const DialogFont& font) {
    QWidget* client = win_rec(dialog).canvas;
    if (d.kind == ctl_Custom) {
        auto it = custom_classes().find(d.class_name);
        if (it == custom_classes().end())
            raise_gui_error(kErrResourceNotFound, "no control class " + d.class_name);
        const Window w = win_Create(w_Child, d.rect, d.text, 0, dialog, d.visible ? StyleFlags{} : StyleFlags{wsf_Invisible},
                                    it->second);
        win_rec(w).ctl_id = d.id;
        return;
    }
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Control;
    rec->parent = dialog;
    rec->ctl_id = d.id;
    rec->ctl_kind = d.kind;
    const QRect geometry = control_geometry(d, font);
    rec->surface.resize(geometry.size());
    const Window w = win_register(std::move(rec));
    QWidget* widget = make_control_widget(d, dialog, client);
    widget->setGeometry(geometry);
    widget->setEnabled(d.enabled);
    widget->setVisible(d.visible);
    WinRec& made = win_rec(w);
    made.frame = widget;
    made.canvas = widget;
}

// The window a modeless dialog belongs to, as the tool windows belong to the task window: the
// task window's frame, which the window system then keeps the dialog in front of (it is
// transient for the frame) whatever brings the frame forward, a press on its menu bar among
// them. Null before the task window exists.
QWidget* modeless_owner() {
    WinRec* task = win_find(task_window());
    return task ? task->frame.data() : nullptr;
}

// Where a modeless dialog's place counts from: as the window system places a dialog from its
// owner's client area, the frame's area below its menu bar, lower by the height that the window
// manager's title bar takes above a window (the frame's own), so that the dialog's title bar stands
// below the menu bar too. The screen's corner without a frame.
QPoint modeless_origin(QWidget* owner) {
    auto* frame = qobject_cast<QMainWindow*>(owner);
    if (!frame) return {};
    const QWidget* bar = frame->menuWidget();
    const int below_bar = bar && bar->isVisible() ? bar->geometry().bottom() + 1 : 0;
    const int title = frame->isVisible() ? std::max(0, frame->geometry().top() - frame->frameGeometry().top()) : 0;
    return frame->mapToGlobal(QPoint(0, below_bar + title));
}

Window build_dialog(int type, const DialogDesc& desc, Window parent, Handler handler, std::int64_t data) {
    if (type != w_ModalDialog && type != w_ModelessDialog)
        raise_gui_error(kErrInvalidParameter, "dialog type " + std::to_string(type));
    if (parent) win_rec(parent);
    auto rec = std::make_unique<WinRec>();
    rec->type = type;
    rec->parent = parent;
    rec->handler = std::move(handler);
    rec->data = data;
    rec->text = desc.title;
    rec->surface.resize(QSize(desc.rect.width(), desc.rect.height()));
    const Window w = win_register(std::move(rec));
    WinRec& dlg = win_rec(w);
    QWidget* owner = type == w_ModelessDialog ? modeless_owner() : nullptr;
    auto* canvas = new CanvasWidget(w, owner);
    canvas->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    canvas->setWindowTitle(from_cp1252(desc.title));
    const QPoint origin = modeless_origin(owner);
    canvas->setGeometry(origin.x() + desc.rect.left, origin.y() + desc.rect.top, desc.rect.width(), desc.rect.height());
    if (desc.font.points > 0) canvas->setFont(dialog_qfont(desc.font));  // the controls take it over
    dlg.frame = canvas;
    dlg.canvas = canvas;
    watch_frame(dlg);
    for (const ControlDesc& c : desc.controls) add_control(w, c, desc.font);
    return w;
}

template <typename T>
T* control_widget(Window control) {
    WinRec& rec = win_rec(control);
    auto* widget = qobject_cast<T*>(rec.frame.data());
    if (!widget) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(control.id) + " is not that kind of control");
    return widget;
}

}  // namespace

Window win_CreateDynDialog(int type, const DialogDesc& desc, Window parent, Handler handler, std::int64_t data) {
    const Window w = build_dialog(type, desc, parent, std::move(handler), data);
    win_SendEvent(w, ev_plain(e_create));
    if (!win_Exists(w)) return w;
    if (type == w_ModelessDialog) {
        win_rec(w).frame->show();
        return w;
    }
    ModalRequest r;
    r.kind = ModalKind::dialog;
    r.title = desc.title;
    r.dialog = w;
    run_modal(r);
    if (win_Exists(w)) win_Destroy(w);
    return w;
}

Window win_CreateResDialog(int type, int res_id, Window parent, Handler handler, std::int64_t data) {
    return win_CreateDynDialog(type, res_Dialog(res_id), parent, std::move(handler), data);
}

namespace {

// Esc in a dialog is its Cancel (control 2), as the window system's dialog manager turns it into
// one, whether or not the dialog shows such a button; a disabled Cancel button keeps it back.
void escape_cancels(Window dialog) {
    for (Window c : win_children(dialog))
        if (win_rec(c).ctl_id == 2 && !win_IsEnabled(c)) return;
    win_SendEvent(dialog, ev_control(2, cn_Clicked));
}

// Enter that no control took (in a list, an edit line, a check box) presses the dialog's default
// push button, as the window system's dialog manager does; a disabled one keeps it back.
void enter_presses_default(Window dialog) {
    for (Window c : win_children(dialog)) {
        const WinRec& rec = win_rec(c);
        if (rec.type != w_Control || rec.ctl_kind != ctl_DefPushButton) continue;
        if (win_IsEnabled(c)) win_SendEvent(dialog, ev_control(rec.ctl_id, cn_Clicked));
        return;
    }
}

}  // namespace

void dialog_default(Window w, const Event& e) {
    const int type = win_GetType(w);
    if (type != w_ModalDialog && type != w_ModelessDialog) return;
    if (e.kind == e_keydown && e.key == k_Esc) escape_cancels(w);
    else if (e.kind == e_keydown && e.key == k_Enter) enter_presses_default(w);
    else if (e.kind == e_control && (e.id == 1 || e.id == 2)) win_Destroy(w);
}

Window win_GetCtlHandle(Window dialog, int id) {
    win_rec(dialog);
    for (Window c : win_children(dialog))
        if (win_rec(c).ctl_id == id) return c;
    raise_gui_error(kErrControlNotFound, "no control " + std::to_string(id) + " in window " + std::to_string(dialog.id));
}

int win_GetCtlId(Window control) { return win_rec(control).ctl_id; }

void ctl_SetText(Window dialog, int id, const std::string& text) { win_SetText(win_GetCtlHandle(dialog, id), text); }
std::string ctl_GetText(Window dialog, int id) { return win_GetText(win_GetCtlHandle(dialog, id)); }
void ctl_Enable(Window dialog, int id, bool enable) {
    win_SetState(win_GetCtlHandle(dialog, id), {enable ? wsf_Enabled : wsf_Disabled});
}

void ctl_SetChecked(Window dialog, int id, bool checked) {
    control_widget<QAbstractButton>(win_GetCtlHandle(dialog, id))->setChecked(checked);
}

bool ctl_IsChecked(Window dialog, int id) {
    return control_widget<QAbstractButton>(win_GetCtlHandle(dialog, id))->isChecked();
}

void ctl_Click(Window dialog, int id) { control_widget<QAbstractButton>(win_GetCtlHandle(dialog, id))->click(); }

namespace {

// List boxes and combo boxes share the item calls.
struct Items {
    QListWidget* list = nullptr;
    QComboBox* combo = nullptr;
};

Items items_of(Window control) {
    WinRec& rec = win_rec(control);
    Items it{qobject_cast<QListWidget*>(rec.frame.data()), qobject_cast<QComboBox*>(rec.frame.data())};
    if (!it.list && !it.combo) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(control.id) + " has no items");
    return it;
}

}  // namespace

void lbox_Add(Window control, int index, const std::string& text) {
    const Items it = items_of(control);
    QVariant kept;
    const QString t = show_item_text(text, kept);
    if (it.list) {
        auto* item = new QListWidgetItem(t);
        item->setData(kProgramTextRole, kept);
        it.list->insertItem(index < 0 ? it.list->count() : index, item);
        return;
    }
    const int at = index < 0 ? it.combo->count() : index;
    it.combo->insertItem(at, t);
    it.combo->setItemData(at, kept, kProgramTextRole);
    if (it.combo->property("sorted").toBool()) it.combo->model()->sort(0);
}

void lbox_Delete(Window control, int index) {
    const Items it = items_of(control);
    if (it.list) delete it.list->takeItem(index);
    else it.combo->removeItem(index);
}

void lbox_Clear(Window control) {
    const Items it = items_of(control);
    if (it.list) it.list->clear();
    else it.combo->clear();
}

int lbox_CountAll(Window control) {
    const Items it = items_of(control);
    return it.list ? it.list->count() : it.combo->count();
}

std::string lbox_GetItem(Window control, int index) {
    const Items it = items_of(control);
    if (it.list) {
        const QListWidgetItem* item = it.list->item(index);
        return item ? read_item_text(item->text(), item->data(kProgramTextRole)) : std::string();
    }
    return read_item_text(it.combo->itemText(index), it.combo->itemData(index, kProgramTextRole));
}

int lbox_GetSelIndex(Window control) {
    const Items it = items_of(control);
    return it.list ? it.list->currentRow() : it.combo->currentIndex();
}

void lbox_SetSel(Window control, int index) {
    const Items it = items_of(control);
    if (it.list) it.list->setCurrentRow(index);
    else it.combo->setCurrentIndex(index);
}

void sb_SetRange(Window control, int min, int max) { control_widget<QScrollBar>(control)->setRange(min, max); }
void sb_SetPos(Window control, int pos) { control_widget<QScrollBar>(control)->setValue(pos); }
int sb_GetPos(Window control) { return control_widget<QScrollBar>(control)->value(); }

void ctl_RegisterClass(const std::string& class_name, Handler handler) {
    custom_classes()[class_name] = std::move(handler);
}

}  // namespace platform
