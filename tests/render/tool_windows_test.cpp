// Tool windows and toolbars: every drawing button sets its operation, other commands go on to the
// task window and, when it leaves them, to the page window; the close box in author mode hides
// the window, the page window's commands open and close the tool windows with the menu's check
// mark, and the project toolbar is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QToolButton>

#include <set>

#include "platform/gui/app.h"
#include "platform/gui/menu.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window_registry.h"
#include "render/shape_catalogue.h"
#include "render/tool_windows.h"
#include "resources/pictures.h"
#include "shell/page_window.h"
#include "shell/resource_registration.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Event;

// The page window's two tool-window commands, with the facts each keeps.
struct ToolCase {
    int command;
    const char* shown_fact;
    const char* window_fact;
    int first_tool, last_tool;  // the commands of its buttons
};
const ToolCase kToolCases[] = {{10654, "tool_disegni_presente", "finestra_tool_disegni", 10824, 10849},
                               {10655, "tool_diagrammi_presente", "finestra_tool_diagrammi", 10850, 10862}};

class ToolWindowsTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        shell::register_resources(resources::resource_dir(""));
        platform::Handler log([this](Window, const Event& e) {
            if (e.kind == platform::e_menu) commands.push_back(e.command);
            return e.kind == platform::e_menu;
        });
        parent = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 800, 600}, "", 0, {}, {1}, log));
    }
    // A task window and a page window whose handler holds the tool-window commands.
    Window page_with_tool_commands() {
        render::install_tool_windows();
        keep(platform::task_Create({9, 4}, platform::Handler(), 0, "Pelagrin"));
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 400, 300}, kPageFile, 10599, {}, {1},
                                         shell::win_finestra_principale_eh()));
    }
    // A frame whose client is `frame`, a page window of `page` rectangle with the page's menu, and
    // both tool windows opened from that menu in author mode.
    struct ToolsOverPage {
        Window task, page, drawing, diagram;
    };
    ToolsOverPage tools_over_page(const platform::Rct& frame, const platform::Rct& page_rect) {
        render::install_tool_windows();
        ToolsOverPage made;
        made.task = keep(platform::task_Create({9, 4}, platform::Handler(), 0, "Pelagrin"));
        platform::win_Move(made.task, frame);
        made.page = keep(platform::win_Create(platform::w_TopLevel, page_rect, kPageFile, 10599, made.task, {3, 9, 4, 17},
                                              shell::win_finestra_principale_eh()));
        platform::win_BringToTop(made.page);
        set_mode("voduru");
        for (const ToolCase& c : kToolCases) {
            shell::set_single(pagedb::database_stato(), shell::str_fact(c.shown_fact, "falso"));
            EXPECT_TRUE(platform::win_SendEvent(made.page, platform::ev_menu(c.command)));
        }
        const auto tool = [this](const ToolCase& c) {
            return keep(shell::window_of(pagedb::database_stato().first(Pattern::any(c.window_fact))->args()[0]));
        };
        made.drawing = tool(kToolCases[0]);
        made.diagram = tool(kToolCases[1]);
        platform::flush_events();
        return made;
    }
    static std::vector<pagedb::Term> operations() { return facts(pagedb::database_pagina(), "tipo_operazione"); }
    // Presses the button of `command` on whichever toolbar of `w` has it.
    static void press(Window w, int command) {
        for (Window bar : platform::toolbar_List(w)) {
            try {
                platform::toolbar_Press(bar, command);
            } catch (const std::exception&) {  // not a button of this toolbar
            }
        }
        platform::flush_events();
    }
    Window parent;
    std::vector<int> commands;  // menu commands that reached the parent
};

TEST_F(ToolWindowsTest, EveryDrawingButtonChoosesItsCatalogueFigure) {
    const Window drawing = keep(render::win_tool_disegni_Create(parent));
    const Window diagram = keep(render::win_tool_diagrammi_Create(parent));
    EXPECT_EQ(platform::toolbar_List(drawing).size(), 2u);
    EXPECT_EQ(platform::toolbar_List(diagram).size(), 2u);
    const auto& names = render::nomi_del_catalogo();
    for (int i = 0; i < 39; ++i) {
        const int command = 10824 + i;
        press(command < 10850 ? drawing : diagram, command);
        const auto ops = operations();
        ASSERT_EQ(ops.size(), 1u) << command;
        EXPECT_EQ(ops[0].args()[0].as_string(), "disegni " + std::string(names[i])) << command;
    }
    EXPECT_TRUE(commands.empty());
    const std::pair<int, const char*> named[] = {{10838, "disegni cubetti"},    {10833, "disegni triangolo1"},
                                                 {10834, "disegni triangolo2"}, {10827, "disegni roundrect"},
                                                 {10849, "disegni freccia8"},   {10862, "disegni nuvola3"}};
    for (const auto& [command, operation] : named) EXPECT_EQ(render::operazione_del_pulsante(command), operation);
    EXPECT_FALSE(render::operazione_del_pulsante(10823));
    EXPECT_FALSE(render::operazione_del_pulsante(10863));
}

