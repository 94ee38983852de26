#include "platform/gui/control_widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <optional>

#include "platform/gui/control_paths.h"
#include "platform/gui/dialog.h"
#include "platform/gui/group_box.h"
#include "platform/gui/list_box.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// A function that tells the dialog about control `id`.
auto notifier(Window dialog, int id, int notification) {
    return [dialog, id, notification] { deliver_from_screen(dialog, ev_control(id, notification)); };
}

// Check boxes and radio buttons as the window system draws them: a 13-pixel box and 4 pixels
// before the text, so that a text laid out for it finds the room it had there.
class WindowsIndicators : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* indicator_style() {
    static QStyle* style = new WindowsIndicators;  // kept for the whole run, as Qt's own styles
    return style;
}

QWidget* make_button(const ControlDesc& d, Window dialog, QWidget* parent) {
    QAbstractButton* b = nullptr;
    if (d.kind == ctl_CheckBox) b = new QCheckBox(parent);
    else if (d.kind == ctl_Radio) b = new QRadioButton(parent);
    if (b) b->setStyle(indicator_style());
    else {
        auto* push = new QPushButton(parent);
        push->setDefault(d.kind == ctl_DefPushButton);
        b = push;
    }
    b->setText(from_cp1252(d.text));
    QObject::connect(b, &QAbstractButton::clicked, notifier(dialog, d.id, cn_Clicked));
    return b;
}

QWidget* make_list(const ControlDesc& d, Window dialog, QWidget* parent) {
    const int id = d.id;
    auto* list = new ListBox(parent, [dialog, id](int key) {
        Event e = ev_control(id, cn_SelChanged);
        e.key = key;
        deliver_from_screen(dialog, e);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, notifier(dialog, d.id, cn_DoubleClick));
    return list;
}

// Return on an open drop-down list closes it and takes the entry, nothing more. Qt takes it as
// the key's shortcut override; the key press itself then goes on to the window that had the key,
// which, when that is the dialog's (keys typed ahead of the opening list, or a pick that opened a
// modal), gives it to the focused list and through it to the dialog, where it would press the
// default button. That same keystroke (same time stamp) is dropped on its way there; a later
// Return on the closed list presses the default button as before.
class ComboReturnKeeper : public QObject {
public:
    explicit ComboReturnKeeper(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->view()->installEventFilter(this);  // after the open list's own filter, so seen first
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool is_return = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched != combo_) {
            if (!combo_->view()->isVisible()) taken_.reset();  // the keystroke ended at the closed list
            else if (is_return) taken_ = key->timestamp();
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const bool same_keystroke = is_return && taken_ == key->timestamp();
        taken_.reset();
        return same_keystroke;
    }

private:
    QComboBox* combo_;
    std::optional<quint64> taken_;  // the time stamp of the Return that took an entry of the open list
};

QWidget* make_combo(const ControlDesc& d, Window dialog, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    new ComboReturnKeeper(combo);
    combo->setProperty("sorted", d.kind == ctl_SortedCombo);
    if (d.kind == ctl_EditCombo) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);  // typed text stays in the edit line only
        QObject::connect(combo, &QComboBox::editTextChanged, notifier(dialog, d.id, cn_Changed));
    }
    QObject::connect(combo, &QComboBox::currentIndexChanged, notifier(dialog, d.id, cn_SelChanged));
    return combo;
}

QWidget* make_edit(const ControlDesc& d, Window dialog, QWidget* parent) {
    if (d.kind == ctl_MultiEdit) {
        auto* edit = new QPlainTextEdit(from_cp1252(d.text), parent);
        QObject::connect(edit, &QPlainTextEdit::textChanged, notifier(dialog, d.id, cn_Changed));
        return edit;
    }
    auto* edit = new QLineEdit(from_cp1252(d.text), parent);
    QObject::connect(edit, &QLineEdit::textChanged, notifier(dialog, d.id, cn_Changed));
    return edit;
}

// A static text breaks its lines between words to fit its width and starts at the top-left
// corner, as the window system's static texts do.
QWidget* make_static(const ControlDesc& d, QWidget* parent) {
    auto* label = new QLabel(from_cp1252(d.text), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// An icon shows its icon resource; an unknown icon leaves it empty.
QWidget* make_icon(const ControlDesc& d, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (res_HasIcon(d.icon_id)) label->setPixmap(QPixmap::fromImage(res_IconImage(d.icon_id)));
    return label;
}

QWidget* make_scroll_bar(const ControlDesc& d, Window dialog, QWidget* parent) {
    auto* bar = new QScrollBar(d.rect.width() >= d.rect.height() ? Qt::Horizontal : Qt::Vertical, parent);
    QObject::connect(bar, &QScrollBar::valueChanged, notifier(dialog, d.id, cn_Scroll));
    return bar;
}

}  // namespace

QWidget* make_control_widget(const ControlDesc& d, Window dialog, QWidget* parent) {
    switch (d.kind) {
    case ctl_Edit:
    case ctl_MultiEdit: return make_edit(d, dialog, parent);
    case ctl_ListBox: return make_list(d, dialog, parent);
    case ctl_Combo:
    case ctl_SortedCombo:
    case ctl_EditCombo: return make_combo(d, dialog, parent);
    case ctl_CheckBox:
    case ctl_Radio:
    case ctl_PushButton:
    case ctl_DefPushButton: return make_button(d, dialog, parent);
    case ctl_GroupBox: return new GroupFrame(from_cp1252(d.text), parent);
    case ctl_ScrollBar: return make_scroll_bar(d, dialog, parent);
    case ctl_Icon: return make_icon(d, parent);
    default: return make_static(d, parent);
    }
}

// A control's text reads back as the program wrote it, file names in the Windows form
// (control_paths.h).
std::string control_text(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return read_control_text(e, e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return read_control_text(e, e->toPlainText());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return read_control_text(b, b->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->currentIndex() >= 0 && c->currentText() == c->itemText(c->currentIndex()))
            return read_item_text(c->currentText(), c->itemData(c->currentIndex(), kProgramTextRole));
        return read_control_text(c, c->currentText());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) return read_control_text(g, g->title());
    if (auto* l = qobject_cast<QLabel*>(w)) return read_control_text(l, l->text());
    return {};
}

void set_control_text(QWidget* w, const std::string& text) {
    const QString t = show_control_text(w, text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
}

}  // namespace platform
