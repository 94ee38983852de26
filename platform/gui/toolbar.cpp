/*
 * Builds a window's toolbars from item descriptions and registers each bar as a child window of
 * its parent. Left and right bars of a window without a main-window frame become a ToolPanel, the
 * others a Qt toolbar. Buttons and fields carry their ids as Qt properties set when they are made,
 * and later calls find them by searching the bar for these. A click is posted as a menu event,
 * while hovering writes help into the context fields.
 */
#include "platform/gui/toolbar.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "platform/gui/gui_errors.h"
#include "platform/gui/resources.h"
#include "platform/gui/surface.h"
#include "platform/gui/toolbar_panel.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// Splits at the first semicolon: "Save;Saves the page" gives the tip "Save" and the help "Saves
// the page". Without a semicolon the whole text is the tip and the help is empty, so hovering over
// that button clears the context fields.
std::pair<std::string, std::string> split_help(const std::string& help) {
    const auto semi = help.find(';');
    if (semi == std::string::npos) return {help, {}};
    return {help.substr(0, semi), help.substr(semi + 1)};
}

QIcon button_icon(const ToolbarItem& item) {
    QIcon icon;
    // A missing bitmap leaves the button with its text only.
    auto add = [&icon](int id, QIcon::Mode mode, QIcon::State state) {
        if (res_HasBitmap(id)) icon.addPixmap(QPixmap::fromImage(res_Bitmap(id)), mode, state);
    };
    // An id of 0 means no bitmap and is not looked up.
    if (item.bitmap_up) add(item.bitmap_up, QIcon::Normal, QIcon::Off);
    if (item.bitmap_down) add(item.bitmap_down, QIcon::Active, QIcon::On);
    if (item.bitmap_disabled) add(item.bitmap_disabled, QIcon::Disabled, QIcon::Off);
    return icon;
}

// A toolbar's widget: a Qt toolbar, or a side toolbar of a window other than the task window.
QWidget* bar_of(Window toolbar) {
    WinRec& rec = win_rec(toolbar);
    QWidget* bar = rec.frame.data();
    // Raising here for another type of window, or for a record without a widget, lets callers use
    // the result unchecked.
    if (rec.type != w_Toolbar || !bar) raise_gui_error(kErrBadWindow, "window " + std::to_string(toolbar.id) + " is not a toolbar");
    return bar;
}

QAction* button_of(Window toolbar, int command) {
    // Separators are actions too, but have no "command" property. Without the isValid test toInt
    // would give 0 for them, and a search for command 0 could return one.
    for (QAction* a : bar_of(toolbar)->actions())
        if (a->property("command").isValid() && a->property("command").toInt() == command) return a;
    raise_gui_error(kErrControlNotFound, "no toolbar button " + std::to_string(command));
}

QLabel* field_of(Window toolbar, int id) {
    // findChildren also searches nested widgets, so a label is found however deep it sits in the
    // bar.
    for (QLabel* l : bar_of(toolbar)->findChildren<QLabel*>())
        if (l->property("field").toInt() == id) return l;
    raise_gui_error(kErrControlNotFound, "no toolbar field " + std::to_string(id));
}

// Shows a button's help text in the toolbar's context fields (and those of the parent's other toolbars).
void show_help(Window parent, const std::string& help) {
    for (Window t : toolbar_List(parent))
        for (QLabel* l : bar_of(t)->findChildren<QLabel*>())
            if (l->property("context").toBool()) l->setText(from_cp1252(help));
}

// Where a toolbar's command goes.
Window command_target(Window parent) { return parent == task_window() ? win_GetActiveWindow() : parent; }

QAction* button_action(QWidget* bar, Window parent, const ToolbarItem& item) {
    const auto [tip, help] = split_help(item.help);
    auto* a = new QAction(button_icon(item), from_cp1252(tip), bar);
    a->setToolTip(from_cp1252(tip));
    a->setEnabled(item.enabled);
    a->setVisible(item.shown);
    a->setProperty("command", item.command);
    const int command = item.command;
    // The target is worked out at the click, not here: for a bar of the task window the command
    // goes to whichever window is active at that moment.
    QObject::connect(a, &QAction::triggered, [parent, command] {
        post_from_screen(command_target(parent), ev_menu(command, 0));
    });
    const std::string help_text = help;
    // The lambda keeps its own copy of the text, since it runs long after this function and `item`
    // are gone.
    QObject::connect(a, &QAction::hovered, [parent, help_text] { show_help(parent, help_text); });
    return a;
}

