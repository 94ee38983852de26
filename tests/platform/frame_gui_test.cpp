// The task window as a frame: menus, accelerators and toolbars, and where their commands go.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "gui_fixture.h"
#include "platform/gui/accel.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/editor.h"
#include "platform/gui/font.h"
#include "platform/gui/menu.h"
#include "platform/gui/picture.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window_registry.h"

using namespace platform;

// Qt's own entry for a key from the window system (as its test library uses it): the key goes
// through the shortcuts to the focused widget, as a key typed on the keyboard does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

constexpr int kTaskMenu = 10695, kPageMenu = 10599, kAccel = 9001;

MenuItem item(int id, const char* text, bool enabled = true) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.enabled = enabled;
    return m;
}

MenuItem popup(const char* text, std::vector<MenuItem> items) {
    MenuItem m;
    m.text = text;
    m.items = std::move(items);
    return m;
}

QAction* find_action(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions) {
        if (a->text() == text) return a;
        if (QAction* inner = a->menu() ? find_action(a->menu()->actions(), text) : nullptr) return inner;
    }
    return nullptr;
}

// The action that the task window's menu bar shows with this text, or nullptr.
QAction* menu_action(const QString& text) {
    auto* main = qobject_cast<QMainWindow*>(win_rec(vpi_GetTaskWin()).frame.data());
    return find_action(main->menuBar()->actions(), text);
}

}  // namespace

class FrameTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        res_RegisterMenu(kTaskMenu, MenuDesc{{popup("File", {item(10696, "&Nuovo"), item(10697, "&Apri")})}});
        res_RegisterMenu(kPageMenu, MenuDesc{{popup("&Edit", {item(10612, "&Ripristina\tCtrl+Z", false)})}});
        res_RegisterAccel(kAccel, {{'N', ss_Ctrl, 10696}, {k_F1 + 6, 0, 10630}});
        task = make(task_Create({9, 4}, logger("task"), kTaskMenu, "Pelagrin"));
        accel_Load(kAccel);
    }

    // A handler that logs "<name> <command>" for every menu command it gets.
    Handler logger(std::string name) {
        return Handler([this, name](Window, const Event& e) {
            if (e.kind != e_menu) return false;
            log.push_back(name + " " + std::to_string(e.command));
            return true;
        });
    }

    Window page(const std::string& name = "page") {
        const Window w = make(win_Create(w_TopLevel, {0, 0, 300, 200}, "pagina", kPageMenu, task, {9}, logger(name)));
        win_BringToTop(w);
        return w;
    }

    Window task;
};

// A window's font is its own: set on the frame, on a page or on a child window of the page, it
// never reaches the controls of the windows inside, made before it or after.
TEST_F(FrameTest, AWindowsFontNeverReachesTheControlsOfItsChildWindows) {
    const Window p = page();
    const Window before = win_CreateControl(ctl_PushButton, {10, 10, 150, 40}, "Domanda successiva", p, 1);
    const QFont usual = win_rec(before).canvas->font();
    const FontBytes status = font_Create(ff_Times, fs_Italic, 8);
    const Window child = make(win_Create(w_Child, {0, 50, 200, 150}, "", 0, p, {1}, Handler()));
    for (const Window w : {task, p, child}) win_SetFont(w, status);
    const Window after = win_CreateControl(ctl_Edit, {10, 10, 150, 40}, "", child, 2);
    for (const Window control : {before, after}) {
        EXPECT_EQ(win_rec(control).canvas->font(), usual);
        EXPECT_FALSE(win_rec(control).canvas->fontInfo().italic());
    }
    EXPECT_EQ(win_GetFont(task), status) << "the frame draws in its font";
}

