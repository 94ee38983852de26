// Native controls placed straight on a window.
#include "platform/gui/control.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <map>
#include <optional>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/clock.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// A check box and a radio button whose mark only the program changes.
class FixedCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click to switch the mark; left empty, the click still emits clicked() but
    // only setChecked() moves the mark.
    void nextCheckState() override {}
};

class FixedRadio : public QRadioButton {
public:
    // With auto-exclusion on, Qt would clear the sibling radio buttons whenever one is checked,
    // and would refuse to uncheck the checked one.
    explicit FixedRadio(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
};

// Offers the control's input to its front handler first. Input that comes during a blocking
// pause is dropped: no program code runs then, and the control must not act on it alone.
class FrontInput : public QObject {
public:
    // Being a child of the widget, the filter is deleted with it, so widget_ does not outlive its
    // target.
    FrontInput(Window control, QWidget* widget) : QObject(widget), control_(control), widget_(widget) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Events that translate() does not map go on to the widget untouched, even during a pause.
        const std::optional<Event> ev = translate(watched, e);
        if (!ev) return false;
        if (in_program_pause()) return true;
        const WinRec* rec = win_find(control_);
        // The window is looked up anew for each event, since a handler may have destroyed it;
        // input for a control that is gone or going is swallowed.
        if (!rec || rec->destroying) return true;
        // The handler may destroy the control, so neither rec nor a member is used after this
        // call.
        const bool handled = win_RunSubClassHandler(control_, *ev);
        present_changes();
        return handled;
    }

private:
    std::optional<Event> translate(QObject* watched, QEvent* e) const {
        static const std::map<QEvent::Type, EventKind> kMouse = {
            {QEvent::MouseButtonPress, e_mousedown},
            {QEvent::MouseButtonRelease, e_mouseup},
            {QEvent::MouseButtonDblClick, e_mousedbl},
            {QEvent::MouseMove, e_mousemove},
        };
        if (const auto it = kMouse.find(e->type()); it != kMouse.end()) {
            Event ev = mouse_event(it->second, static_cast<QMouseEvent*>(e));
            // A list box's mouse events arrive at its viewport, in viewport coordinates. With the
            // viewport at (1, 1) inside the control, a press at (10, 5) becomes (11, 6); for the
            // control itself the offset is (0, 0).
            const QPoint offset = static_cast<QWidget*>(watched)->mapTo(widget_, QPoint(0, 0));
            ev.point.x += offset.x();
            ev.point.y += offset.y();
            return ev;
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return ev_key(e_char, 13, shift_state(k->modifiers()));
        }
        return std::nullopt;
    }

    Window control_;
    QWidget* widget_;
};

QWidget* make_widget(int kind, const Rct& rect, const std::string& text, Window parent, int id, QWidget* client) {
    switch (kind) {
    case ctl_CheckBox: {
        auto* b = new FixedCheckBox(from_cp1252(text), client);
        QObject::connect(b, &QAbstractButton::clicked, [parent, id] { deliver_from_screen(parent, ev_control(id, cn_Clicked)); });
        return b;
    }
    case ctl_Radio: {
        auto* b = new FixedRadio(client);
        b->setText(from_cp1252(text));
        QObject::connect(b, &QAbstractButton::clicked, [parent, id] { deliver_from_screen(parent, ev_control(id, cn_Clicked)); });
        return b;
    }
    case ctl_PushButton:
    case ctl_DefPushButton:
    case ctl_Edit:
    case ctl_ListBox: return make_control_widget(ControlDesc{id, kind, rect, text, {}, 0, true, true}, parent, client);
    // Combo boxes, multi-line edits and the other dialog kinds end here.
    default: raise_gui_error(kErrInvalidParameter, "control kind " + std::to_string(kind) + " cannot stand on a window");
    }
}

}  // namespace

Window win_CreateControl(int kind, const Rct& rect, const std::string& text, Window parent, int id) {
    QWidget* client = win_rec(parent).canvas;
    if (!client) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(parent.id) + " is not on the screen");
    // The widget is made before the record is registered, so a refused kind raises without leaving
    // a window behind.
    QWidget* widget = make_widget(kind, rect, text, parent, id, client);
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Control;
    rec->parent = parent;
    rec->ctl_id = id;
    rec->ctl_kind = kind;
    rec->surface.resize(QSize(rect.width(), rect.height()));
    // The move leaves rec empty, so the record is reached through win_rec from here on.
    const Window w = win_register(std::move(rec));
    WinRec& made = win_rec(w);
    made.frame = widget;
    made.canvas = widget;
    auto* input = new FrontInput(w, widget);
    // Qt runs the filter installed last first, so the front handler comes before filters the
    // widget got while it was made.
    widget->installEventFilter(input);
    // Qt sends an item view's mouse events to its viewport and its keys to the view, so the same
    // filter sits on both.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) view->viewport()->installEventFilter(input);
    widget->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    // Qt keeps a child added to a parent already on the screen hidden until it is shown
    // explicitly.
    widget->show();
    return w;
}

}  // namespace platform