QLabel* field_label(QWidget* bar, const ToolbarItem& item) {
    auto* label = new QLabel(from_cp1252(item.text), bar);
    // A text item holds its field id in `command`; field_of finds the label by it.
    label->setProperty("field", item.command);
    label->setProperty("context", item.context);
    // With a width of 0 or less the label takes its size from its text.
    if (item.width > 0) label->setFixedWidth(item.width);
    label->setStyleSheet(QString("color: %1").arg(to_qcolor(item.text_colour).name()));
    return label;
}

Qt::ToolBarArea area_of(int place) {
    switch (place) {
    case tb_bottom: return Qt::BottomToolBarArea;
    case tb_left: return Qt::LeftToolBarArea;
    case tb_right: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

void place_bar(QToolBar* bar, WinRec& parent, int place) {
    if (auto* main = qobject_cast<QMainWindow*>(parent.frame.data())) {
        main->addToolBar(area_of(place), bar);
        bar->show();  // at once, so that the frame's client area is known now
        return;
    }
    // setParent hides the widget and moves it to the parent's top left corner, hence the show
    // afterwards.
    bar->setParent(parent.canvas);
    bar->adjustSize();
    bar->show();
}

// `colours` with every role of every group set, so that a widget given them keeps them whatever
// colours its parent takes.
QPalette fixed_colours(const QPalette& colours) {
    QPalette fixed = colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Setting a brush, even to the value it already has, marks the role as set on this
            // palette. Qt then leaves it alone when a parent's palette is passed down.
            fixed.setBrush(g, r, colours.brush(g, r));
        }
    return fixed;
}

// The bar takes its colour as its background (and its buttons' and base colour, from which the
// style draws its shading); its buttons, separators and fields keep the colours of the widget
// the bar stands in. The bar fills its background itself where the style paints none (a bar
// outside a frame). Before the bar is shown, so that a field's own colours are worked out on
// these.
void colour_bar(QToolBar* bar, Colour background, const QWidget* place) {
    // Taken before the bar is coloured: when `place` is null the bar's own palette is the source,
    // and it must not hold the new background yet.
    const QPalette kept = fixed_colours(place ? place->palette() : bar->palette());
    // Direct children are enough, as widgets further down inherit from them.
    for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setPalette(kept);
    QPalette colours = bar->palette();
    const QColor colour = to_qcolor(background);
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) colours.setColor(role, colour);
    bar->setPalette(colours);
    bar->setAutoFillBackground(true);
}

// The bar is made without a parent; place_bar gives it one. Items of other kinds, such as
// tb_new_row, are passed over.
QToolBar* qt_toolbar(Window parent, const std::vector<ToolbarItem>& items) {
    auto* bar = new QToolBar;
    bar->setMovable(false);
    for (const ToolbarItem& item : items) {
        if (item.kind == tb_separator) bar->addSeparator();
        else if (item.kind == tb_text) bar->addWidget(field_label(bar, item));
        else if (item.kind == tb_pushb) bar->addAction(button_action(bar, parent, item));
    }
    return bar;
}

// Unlike qt_toolbar, this honours tb_new_row, which starts the panel's next column.
ToolPanel* side_toolbar(int place, Colour background, Window parent, const std::vector<ToolbarItem>& items,
                        QWidget* client) {
    auto* bar = new ToolPanel(place == tb_right, client);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, to_qcolor(background));
    colours.setColor(QPalette::Button, to_qcolor(background));
    bar->setPalette(colours);
    for (const ToolbarItem& item : items) {
        if (item.kind == tb_separator) bar->add_gap();
        else if (item.kind == tb_new_row) bar->next_column();
        else if (item.kind == tb_text) bar->add_widget(field_label(bar, item));
        else if (item.kind == tb_pushb) bar->add_button(button_action(bar, parent, item));
    }
    return bar;
}

}  // namespace