// Each stands where it is placed from the parent's right edge (it grows from there to the right
// when its toolbars need the room).
TEST_F(ToolWindowsTest, WindowsStandAtTheParentsRightEdgeAndAreRecorded) {
    const Window drawing = keep(render::win_tool_disegni_Create(parent));
    const Window diagram = keep(render::win_tool_diagrammi_Create(parent));
    EXPECT_EQ(platform::win_GetOuterRect(drawing).left - platform::win_GetOuterRect(diagram).left, 20);
    EXPECT_EQ(shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_tool_disegni"))->args()[0]), drawing);
    EXPECT_EQ(shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_tool_diagrammi"))->args()[0]),
              diagram);
}

TEST_F(ToolWindowsTest, OtherCommandsOfAToolWindowGoToItsParent) {
    const Window drawing = keep(render::win_tool_disegni_Create(parent));
    platform::win_SendEvent(drawing, platform::ev_menu(10612));
    platform::win_SendEvent(drawing, platform::ev_menu(10850));  // a diagram command, not this window's
    EXPECT_EQ(commands, (std::vector<int>{10612, 10850}));
    EXPECT_TRUE(operations().empty());
}

TEST_F(ToolWindowsTest, CloseBoxHidesTheToolInAuthorModeOnly) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("tool_disegni_presente", "vero"));
    set_mode("zureduv");
    const Window reader_tool = keep(render::win_tool_disegni_Create(parent));
    platform::win_SendEvent(reader_tool, platform::ev_plain(platform::e_closerequest));
    EXPECT_EQ(first_string(pagedb::database_stato(), "tool_disegni_presente"), "vero");
    set_mode("voduru");
    const Window author_tool = keep(render::win_tool_disegni_Create(parent));
    EXPECT_TRUE(platform::win_SendEvent(author_tool, platform::ev_plain(platform::e_closerequest)));
    EXPECT_EQ(first_string(pagedb::database_stato(), "tool_disegni_presente"), "falso");
    EXPECT_FALSE(platform::win_Exists(author_tool));
}

TEST_F(ToolWindowsTest, PageCommandsOpenAndCloseWithTheCheckMark) {
    const Window page = page_with_tool_commands();
    for (const ToolCase& c : kToolCases) {
        shell::set_single(pagedb::database_stato(), shell::str_fact(c.shown_fact, "falso"));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        EXPECT_EQ(first_string(pagedb::database_stato(), c.shown_fact), "vero");
        EXPECT_TRUE(platform::menu_IsChecked(page, c.command));
        const Window tool = shell::window_of(pagedb::database_stato().first(Pattern::any(c.window_fact))->args()[0]);
        keep(tool);
        EXPECT_TRUE(platform::win_Exists(tool));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        EXPECT_EQ(first_string(pagedb::database_stato(), c.shown_fact), "falso");
        EXPECT_FALSE(platform::menu_IsChecked(page, c.command));
        EXPECT_FALSE(platform::win_Exists(tool));
    }
}

TEST_F(ToolWindowsTest, AToolWindowLeftOpenByAnEarlierPageIsNotOpenedTwice) {
    const Window page = page_with_tool_commands();
    auto recorded = [](const char* fact) {
        return shell::window_of(pagedb::database_stato().first(Pattern::any(fact))->args()[0]);
    };
    for (const ToolCase& c : kToolCases) {
        SCOPED_TRACE(c.command);
        shell::set_single(pagedb::database_stato(), shell::str_fact(c.shown_fact, "falso"));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        const Window tool = keep(recorded(c.window_fact));
        // Another page opens: the flag says closed while the window stays open.
        shell::set_single(pagedb::database_stato(), shell::str_fact(c.shown_fact, "falso"));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        EXPECT_EQ(recorded(c.window_fact), tool);
        EXPECT_TRUE(platform::menu_IsChecked(page, c.command));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        EXPECT_FALSE(platform::win_Exists(tool));
    }
}

