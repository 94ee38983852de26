// Tree-view windows: nodes, selection, opening and closing, and mouse events offered to the
// handler before the tree's own handling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeView>

#include "gui_fixture.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/tree_view.h"
#include "platform/gui/window_registry.h"

using namespace platform;

namespace {

// Builds tree windows from small node trees and checks what they show, select and refuse. Nodes
// are addressed by label, and tree_NodeRect links a label to the screen: its rectangle is empty
// while the node is hidden, and its middle gives the point for a simulated press. The sample has a
// root with two children, the first with a child of its own, so one closing hides exactly one
// node.
TreeNode sample_tree() {
    return TreeNode{"radice", false, {{"capitolo", false, {{"lezione", false, {}}}}, {"citt\xE0", false, {}}}};
}

}  // namespace

class TreeViewTest : public GuiTest {
protected:
    Window tree(Handler h = {}, int direction = td_Right) {
        const Window page = top(400, 300);
        return make(tree_Create(w_Child, {10, 20, 210, 220}, "Project Tree", page, {1, 18, 17}, TreeNodes::of(sample_tree()),
                                TreeInfo{font_Create(ff_Times, 0, 14), direction}, std::move(h)));
    }
    // Sends a press alone, with no release, straight to the viewport, where the tree view takes
    // its mouse input. The point is given in the canvas's coordinates and mapped to the viewport's
    // first.
    static void click(Window w, Pnt at, Qt::MouseButton button) {
        auto* tree = static_cast<QTreeView*>(win_rec(w).canvas.data());
        const QPoint p = tree->viewport()->mapFrom(tree, QPoint(at.x, at.y));
        QMouseEvent press(QEvent::MouseButtonPress, p, tree->viewport()->mapToGlobal(p), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &press);
    }
    static Pnt middle(const Rct& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(TreeViewTest, ShowsTheTreeOpenWithItsFontAndLabelsAsBytes) {
    const Window w = tree();
    EXPECT_EQ(tree_GetTree(w), sample_tree());
    EXPECT_TRUE(tree_IsOpen(w, "radice"));
    EXPECT_TRUE(tree_IsOpen(w, "capitolo"));
    EXPECT_EQ(win_GetText(w), "Project Tree");
    // 14 * 96 / 72 = 18.67, rounded to 19 pixels.
    EXPECT_EQ(win_rec(w).canvas->font().pixelSize(), 19) << "14 points at 96 dots per inch";
    // The window spans 10 to 210 and 20 to 220, so its client area is 200 by 200 and starts at 0,
    // 0.
    EXPECT_EQ(win_GetClientRect(w), (Rct{0, 0, 200, 200}));
    EXPECT_FALSE(tree_NodeRect(w, "citt\xE0").empty());
}

TEST_F(TreeViewTest, SelectsOpensAndClosesNodes) {
    const Window w = tree();
    expect_run_errors({{"no selection yet", [&] { tree_GetSelectedNode(w); }, kErrTreeNoSelection}});
    EXPECT_TRUE(tree_SelectAt(w, middle(tree_NodeRect(w, "lezione"))));
    EXPECT_EQ(tree_GetSelectedNode(w), "lezione");
    EXPECT_FALSE(tree_SelectAt(w, {5, 195})) << "below the last node";
    EXPECT_EQ(tree_GetSelectedNode(w), "lezione") << "a press on no node keeps the selection";
    // tree_OpenCloseNode takes no label and toggles the selected node, so the selection must move
    // from lezione to capitolo first.
    ASSERT_TRUE(tree_SelectNode(w, "capitolo"));
    tree_OpenCloseNode(w);
    EXPECT_FALSE(tree_IsOpen(w, "capitolo"));
    EXPECT_TRUE(tree_NodeRect(w, "lezione").empty()) << "a closed node hides its children";
    tree_OpenCloseNode(w);
    EXPECT_TRUE(tree_IsOpen(w, "capitolo"));
    EXPECT_FALSE(tree_SelectNode(w, "assente"));
}

// A label shown twice names the node shown first: the one under the first child, before the
// root's own second child.
TEST_F(TreeViewTest, ALabelShownTwiceNamesTheNodeShownFirst) {
    const Window page = top(400, 300);
    // The first x is a leaf under c, the second holds y, so the two can be told apart by whether
    // they are open.
    const TreeNode twice{"r", false, {{"c", false, {{"x", false, {}}}}, {"x", false, {{"y", false, {}}}}}};
    const Window w = make(tree_Create(w_Child, {10, 20, 210, 220}, "Project Tree", page, {1, 18, 17},
                                      TreeNodes::of(twice), TreeInfo{font_Create(ff_Times, 0, 14), td_Right}, {}));
    EXPECT_EQ(tree_GetTree(w), twice);
    EXPECT_EQ(tree_NodeRect(w, "x").top, tree_NodeRect(w, "c").bottom) << "the row right under c";
    EXPECT_FALSE(tree_IsOpen(w, "x")) << "a leaf shows no children";
    ASSERT_TRUE(tree_SelectNode(w, "c"));
    tree_OpenCloseNode(w);
    // The second x is still on screen here, so an empty rectangle shows that the search does not
    // pass over a hidden first match.
    EXPECT_TRUE(tree_NodeRect(w, "x").empty()) << "still the x under c, hidden now";
    // A visible y proves that the second x is still shown and open.
    EXPECT_FALSE(tree_NodeRect(w, "y").empty());
}

TEST_F(TreeViewTest, MouseGoesToTheHandlerFirstInTheClientsCoordinates) {
    // Captured by reference, so the same handler first keeps the press and later, once this is
    // false, leaves it to the tree.
    bool take = true;
    std::vector<Event> got;
    const Window w = tree(Handler([&](Window, const Event& e) {
        if (e.kind != e_mousedown) return false;
        got.push_back(e);
        return take;
    }));
    const Pnt at = middle(tree_NodeRect(w, "citt\xE0"));
    click(w, at, Qt::RightButton);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].point, at);
    EXPECT_EQ(got[0].button, mb_Right);
    // With nothing selected the query raises an error, which here proves that the right press did
    // not reach the tree's own handling.
    EXPECT_THROW(tree_GetSelectedNode(w), pagedb::RunError) << "a handled press is not seen by the tree";
    take = false;
    click(w, at, Qt::LeftButton);
    EXPECT_EQ(tree_GetSelectedNode(w), "citt\xE0") << "a press the handler leaves selects the node";
}

TEST_F(TreeViewTest, ATreeGrowingToTheLeftIsMirroredAndAnyOtherWindowIsRefused) {
    const Window w = tree({}, td_Left);
    EXPECT_EQ(tree_GetInfo(w).direction, td_Left);
    EXPECT_EQ(win_rec(w).canvas->layoutDirection(), Qt::RightToLeft);
    const Window plain = top(50, 50);
    // A plain window has no tree behind it, so the call raises the invalid parameter error.
    expect_run_errors({{"not a tree", [&] { tree_OpenCloseNode(plain); }, kErrInvalidParameter}});
}