TEST_F(FrameTest, MenuStateIsKeptPerWindowAndShownForTheActiveOne) {
    EXPECT_NE(menu_action("&Nuovo"), nullptr);
    const Window p = page();
    ASSERT_EQ(win_GetActiveWindow(), p);
    EXPECT_FALSE(menu_IsEnabled(p, 10612));
    ASSERT_NE(menu_action("&Ripristina\tCtrl+Z"), nullptr);
    EXPECT_FALSE(menu_action("&Ripristina\tCtrl+Z")->isEnabled());
    menu_Enable(p, 10612, true);
    menu_Check(p, 10612, true);
    EXPECT_TRUE(menu_IsEnabled(p, 10612));
    EXPECT_TRUE(menu_IsChecked(p, 10612));
    EXPECT_TRUE(menu_action("&Ripristina\tCtrl+Z")->isEnabled());
    QAction* const shown = menu_action("&Ripristina\tCtrl+Z");
    menu_Enable(p, 10612, true);
    menu_Check(p, 10612, true);
    EXPECT_EQ(menu_action("&Ripristina\tCtrl+Z"), shown) << "an item set as it was rebuilds no menu (an open one would close)";
    EXPECT_FALSE(menu_IsEnabled(task, 10612)) << "the task window's menu has no such item";
    menu_Enable(p, 4242, false);  // an item the menu lacks changes nothing
}

TEST_F(FrameTest, CommandsGoToTheActiveDocumentWindowOrTheTaskWindow) {
    menu_action("&Nuovo")->trigger();
    EXPECT_TRUE(log.empty()) << "a menu command is posted, not sent";
    flush_events();
    EXPECT_TRUE(accel_Translate('N', ss_Ctrl));
    const Window p = page();
    menu_action("&Ripristina\tCtrl+Z")->setEnabled(true);
    menu_action("&Ripristina\tCtrl+Z")->trigger();
    flush_events();
    EXPECT_TRUE(accel_Translate(k_F1 + 6, 0));
    EXPECT_FALSE(accel_Translate('N', 0)) << "the shift state is part of the key";
    EXPECT_EQ(log, (std::vector<std::string>{"task 10696", "task 10696", "page 10612", "page 10630"}));
    win_rec(p).frame->close();  // the close box: unhandled, so the window closes
    EXPECT_FALSE(win_Exists(p));
    EXPECT_EQ(win_GetActiveWindow(), task);
    EXPECT_NE(menu_action("&Nuovo"), nullptr) << "the task window's menu is shown again";
    EXPECT_EQ(menu_action("&Ripristina\tCtrl+Z"), nullptr);
}

