// Visualizza > Disegni picked with the MOUSE on a page: the drawing tools' window opens inside the
// program's window and shows the picture of every one of its tools. With the drawing tools the
// active window, Visualizza > Diagrammi picked with the mouse still reaches the page and opens the
// diagram tools, and Visualizza > Disegni picked again closes the drawing tools. File > Esci picked
// with the drawing tools open closes the page and leaves the start menus, whose first item acts.
// The diagram tools open beside the drawing tools, and a click on either hides none of the other.
// The modeless "Suono marcato" opens below the frame's menu bar and stays in front of the frame
// after a click on the menu bar, as the drawing tools do.
#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/dialog_units.h"
#include "tests/e2e/tool_pictures.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The released pictures of the drawing tools: the shapes, the lines and the arrows.
const std::vector<int> kDrawingPictures = {10756, 10757, 10758, 10759, 10753, 10761, 10762, 10763, 10770,
                                           10764, 10765, 10766, 10767, 10768, 10769, 10771, 10772, 10773,
                                           10774, 10775, 10776, 10777, 10778, 10779, 10780, 10781};
// The released pictures of the diagram tools: the balloons and the callouts.
const std::vector<int> kDiagramPictures = {10793, 10794, 10795, 10783, 10784, 10785, 10786,
                                           10787, 10788, 10789, 10790, 10791, 10792};

// The File menus: the page's "E&sci" among its enabled items, and the start menu's first item.
constexpr int kToolsFileMenu = 0, kToolsPageEsci = 6, kToolsStartNuovo = 0;

bool shows_in(const Shot& shot, const QImage& p, const ScreenRect& area) { return found_in(shot, p, area).has_value(); }

// The tools whose pictures do not show inside `area`.
std::vector<int> missing(const Shot& shot, const std::vector<int>& pictures, const ScreenRect& area) {
    std::vector<int> out;
    for (int id : pictures)
        if (!shows_in(shot, picture(id), area)) out.push_back(id);
    return out;
}

TEST(ToolWindows, TheDrawingToolsPickedFromVisualizzaShowAllInsideTheFrame) {
    VoduruSession s("lezione_1.pag", "altrove");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const XWindow task = s.task_window();
    const ScreenRect frame = window_rect(s.display(), task);
    ASSERT_TRUE(pick_menu_item(s.display(), task, kVisualizza, kDisegni));
    std::vector<int> unseen = kDrawingPictures;
    EXPECT_TRUE(wait_until([&] { return (unseen = missing(screenshot(s.display()), kDrawingPictures, frame)).empty(); }))
        << unseen.size() << " tools do not show inside the frame, the first " << unseen.front();
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("tool_windows.png");
}

// lezione_3 in voduru started from "altrove", with Visualizza > Disegni picked with the mouse: the
// drawing tools' window shows all its tools and is the active window, while the menu bar keeps the
// page's menu; the bar's titles all show plain again (none kept lit by the pick).
struct DrawingToolsShown {
    XWindow task = 0;
    ScreenRect frame{};
};

void open_drawing_tools(VoduruSession& s, DrawingToolsShown& tools) {
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "lezione_3 did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    tools.task = s.task_window();
    tools.frame = window_rect(s.display(), tools.task);
    const std::size_t titles = menu_bar_titles(s.display(), tools.task).size();
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kVisualizza, kDisegni)) << "Visualizza > Disegni";
    ASSERT_TRUE(wait_until([&] { return missing(screenshot(s.display()), kDrawingPictures, tools.frame).empty(); }))
        << "the drawing tools did not open";
    move_pointer(s.display(), at(*origin, {300, 470}));
    ASSERT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), tools.task).size() == titles; }));
}

// Diagrammi is picked while the drawing tools are the active window.
TEST(ToolWindows, DiagrammiPickedWhileTheDrawingToolsAreActiveOpensTheDiagramTools) {
    VoduruSession s("lezione_3.pag", "altrove");
    DrawingToolsShown tools;
    ASSERT_NO_FATAL_FAILURE(open_drawing_tools(s, tools));
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kVisualizza, kDiagrammi)) << "Visualizza > Diagrammi";
    std::vector<int> unseen = kDiagramPictures;
    EXPECT_TRUE(wait_until(
        [&] { return (unseen = missing(screenshot(s.display()), kDiagramPictures, tools.frame)).empty(); }))
        << unseen.size() << " diagram tools do not show, the first " << unseen.front();
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("diagram_tools.png");
}

// Disegni picked again while the drawing tools are the active window closes them: none of their tools
// shows any more.
TEST(ToolWindows, DisegniPickedWhileTheDrawingToolsAreActiveClosesThem) {
    VoduruSession s("lezione_3.pag", "altrove");
    DrawingToolsShown tools;
    ASSERT_NO_FATAL_FAILURE(open_drawing_tools(s, tools));
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kVisualizza, kDisegni)) << "Visualizza > Disegni again";
    std::vector<int> unseen;
    EXPECT_TRUE(wait_until([&] {
        return (unseen = missing(screenshot(s.display()), kDrawingPictures, tools.frame)).size() == kDrawingPictures.size();
    })) << kDrawingPictures.size() - unseen.size() << " drawing tools still show";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("drawing_tools_closed.png");
}