// The kind is not set here, so it is the one a new ToolbarItem starts with.
ToolbarItem tb_ctrl(int command, int up, int down, int disabled, const std::string& help, bool enabled, bool shown) {
    ToolbarItem t;
    t.command = command;
    t.bitmap_up = up;
    t.bitmap_down = down;
    t.bitmap_disabled = disabled;
    t.help = help;
    t.enabled = enabled;
    t.shown = shown;
    return t;
}

ToolbarItem tb_separator_item() {
    ToolbarItem t;
    t.kind = tb_separator;
    return t;
}

ToolbarItem tb_text_field(int id, int width, const std::string& text, bool context) {
    ToolbarItem t;
    t.kind = tb_text;
    // For a field, `command` carries the id that toolbar_SetText and toolbar_GetText look for.
    t.command = id;
    t.width = width;
    t.text = text;
    t.context = context;
    return t;
}

Window toolbar_Create(int place, Colour background, Window parent, const std::vector<ToolbarItem>& items) {
    // This reference is used again after win_register, so the code relies on a record staying in
    // place when another is added.
    WinRec& owner = win_rec(parent);
    // A main window takes left and right bars itself, so tb_left there still makes a Qt toolbar.
    const bool side = (place == tb_left || place == tb_right) && !qobject_cast<QMainWindow*>(owner.frame.data());
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Toolbar;
    rec->parent = parent;
    const Window w = win_register(std::move(rec));
    WinRec& made = win_rec(w);
    if (side) {
        ToolPanel* bar = side_toolbar(place, background, parent, items, owner.canvas);
        made.frame = bar;
        made.canvas = bar;
        bar->show();
        lay_out_side_bars(owner);
        return w;
    }
    QToolBar* bar = qt_toolbar(parent, items);
    // The palette comes from the widget that place_bar will put the bar in: the frame if it is a
    // main window, else the canvas.
    colour_bar(bar, background, qobject_cast<QMainWindow*>(owner.frame.data()) ? owner.frame.data() : owner.canvas.data());
    // Set before place_bar shows the bar. The record is already registered, and bar_of raises for
    // a toolbar record without a widget, so code run by the showing must find it filled in.
    made.frame = bar;
    made.canvas = bar;
    place_bar(bar, owner, place);
    return w;
}

std::vector<Window> toolbar_List(Window parent) {
    std::vector<Window> out;
    for (Window c : win_children(parent))
        if (win_rec(c).type == w_Toolbar) out.push_back(c);
    return out;
}

void toolbar_remove(Window parent) {
    // toolbar_List returns a list of its own, so destroying windows does not disturb the loop.
    for (Window t : toolbar_List(parent)) win_Destroy(t);
}

void toolbar_resize(Window parent) {
    WinRec& owner = win_rec(parent);
    if (qobject_cast<QMainWindow*>(owner.frame.data())) return;  // the frame lays its toolbars out itself
    for (Window t : toolbar_List(parent)) {
        // The cast gives null for a ToolPanel, which is left to lay_out_side_bars below.
        // Horizontal Qt bars are stretched to the canvas width.
        auto* bar = qobject_cast<QToolBar*>(bar_of(t));
        if (bar && bar->orientation() == Qt::Horizontal && owner.canvas) bar->setFixedWidth(owner.canvas->width());
    }
    lay_out_side_bars(owner);
}

void toolbar_SetText(Window toolbar, int field_id, const std::string& text) {
    // The program's strings are in code page 1252 and Qt's are Unicode, so text is converted on
    // the way in and back in toolbar_GetText.
    field_of(toolbar, field_id)->setText(from_cp1252(text));
}

std::string toolbar_GetText(Window toolbar, int field_id) { return to_cp1252(field_of(toolbar, field_id)->text()); }

void toolbar_Enable(Window toolbar, int command, bool enable) { button_of(toolbar, command)->setEnabled(enable); }

// Takes the same path as a click, ending in a posted menu event; trigger does nothing on a
// disabled button.
void toolbar_Press(Window toolbar, int command) { button_of(toolbar, command)->trigger(); }

// Emits the signal a mouse over the button would, so its help appears in the context fields.
void toolbar_Hover(Window toolbar, int command) { button_of(toolbar, command)->hover(); }

}  // namespace platform