// A text editor opened over a page with the page's menu is a document window like the page: while
// it is active the bar shows that menu, and the bar's commands and the command keys typed in it
// reach the editor.
TEST_F(FrameTest, AnEditorWithThePagesMenuShowsItAndGetsItsCommands) {
    const Window p = page();
    EditOptions text;
    text.text = "testo";
    const Window editor = make(edit_Create(w_TopLevel, {20, 40, 320, 240}, "testo.txt", menu_Get(p), task,
                                           {2, 9, 5, 6, 4, 18, 17, 8, 7}, text, logger("editor")));
    win_rec(task).frame->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(win_GetActiveWindow(), editor);
    EXPECT_EQ(menu_action("&Nuovo"), nullptr) << "the task window's menu shows instead of the page's";
    menu_Enable(editor, 10612, true);
    ASSERT_NE(menu_action("&Ripristina\tCtrl+Z"), nullptr);
    menu_action("&Ripristina\tCtrl+Z")->trigger();
    flush_events();
    // F7 as the keyboard gives it, to the editor that has the focus.
    ASSERT_EQ(QApplication::focusWidget(), win_rec(editor).canvas.data());
    QWindow* shown = win_rec(task).frame->windowHandle();
    qt_handleKeyEvent(shown, QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    qt_handleKeyEvent(shown, QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
    flush_events();
    EXPECT_EQ(log, (std::vector<std::string>{"editor 10612", "editor 10630"}));
    EXPECT_EQ(edit_GetText(editor), "testo");
}

// A tool palette that stays on top carries a copy of the page's menu: picked while it is active,
// the bar still shows the page's menu, and its commands reach the page. With the page gone the bar
// is the task window's at once, whatever palette is open, and its items and keys reach the task.
TEST_F(FrameTest, APaletteOnTopNeverTakesTheMenuBar) {
    const Window p = page();
    const Window palette = make(win_Create(w_TopLevel, {300, 0, 354, 300}, "", kPageMenu, task, {wsf_TitleBar, wsf_Close, wsf_TopMost}, logger("palette")));
    win_BringToTop(palette);
    ASSERT_EQ(win_GetActiveWindow(), palette);
    EXPECT_EQ(menu_bar_window(), p);
    menu_Enable(p, 10612, true);
    ASSERT_NE(menu_action("&Ripristina\tCtrl+Z"), nullptr);
    menu_action("&Ripristina\tCtrl+Z")->trigger();
    flush_events();
    EXPECT_TRUE(accel_Translate(k_F1 + 6, 0));
    win_Destroy(p);
    ASSERT_EQ(win_GetActiveWindow(), palette);
    EXPECT_EQ(menu_action("&Ripristina\tCtrl+Z"), nullptr) << "the page's menu went with it";
    ASSERT_NE(menu_action("&Nuovo"), nullptr);
    menu_action("&Nuovo")->trigger();
    flush_events();
    EXPECT_TRUE(accel_Translate('N', ss_Ctrl));
    EXPECT_EQ(log, (std::vector<std::string>{"page 10612", "page 10630", "task 10696", "task 10696"}));
}

// Child and picture windows come and go with every page: their going leaves the menu bar as built.
TEST_F(FrameTest, OnlyADocumentWindowsGoingRebuildsTheMenuBar) {
    const Window p = page();
    const QPointer<QAction> shown = menu_action("&Ripristina\tCtrl+Z");
    ASSERT_TRUE(shown);
    win_Destroy(win_Create(w_Child, {0, 0, 20, 20}, "", 0, p, {}, {}));
    pict_Destroy(pict_Close(pict_Open({0, 0, 8, 8})));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown) << "the bar's actions were not rebuilt";
    win_Destroy(p);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

// A command picked with the mouse whose handler opens a modal dialog, inside whose loop a new
// document window rebuilds the menu bar: the menu that was clicked, and its actions, live until
// the command is over, and the command reaches the window that was active when it was picked.
// The window is destroyed before the posted command of a second pick reaches it: it gets nothing.
TEST_F(FrameTest, AMenuPickedWithTheMouseRunsItsCommandAfterTheMenuHasClosed) {
    Window opened;
    modals->push([&](const ModalRequest&) {
        in_modal_loop([&] { opened = page("opened"); });  // rebuilds the menu bar
        return answer_button(0);
    });
    const Window first = make(win_Create(w_TopLevel, {0, 0, 300, 200}, "pagina", kPageMenu, task, {9},
                                         Handler([this](Window, const Event& e) {
                                             if (!is_menu(e, 10612)) return false;
                                             log.push_back("first 10612");
                                             dlg_Note("Nuova pagina");
                                             return true;
                                         })));
    win_BringToTop(first);
    const auto click = [&](const Window w) {
        menu_Enable(w, 10612, true);
        QMenuBar* bar = qobject_cast<QMainWindow*>(win_rec(task).frame.data())->menuBar();
        QMenu* menu = bar->actions().front()->menu();
        menu->popup(QPoint(0, 0));
        const QPoint at = menu->actionGeometry(menu_action("&Ripristina\tCtrl+Z")).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, menu->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, menu->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(menu, &press);
        QApplication::sendEvent(menu, &release);
        return QPointer<QMenu>(menu);
    };
    const QPointer<QMenu> clicked = click(first);
    EXPECT_TRUE(log.empty()) << "the command waits for the menu to close";
    QApplication::processEvents();
    flush_events();
    EXPECT_EQ(log, std::vector<std::string>{"first 10612"});
    ASSERT_TRUE(win_Exists(opened));
    EXPECT_EQ(win_GetActiveWindow(), opened);
    QApplication::processEvents();
    EXPECT_FALSE(clicked) << "the old menu goes once the command is over";

    click(opened);
    win_Destroy(opened);
    flush_events();
    EXPECT_EQ(log, std::vector<std::string>{"first 10612"}) << "a command posted to a window that has gone is dropped";
}

// A page's child window that holds the focus goes with a rebuild of the page, once while the
// frame is active and once while a dialog is: the page stays the active one, so the next command
// key still reaches it and not an older page.
TEST_F(FrameTest, AFocusedChildWindowsGoingLeavesItsPageActive) {
    const Window older = page("older");
    const Window shown = page("shown");
    QWidget* frame = win_rec(task).frame;
    for (const bool dialog_active : {false, true}) {
        SCOPED_TRACE(dialog_active ? "a dialog active" : "the frame active");
        const Window child = win_Create(w_Child, {10, 10, 60, 60}, "", 0, shown, {}, {});
        frame->activateWindow();
        win_SetFocus(child);
        QApplication::processEvents();
        ASSERT_EQ(win_GetFocus(), child);
        const Window dialog = dialog_active ? make(win_CreateDynDialog(w_ModelessDialog, {"d", {0, 0, 80, 40}, {}}, shown, {}))
                                            : Window{};
        if (dialog_active) {
            win_rec(dialog).frame->activateWindow();
            QApplication::processEvents();
            ASSERT_FALSE(frame->isActiveWindow());
        }
        win_Destroy(child);
        if (dialog_active) win_Destroy(dialog);
        flush_events();
        frame->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(win_GetActiveWindow(), shown) << (win_GetActiveWindow() == older ? "the older page" : "another window");
    }
    EXPECT_TRUE(accel_Translate(k_F1 + 6, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"shown 10630"}));
}

TEST_F(FrameTest, TaskWindowTakesTheClientSizeItIsGiven) {
    toolbar_Create(tb_top, 0, task, {tb_separator_item()});
    win_Move(task, {0, 0, 640, 480});
    QApplication::processEvents();
    EXPECT_EQ(win_GetClientRect(task), (Rct{0, 0, 640, 480}));
}

TEST_F(FrameTest, ToolbarButtonsPostTheirCommandAndFeedTheHelpLine) {
    QImage bmp(20, 20, QImage::Format_RGB32);
    bmp.fill(Qt::gray);
    res_RegisterBitmap(10724, bmp);
    const Window start = toolbar_Create(tb_top, vpi_ComposeRGB(129, 136, 217), task,
                                        {tb_ctrl(10696, 10724, 10725, 10749, "Nuovo;Crea una pagina"), tb_separator_item()});
    const Window help = toolbar_Create(tb_bottom, vpi_ComposeRGB(129, 136, 217), task,
                                       {tb_text_field(10869, 452, "P E L A G R I N", true)});
    EXPECT_EQ(win_GetParent(start), task);

    toolbar_Press(start, 10696);
    EXPECT_TRUE(log.empty()) << "a press is posted, not sent";
    flush_events();
    EXPECT_EQ(log, (std::vector<std::string>{"task 10696"}));

    toolbar_Hover(start, 10696);
    EXPECT_EQ(toolbar_GetText(help, 10869), "Crea una pagina");
    toolbar_SetText(help, 10869, "X=  12");
    EXPECT_EQ(toolbar_GetText(help, 10869), "X=  12");

    toolbar_remove(task);
    EXPECT_FALSE(win_Exists(start));
    EXPECT_FALSE(win_Exists(help));
    EXPECT_TRUE(toolbar_List(task).empty());
}

// A toolbar looks as a Qt toolbar that a style sheet colours, "QToolBar { background: ... }",
// in the frame (the style shades it) and on a page (flat): the bar, its separator, its text
// field, and its button at rest, under the mouse and held down (drawn in the application's
// colours, not the bar's).
TEST_F(FrameTest, ToolbarsLookAsABarColouredByAStyleSheet) {
    win_Move(task, {0, 0, 640, 480});
    QImage bmp(22, 20, QImage::Format_RGB32);
    bmp.fill(Qt::darkCyan);
    res_RegisterBitmap(10724, bmp);
    const Colour background = vpi_ComposeRGB(129, 136, 217);
    ToolbarItem field = tb_text_field(10869, 120, "P E L A G R I N", true);
    field.text_colour = vpi_ComposeRGB(200, 0, 0);
    const std::vector<ToolbarItem> items{tb_ctrl(10696, 10724, 0, 0, "Nuovo;Crea una pagina"), tb_separator_item(), field};
    // The bar's pictures: at rest, its first button under the mouse, held down.
    const auto pictures = [](QToolBar* bar) {
        std::vector<QImage> shots;
        QApplication::processEvents();
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().front()));
        button->setAttribute(Qt::WA_UnderMouse, false);
        shots.push_back(bar->parentWidget()->grab(bar->geometry()).toImage());
        button->setAttribute(Qt::WA_UnderMouse, true);
        shots.push_back(bar->parentWidget()->grab(bar->geometry()).toImage());
        button->setDown(true);
        shots.push_back(bar->parentWidget()->grab(bar->geometry()).toImage());
        return shots;
    };
    for (const bool in_frame : {true, false}) {
        SCOPED_TRACE(in_frame ? "in the frame" : "on a page");
        const Window owner = in_frame ? task : page();
        const Window made = toolbar_Create(tb_top, background, owner, items);
        const std::vector<QImage> ours = pictures(qobject_cast<QToolBar*>(win_rec(made).frame.data()));
        win_Destroy(made);
        auto* bar = new QToolBar;
        bar->setMovable(false);
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(bmp));
        bar->addAction(new QAction(icon, "Nuovo", bar));
        bar->addSeparator();
        auto* label = new QLabel("P E L A G R I N", bar);
        label->setFixedWidth(120);
        label->setStyleSheet("color: #c80000");
        bar->addWidget(label);
        if (auto* frame = qobject_cast<QMainWindow*>(win_rec(owner).frame.data())) {
            frame->addToolBar(Qt::TopToolBarArea, bar);
        } else {
            bar->setParent(win_rec(owner).canvas);
            bar->adjustSize();
        }
        bar->show();
        bar->setStyleSheet("QToolBar { background: #8188d9; }");
        const std::vector<QImage> sheet = pictures(bar);
        delete bar;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            ASSERT_EQ(ours[i].size(), sheet[i].size()) << "picture " << i;
            const QImage a = ours[i].convertToFormat(QImage::Format_RGB32), b = sheet[i].convertToFormat(QImage::Format_RGB32);
            int differing = 0;
            QString first;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y) && !differing++)
                        first = QString("(%1, %2): %3 for %4").arg(x).arg(y).arg(a.pixel(x, y), 0, 16).arg(b.pixel(x, y), 0, 16);
            EXPECT_EQ(differing, 0) << "picture " << i << ", first at " << first.toStdString();
        }
        EXPECT_NE(ours[0], ours[1]) << "a button under the mouse shows it";
    }
}