// Both tool windows, opened from the page's menu, stand in front of the page while they are open:
// after a press on the page (drawing on it) and after the close box of one of them.
TEST_F(ToolWindowsTest, OpenToolWindowsStayInFrontOfThePage) {
    const auto [task, page, drawing, diagram] = tools_over_page({0, 0, 800, 600}, {0, 0, 780, 540});
    QWidget* area = platform::win_rec(task).canvas;
    // A point of each tool window that the other does not cover, and the window shown there.
    const auto own_point = [](Window w, bool right) {
        const QRect r = platform::win_rec(w).frame->geometry();
        return QPoint(right ? r.right() - 3 : r.left() + 3, r.center().y());
    };
    const auto in_front = [&](QPoint at) -> QWidget* {
        for (QWidget* w = area->childAt(at); w; w = w->parentWidget())
            if (w->parentWidget() == area) return w;
        return nullptr;
    };
    const QPoint at_drawing = own_point(drawing, true), at_diagram = own_point(diagram, false);
    const auto press_page = [&] {
        QWidget* canvas = platform::win_rec(page).canvas;
        const QPoint at(100, 400);
        QMouseEvent down(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(canvas, &down);
        QApplication::sendEvent(canvas, &up);
        QApplication::processEvents();
        platform::flush_events();
    };
    press_page();
    EXPECT_EQ(in_front(at_drawing), platform::win_rec(drawing).frame.data()) << "drawing on the page";
    EXPECT_EQ(in_front(at_diagram), platform::win_rec(diagram).frame.data()) << "drawing on the page";

    platform::win_BringToTop(drawing);
    EXPECT_TRUE(platform::win_SendEvent(drawing, platform::ev_plain(platform::e_closerequest)));
    platform::flush_events();
    ASSERT_FALSE(platform::win_Exists(drawing));
    EXPECT_EQ(in_front(at_diagram), platform::win_rec(diagram).frame.data()) << "the drawing tools closed";
    press_page();
    EXPECT_EQ(in_front(at_diagram), platform::win_rec(diagram).frame.data()) << "drawing after the close";
}

TEST_F(ToolWindowsTest, ProjectToolbarPostsItsCommandsToItsWindow) {
    render::tb_project_toolbar_Create(parent);
    ASSERT_EQ(platform::toolbar_List(parent).size(), 1u);
    for (int command : {10612, 10822, 10868, 10643}) press(parent, command);
    EXPECT_EQ(commands, (std::vector<int>{10612, 10822, 10868, 10643}));
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// Opened from the page window's menu, each tool window stands whole in the task window's document
// area and shows every button of its two toolbars whole, none over another.
TEST_F(ToolWindowsTest, EveryToolOfAToolWindowShowsInsideTheFrame) {
    const Window page = page_with_tool_commands();
    auto* frame = qobject_cast<QMainWindow*>(platform::win_rec(platform::vpi_GetTaskWin()).frame.data());
    ASSERT_TRUE(frame);
    frame->show();
    QWidget* area = qobject_cast<QMdiArea*>(frame->centralWidget())->viewport();
    for (const ToolCase& c : kToolCases) {
        SCOPED_TRACE(c.command);
        shell::set_single(pagedb::database_stato(), shell::str_fact(c.shown_fact, "falso"));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c.command)));
        const Window tool = keep(shell::window_of(pagedb::database_stato().first(Pattern::any(c.window_fact))->args()[0]));
        platform::flush_events();
        QWidget* window = platform::win_rec(tool).frame;
        EXPECT_TRUE(area->rect().contains(QRect(window->mapTo(area, QPoint(0, 0)), window->size())))
            << "the window runs out of the frame";
        std::set<int> shown;
        std::vector<QRect> places;
        for (Window bar : platform::toolbar_List(tool)) {
            for (QToolButton* button : platform::win_rec(bar).frame->findChildren<QToolButton*>()) {
                if (!button->defaultAction() || !button->isVisibleTo(frame)) continue;
                const int command = button->defaultAction()->property("command").toInt();
                const QRect place(button->mapTo(area, QPoint(0, 0)), button->size());
                EXPECT_TRUE(area->rect().contains(place)) << command << " runs out of the frame";
                EXPECT_TRUE(QRect(window->mapTo(area, QPoint(0, 0)), window->size()).contains(place))
                    << command << " runs out of its window";
                for (const QRect& other : places) EXPECT_FALSE(place.intersects(other)) << command << " covers a button";
                places.push_back(place);
                shown.insert(command);
            }
        }
        std::set<int> expected;
        for (int command = c.first_tool; command <= c.last_tool; ++command) expected.insert(command);
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// A page command picked on the menu bar while a tool window is the active window reaches the tool
// window, which hands it to the task window; the task window has no use for it, so it goes on to
// the page window: Diagrammi opens the diagram tools, Disegni closes the drawing tools it was
// picked on, each with the check marks of the page menu and of the tool windows' copies of it.
// Nothing goes on in reader mode.
struct PassedOnCase {
    int command;
    const char* mode;
    const char* drawing_shown, *diagram_shown;  // the flags once the command has run
    bool drawing_checked, diagram_checked;      // the menus' check marks then
};
const PassedOnCase kPassedOnCases[] = {{10655, "voduru", "vero", "vero", true, true},
                                       {10654, "voduru", "falso", "falso", false, false},
                                       {10655, "zureduv", "vero", "falso", true, false}};

TEST_F(ToolWindowsTest, PageCommandsPickedOnAToolWindowReachThePageWindow) {
    const Window page = page_with_tool_commands();
    pagedb::database_finestre_prime().add_front(Term::compound("finestra_prima_a", {shell::window_term(page)}));
    auto recorded = [](const char* fact) {
        const auto f = pagedb::database_stato().first(Pattern::any(fact));
        return f ? shell::window_of(f->args()[0]) : Window{};
    };
    for (const PassedOnCase& c : kPassedOnCases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.mode);
        for (const char* shown : {"tool_disegni_presente", "tool_diagrammi_presente"})
            shell::set_single(pagedb::database_stato(), shell::str_fact(shown, "falso"));
        ASSERT_TRUE(platform::win_SendEvent(page, platform::ev_menu(10654)));
        const Window drawing = keep(recorded("finestra_tool_disegni"));
        set_mode(c.mode);
        platform::post_from_screen(drawing, platform::ev_menu(c.command));  // as the menu bar does
        platform::flush_events();
        const Window diagram = keep(recorded("finestra_tool_diagrammi"));
        EXPECT_EQ(first_string(pagedb::database_stato(), "tool_disegni_presente"), c.drawing_shown);
        EXPECT_EQ(first_string(pagedb::database_stato(), "tool_diagrammi_presente"), c.diagram_shown);
        EXPECT_EQ(platform::win_Exists(drawing), c.drawing_checked);
        EXPECT_EQ(platform::win_Exists(diagram), c.diagram_checked);
        EXPECT_EQ(platform::menu_IsChecked(page, 10654), c.drawing_checked);
        EXPECT_EQ(platform::menu_IsChecked(page, 10655), c.diagram_checked);
        // The tool windows' own copies of the menu, which the menu bar shows while one is active.
        for (Window tool : {drawing, diagram}) {
            if (!platform::win_Exists(tool)) continue;
            EXPECT_EQ(platform::menu_IsChecked(tool, 10654), c.drawing_checked);
            EXPECT_EQ(platform::menu_IsChecked(tool, 10655), c.diagram_checked);
        }
        set_mode("voduru");
        for (Window tool : {drawing, diagram})
            if (platform::win_Exists(tool)) platform::win_Destroy(tool);
        for (int item : {10654, 10655}) platform::menu_Check(page, item, false);
        for (const char* fact : {"finestra_tool_disegni", "finestra_tool_diagrammi"})
            pagedb::database_stato().remove_all(fact);
    }
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// The drawing tools and the diagram tools, opened from the page's menu in a frame of 1024 x 740,
// each grown to show its toolbars, stand whole in the document area beside each other, neither
// covering the other; and so they stay after another window took the activation and the frame
// took it back: each shows in front at every point of its own.
TEST_F(ToolWindowsTest, TheToolWindowsStandBesideEachOtherWhicheverIsActivated) {
    const ToolsOverPage made = tools_over_page({0, 0, 1024, 740}, {0, 0, 640, 480});
    auto* frame = qobject_cast<QMainWindow*>(platform::win_rec(made.task).frame.data());
    ASSERT_TRUE(frame);
    frame->show();
    QApplication::processEvents();
    const std::vector<Window> windows{made.drawing, made.diagram};
    const std::vector<QWidget*> tools{platform::win_rec(made.drawing).frame, platform::win_rec(made.diagram).frame};
    QWidget* area = tools[0]->parentWidget();
    const auto each_shows_whole = [&] {
        for (QWidget* tool : tools) {
            const QRect r = tool->geometry();
            EXPECT_TRUE(area->rect().contains(r)) << "a tool window runs out of the frame";
            // Inside the frame's rounded corners.
            for (int y = r.top() + 4; y <= r.bottom() - 4; y += 7)
                for (int x = r.left() + 4; x <= r.right() - 4; x += 7) {
                    QWidget* w = area->childAt(x, y);
                    while (w && w->parentWidget() != area) w = w->parentWidget();
                    if (w != tool) return ::testing::AssertionFailure() << "a tool window covered at " << x << "," << y;
                }
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_FALSE(tools[0]->geometry().intersects(tools[1]->geometry()));
    EXPECT_TRUE(each_shows_whole());
    QWidget other;
    other.setGeometry(100, 100, 200, 200);
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    frame->activateWindow();
    QApplication::processEvents();
    platform::flush_events();
    EXPECT_TRUE(each_shows_whole()) << "after the frame took the activation back";
    for (const Window tool : windows) {
        platform::win_BringToTop(tool);
        EXPECT_TRUE(each_shows_whole()) << "with the other brought forward";
    }
}

}  // namespace
}  // namespace render_test