// File > Esci is picked on the page's menu while the drawing tools are the active window: the page
// closes, the tools stay, and the bar shows the start menus ("File" and "Aiuto"), whose first item,
// picked with the mouse, opens "Nuova pagina".
TEST(ToolWindows, EsciWithTheDrawingToolsOpenLeavesTheStartMenusAndTheirFirstItemActs) {
    VoduruSession s("lezione_3.pag", "altrove");
    DrawingToolsShown tools;
    ASSERT_NO_FATAL_FAILURE(open_drawing_tools(s, tools));
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kToolsFileMenu, kToolsPageEsci)) << "File > Esci";
    EXPECT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), tools.task).size() == 2; }))
        << "the bar keeps " << menu_bar_titles(s.display(), tools.task).size() << " menus";
    EXPECT_FALSE(find_colour_run(screenshot(s.display()), kPageWhite, 600)) << "the page is left on the screen";
    ASSERT_TRUE(missing(screenshot(s.display()), kDrawingPictures, tools.frame).empty()) << "the drawing tools closed too";
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kToolsFileMenu, kToolsStartNuovo)) << "File > Nuovo";
    EXPECT_TRUE(wait_for_window(s.display(), "Nuova pagina")) << "the start menu's first item opened nothing";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("esci_with_tools.png");
}

// The diagram tools open beside the drawing tools, which grow for their two toolbars: neither
// covers the other, every tool of both shows; and so it stays once a click on the drawing tools (a
// button of their right column) has brought them forward.
TEST(ToolWindows, TheDiagramToolsOpenBesideTheDrawingToolsAndAClickHidesNone) {
    VoduruSession s("lezione_3.pag", "altrove");
    DrawingToolsShown tools;
    ASSERT_NO_FATAL_FAILURE(open_drawing_tools(s, tools));
    const QImage last = picture(kDrawingPictures.back());
    const std::optional<ScreenPoint> button = found_in(screenshot(s.display()), last, tools.frame);
    ASSERT_TRUE(button) << "the drawing tools' last button does not show";
    ASSERT_TRUE(pick_menu_item(s.display(), tools.task, kVisualizza, kDiagrammi)) << "Visualizza > Diagrammi";
    ASSERT_TRUE(wait_until([&] { return missing(screenshot(s.display()), kDiagramPictures, tools.frame).empty(); }))
        << "the diagram tools did not open";
    std::vector<int> unseen = missing(screenshot(s.display()), kDrawingPictures, tools.frame);
    EXPECT_TRUE(unseen.empty()) << "the diagram tools cover " << unseen.size() << " drawing tools";

    click(s.display(), {button->x + last.width() - 3, button->y + last.height() / 2});
    ASSERT_TRUE(wait_for_program(s.display(), tools.task)) << "the program did not answer after the click";
    unseen = missing(screenshot(s.display()), kDrawingPictures, tools.frame);
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " drawing tools covered";
    unseen = missing(screenshot(s.display()), kDiagramPictures, tools.frame);
    EXPECT_TRUE(unseen.empty()) << "the drawing tools brought forward cover " << unseen.size() << " diagram tools";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("tools_raised.png");
}

// Produzione > Marca Suono picked with the mouse and a rectangle drawn on the page open the
// modeless "Suono marcato" over the frame, transient for the frame as the window system is told;
// a click on the frame's menu bar (a menu opened and closed on its title) leaves it in front: the
// dialog shows as it did, and its buttons are still reached by the mouse.
TEST(ToolWindows, SuonoMarcatoStaysInFrontAfterAClickOnTheMenuBar) {
    constexpr int kProduzione = 7, kMarcaSuono = 4;
    VoduruSession s("lezione_3.pag", "altrove");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "lezione_3 did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const XWindow task = s.task_window();
    ASSERT_TRUE(pick_menu_item(s.display(), task, kProduzione, kMarcaSuono)) << "Produzione > Marca Suono";
    // A band over the free part of the page, between its blue and red boxes.
    drag(s.display(), at(*origin, {270, 400}), at(*origin, {500, 480}));
    const XWindow dialog = wait_for_window(s.display(), "Suono marcato");
    ASSERT_TRUE(dialog) << "the rectangle opened no \"Suono marcato\"";
    const ScreenRect area = window_rect(s.display(), dialog);
    const ScreenRect frame = window_rect(s.display(), task);
    ASSERT_TRUE(area.x < frame.x + frame.width && frame.x < area.x + area.width && area.y < frame.y + frame.height &&
                frame.y < area.y + area.height)
        << "the dialog does not stand over the frame";
    for (const ScreenPoint title : menu_bar_titles(s.display(), task))
        EXPECT_FALSE(title.x >= area.x && title.x < area.x + area.width && title.y >= area.y && title.y < area.y + area.height)
            << "the dialog stands over the frame's menu bar";
    // A window manager keeps it in front of the frame, whatever brings the frame forward.
    EXPECT_EQ(transient_for(s.display(), dialog), task) << "\"Suono marcato\" does not belong to the frame";
    move_pointer(s.display(), {frame.x + frame.width - 5, frame.y + frame.height - 5});
    const Shot before = screenshot(s.display(), area);

    const std::vector<ScreenPoint> titles = menu_bar_titles(s.display(), task);
    ASSERT_FALSE(titles.empty());
    ASSERT_TRUE(open_menu_by_mouse(s.display(), titles.front()));
    click(s.display(), titles.front());  // the same title closes it
    ASSERT_TRUE(wait_until([&] { return popup_windows(s.display()).empty(); }));
    move_pointer(s.display(), {frame.x + frame.width - 5, frame.y + frame.height - 5});
    EXPECT_TRUE(wait_until([&] { return screenshot(s.display(), area).pixels == before.pixels; }))
        << "\"Suono marcato\" went behind the frame";
    // "Wav ..." still answers the mouse: its file dialog opens.
    click(s.display(), control(dialog_area(s.display(), dialog, "Suono marcato"), 6, 6, 44, 13));
    EXPECT_TRUE(wait_for_window(s.display(), "Carica il file sonoro")) << "the dialog's button is out of reach";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("suono_marcato.png");
}

}  // namespace
}  // namespace e2e