// Tool windows (document windows that stay on top) stand in front of page windows: a press on a
// tool window, in its client area, in a child window of it or on its caption, brings it in front
// of the other tool window; a press on the page (drawing on it), the page brought to the top, and
// a tool window closed (the page then active) leave the open tool windows in front of the page.
// A window that a press on the page makes stays in front of the page.
TEST_F(FrameTest, ToolWindowsStayInFrontOfThePagesAndAPressRaisesTheOnePressed) {
    win_Move(task, {0, 0, 640, 480});
    Window made_by_press;
    const Window page = make(win_Create(w_TopLevel, {0, 0, 400, 400}, "pagina", 0, task, {3, 9, 4, 17},
                                        Handler([&](Window, const Event& e) {
                                            if (e.kind != e_mousedown || e.point.y < 300) return false;
                                            made_by_press = make(win_Create(w_TopLevel, {60, 200, 200, 300}, "",
                                                                            0, task, {wsf_TitleBar}, Handler()));
                                            return true;
                                        })));
    // Too wide to stand beside each other in the frame: one covers the other.
    const StyleFlags tool{wsf_TitleBar, wsf_Close, wsf_TopMost};
    const Window drawings = make(win_Create(w_TopLevel, {100, 25, 500, 355}, "", 0, task, tool, Handler()));
    const Window inside = win_Create(w_Child, {5, 5, 40, 40}, "", 0, drawings, {}, Handler());
    const Window diagrams = make(win_Create(w_TopLevel, {80, 25, 380, 355}, "", 0, task, tool, Handler()));
    flush_events();
    // The document window that shows at a point of the document area.
    const auto in_front = [&](QPoint at) -> QWidget* {
        for (QWidget* w = win_rec(task).canvas->childAt(at); w; w = w->parentWidget())
            if (w->parentWidget() == win_rec(task).canvas.data()) return w;
        return nullptr;
    };
    const auto press = [](QWidget* target, QPoint at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
        flush_events();
    };
    const QPoint shared(120, 100);  // both tool windows cover it
    ASSERT_EQ(in_front(shared), win_rec(diagrams).frame.data());

    press(win_rec(drawings).canvas, {20, 60});
    EXPECT_EQ(in_front(shared), win_rec(drawings).frame.data()) << "a press in the client area";
    press(win_rec(diagrams).frame, {10, 5});
    EXPECT_EQ(in_front(shared), win_rec(diagrams).frame.data()) << "a press on the caption";
    press(win_rec(inside).canvas, {10, 10});
    EXPECT_EQ(in_front(shared), win_rec(drawings).frame.data()) << "a press in a child window";

    // Points that one tool window covers and the other does not.
    const QPoint drawings_only(390, 100), diagrams_only(90, 100);
    const auto tools_in_front = [&] {
        return in_front(drawings_only) == win_rec(drawings).frame.data() &&
               in_front(diagrams_only) == win_rec(diagrams).frame.data();
    };
    press(win_rec(page).canvas, {300, 100});
    EXPECT_TRUE(tools_in_front()) << "a press on the page";
    EXPECT_EQ(in_front(shared), win_rec(drawings).frame.data()) << "a press on the page";
    press(win_rec(page).frame, {300, 5});
    EXPECT_TRUE(tools_in_front()) << "a press on the page's caption";
    win_BringToTop(page);
    flush_events();
    EXPECT_TRUE(tools_in_front()) << "the page brought to the top";
    EXPECT_EQ(in_front(shared), win_rec(drawings).frame.data()) << "the page brought to the top";
    press(win_rec(page).canvas, {150, 320});
    ASSERT_TRUE(made_by_press);
    EXPECT_EQ(in_front({70, 250}), win_rec(made_by_press).frame.data()) << "the window the press made";

    press(win_rec(drawings).canvas, {20, 60});
    win_Destroy(drawings);
    flush_events();
    EXPECT_EQ(in_front(shared), win_rec(diagrams).frame.data()) << "the other tool window closed";
    EXPECT_EQ(in_front(drawings_only), win_rec(page).frame.data());
    press(win_rec(page).canvas, {300, 100});
    EXPECT_EQ(in_front(shared), win_rec(diagrams).frame.data()) << "a press on the page after the close";
}

// A modeless dialog stands where its place says in the frame's client area, below the menu bar,
// as the window system places a dialog from its owner's client area: never over the menu bar.
TEST_F(FrameTest, AModelessDialogStandsBelowTheFramesMenuBar) {
    win_Move(task, {50, 40, 690, 520});
    auto* frame = qobject_cast<QMainWindow*>(win_rec(task).frame.data());
    ASSERT_TRUE(frame);
    frame->show();
    QApplication::processEvents();
    const Window shown = page();
    const QRect bar(frame->menuBar()->mapToGlobal(QPoint(0, 0)), frame->menuBar()->size());
    ASSERT_GT(bar.height(), 0);
    for (const Rct place : {Rct{0, 0, 80, 40}, Rct{30, 20, 130, 80}}) {
        SCOPED_TRACE(place.left);
        const Window dialog = make(win_CreateDynDialog(w_ModelessDialog, {"d", place, {}}, shown, {}));
        QWidget* window = win_rec(dialog).frame;
        const QRect at = window->geometry();
        EXPECT_FALSE(window->frameGeometry().intersects(bar)) << "over the menu bar, title bar included";
        EXPECT_EQ(at.left(), bar.left() + place.left);
        // Lower by the title bar that the window system gives a window over its client area.
        EXPECT_EQ(at.top(), bar.bottom() + 1 + place.top + (frame->geometry().top() - frame->frameGeometry().top()));
        EXPECT_EQ(at.size(), QSize(place.width(), place.height()));
        win_Destroy(dialog);
    }
}

// Tool windows that have room beside each other stand so: one placed where it would cover another,
// or made to grow over it, moves to the nearest place beside the others where it covers none.
TEST_F(FrameTest, ToolWindowsWithRoomStandBesideEachOther) {
    win_Move(task, {0, 0, 640, 480});
    const StyleFlags tool{wsf_TitleBar, wsf_Close, wsf_TopMost};
    const Window drawings = make(win_Create(w_TopLevel, {100, 25, 154, 355}, "", 0, task, tool, Handler()));
    const Window diagrams = make(win_Create(w_TopLevel, {80, 25, 134, 355}, "", 0, task, tool, Handler()));
    const Window third = make(win_Create(w_TopLevel, {10, 25, 64, 355}, "", 0, task, tool, Handler()));
    flush_events();
    const QRect a = win_rec(drawings).frame->geometry(), b = win_rec(diagrams).frame->geometry(),
                c = win_rec(third).frame->geometry();
    EXPECT_EQ(a.topLeft(), QPoint(100, 25) - QPoint(win_rec(drawings).frame->contentsMargins().left(),
                                                     win_rec(drawings).frame->contentsMargins().top()));
    EXPECT_EQ(b.right() + 1, a.left()) << "placed over the first, the second stands at its left";
    EXPECT_FALSE(c.intersects(a) || c.intersects(b)) << "the third, with no room at their left, stands at their right";
    EXPECT_EQ(c.top(), a.top());
    win_Move(diagrams, {60, 25, 160, 355});
    EXPECT_FALSE(win_rec(diagrams).frame->geometry().intersects(win_rec(drawings).frame->geometry()))
        << "grown over the first";
}

// The program loads its key table before it makes the task window; a key that the table
// names twice must keep one shortcut, or neither entry would ever fire.
TEST_F(GuiTest, KeysLoadedBeforeTheFrameExistsGetOneShortcutEach) {
    res_RegisterAccel(kAccel, {{k_F1 + 6, 0, 10630}, {'T', ss_Ctrl, 10636}, {'T', ss_Ctrl, 10693}});
    accel_Load(kAccel);
    const Window task = make(task_Create({9, 4}, Handler(), 0, "Pelagrin"));
    const auto shortcuts = win_rec(task).frame->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
    QStringList keys;
    for (const QShortcut* s : shortcuts) keys << s->key().toString();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Ctrl+T", "F7"}));
    EXPECT_EQ(accel_Command('T', ss_Ctrl), 10636);
}

// What the task window paints shows on the screen only when multiple-document mode is off: then
// it lies behind the document windows; in the mode the grey document area covers it.
TEST_F(GuiTest, TheTaskWindowsPaintingShowsBehindItsDocumentWindowsOnlyWithoutMultipleDocuments) {
    const auto clear_to = [](Colour c) {
        return Handler([c](Window w, const Event& e) {
            if (e.kind != e_update) return false;
            win_Clear(w, c);
            return true;
        });
    };
    for (const bool documents : {true, false}) {
        SCOPED_TRACE(documents ? "multiple documents" : "one document");
        vpi_SetMultipleDocuments(documents);
        const Window task = make(task_Create({wsf_TitleBar}, clear_to(0), 0, "Pelagrin"));
        vpi_SetMultipleDocuments(true);
        win_Move(task, {0, 0, 400, 300});
        const Window doc = make(win_Create(w_TopLevel, {20, 40, 120, 140}, "pagina", 0, task, {1}, clear_to(255)));
        QApplication::processEvents();
        flush_events();
        EXPECT_EQ(win_GetPixel(task, {5, 5}), 0u) << "the backing image holds the painting either way";
        const QImage shown = win_rec(task).canvas->grab().toImage();
        EXPECT_EQ(shown.pixel(5, 5) == qRgb(0, 0, 0), !documents);
        EXPECT_EQ(shown.pixel(300, 250) == qRgb(0, 0, 0), !documents);
        EXPECT_EQ(shown.pixel(70, 90), qRgb(255, 0, 0)) << "the document window stands in front";
        win_Destroy(doc);
        win_Destroy(task);
    }
}

// A maximised frame without a title bar covers the screen, window manager or not.
TEST_F(GuiTest, AMaximisedFrameWithoutATitleBarCoversTheScreen) {
    const Window task = make(task_Create({wsf_Maximized}, Handler(), 0, "Pelagrin"));
    QApplication::processEvents();
    const Rct screen = vpi_GetScreenRect();
    EXPECT_EQ(win_GetClientRect(task), (Rct{0, 0, screen.width(), screen.height()}));
}
