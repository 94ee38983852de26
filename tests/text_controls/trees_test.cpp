// Tree files and tree controls: reading, the node tree with its depth limit and cycle cut, the
// tree windows of a page, their node clicks and the author-mode hand-over.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTreeView>
#include <QWidget>

#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "platform/gui/modal.h"
#include "platform/gui/tree_view.h"
#include "platform/gui/window_registry.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "tests/render/render_fixture.h"
#include "text_controls/tree_package.h"
#include "text_controls/trees.h"

using namespace render_test;
using platform::TreeNode;
using text_controls::collect_tree;

namespace {

// The texts are put between the quotes as they are, so a name or action holding a quote would
// break the line.
std::string line(const char* kind, const std::string& parent, const std::string& child, const std::string& action) {
    return std::string(kind) + "(\"" + parent + "\",\"" + child + "\",\"" + action + "\")";
}

TreeNode leaf(const std::string& name) { return {name, false, {}}; }

// The labels of a node tree in one line: a(b,c(d)).
std::string shape(const TreeNode& n) {
    std::string out = n.label;
    if (n.children.empty()) return out;
    out += "(";
    for (std::size_t i = 0; i < n.children.size(); ++i) out += (i ? "," : "") + shape(n.children[i]);
    return out + ")";
}

}  // namespace

class TreesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // While this flag is "vero" a page's trees are made; drawing them sets it to "falso", and
        // a later call then makes none.
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_albero", "vero"));
        saved = shell::mode_switch_services().azione_ipertestuale;
        // The service table is shared beyond this fixture and the lambda holds this, so the former
        // function is kept and TearDown must put it back before the fixture is destroyed.
        shell::mode_switch_services().azione_ipertestuale = [this](platform::Window on, const std::string& a) {
            actions.push_back({on, a});
            return true;
        };
        w = page_window();
    }
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = saved;
        RenderFixture::TearDown();
    }
    // The node tree of the file's lines, from its root.
    std::string tree_of_lines(const std::vector<std::string>& lines) {
        write_page("t.alb", lines);
        // Each call loads into a new database with the same fact kinds, so lines from an earlier
        // case can't join this tree.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_alberi().kinds()));
        text_controls::vedere(db, "t.alb");
        // The first gen_from fact found is the last such line of the file, and its parent is taken
        // as the root. A file with only includes lines has no root and so no tree.
        auto root = db.first(Pattern::any("gen_from"));
        return root ? shape(collect_tree(db, root->args()[0].as_string(), text_controls::kTreeDepth).nested()) : "<no tree>";
    }
    static pagedb::Albero albero(const std::string& file, platform::Rct r, const std::string& direction = "destra") {
        return {file, {r.left, r.top, r.right, r.bottom}, 12, direction};
    }
    // The newest window comes first: for two trees drawn in one call, index 1 is the first in the
    // list and index 0 the second.
    std::vector<platform::Window> tree_windows() const {
        std::vector<platform::Window> out;
        for (const Term& f : facts(pagedb::database_pagina(), "albero_da_ricordare")) out.push_back(shell::window_of(f.args()[0]));
        return out;
    }
    // The press lands 5 pixels inside the label's left edge at half its height, in the tree
    // window's own coordinates. A failed ASSERT leaves only this helper, so the calling test goes
    // on.
    void press(platform::Window tree, const std::string& node, int button) {
        const platform::Rct r = platform::tree_NodeRect(tree, node);
        ASSERT_FALSE(r.empty()) << node;
        platform::win_SendEvent(tree, platform::ev_mouse(platform::e_mousedown, {r.left + 5, (r.top + r.bottom) / 2}, button));
    }

    struct Action {
        platform::Window window;
        std::string text;
    };
    std::vector<Action> actions;
    std::function<bool(platform::Window, const std::string&)> saved;
    platform::Window w;
};

TEST_F(TreesTest, NodeTreesFollowTheFileWithTheirDepthLimitAndCycleCut) {
    std::vector<std::string> chain;
    // The nine lines link ten nodes, n1 to n10. After the reversal n1 -> n2 stands last, which
    // makes n1 the root.
    for (int i = 1; i < 10; ++i) chain.push_back(line("gen_from", "n" + std::to_string(i), "n" + std::to_string(i + 1), ""));
    std::reverse(chain.begin(), chain.end());  // the root is the parent of the last gen_from line
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string tree;
    };
    // In the cycle, b is the root, a is its child, and the second b is shown but not expanded. In
    // the shared case x appears twice, but y hangs only from the x directly under r. The chain
    // stops at n9, the ninth level, and drops n10.
    const Case cases[] = {
        {"children: gen_from in file order, then includes", {line("includes", "a", "i1", ""), line("gen_from", "a", "g1", ""),
                                                             line("includes", "a", "i2", ""), line("gen_from", "a", "g2", "")},
         "a(g1,g2,i1,i2)"},
        {"cycle of two", {line("gen_from", "a", "b", ""), line("gen_from", "b", "a", "")}, "b(a(b))"},
        {"ten levels show nine", chain, "n1(n2(n3(n4(n5(n6(n7(n8(n9))))))))"},
        {"shared node expanded once", {line("gen_from", "c", "x", ""), line("gen_from", "x", "y", ""),
                                       line("gen_from", "r", "c", ""), line("gen_from", "r", "x", "")},
         "r(c(x),x(y))"},
        {"bad lines skipped", {"rubbish", line("gen_from", "a", "b", ""), "gen_from(\"a\",1,\"\")", "altro(\"a\")"}, "a(b)"},
        {"only includes lines", {line("includes", "a", "b", "")}, "<no tree>"},
        {"no file lines at all", {}, "<no tree>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tree_of_lines(c.lines), c.tree);
    }
    // A word that names no direction gives -1, and a tree with such a word is left out of its
    // page.
    EXPECT_EQ(text_controls::orientamento("Destra"), -1) << "the word is compared exactly";
    EXPECT_EQ(text_controls::orientamento("alto"), platform::td_Up);
}

TEST_F(TreesTest, TwoTreesOnAPageEachRunTheirOwnFilesActions) {
    write_page("uno.alb", {line("gen_from", "Corso", "Lezione", "#lezione_1.pag")});
    // Both files have a node called Lezione with different actions, so a lookup in the wrong file
    // would show. The includes line gives Esercizi an action, although its parent X is not part of
    // the tree drawn.
    write_page("due.alb", {line("gen_from", "Esercizi", "Lezione", "<storia>"), line("includes", "X", "Esercizi", "<run>x;")});
    set_mode("zureduv");
    ASSERT_TRUE(text_controls::disegna_controllo_albero(
        w, {albero("uno.alb", {10, 10, 150, 150}), albero("due.alb", {160, 10, 300, 150}, "sinistra")}));
    const auto trees = tree_windows();
    ASSERT_EQ(trees.size(), 2u);
    const platform::Window first = trees[1], second = trees[0];
    EXPECT_EQ(platform::tree_GetTree(first), (TreeNode{"Corso", false, {leaf("Lezione")}}));
    EXPECT_EQ(platform::tree_GetInfo(second).direction, platform::td_Left);
    EXPECT_EQ(platform::win_GetParent(first), w);
    press(first, "Lezione", platform::mb_Left);
    press(second, "Lezione", platform::mb_Left);
    press(second, "Esercizi", platform::mb_Left);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].text, "#lezione_1.pag");
    EXPECT_EQ(actions[1].text, "<storia>");
    EXPECT_EQ(actions[2].text, "<run>x;") << "an includes line names the root of the second tree";
    // The click arrives in the tree's window, but the action is given the page window that holds
    // the tree.
    EXPECT_EQ(actions[0].window, w) << "actions run on the page window";
    EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_per_albero"), "falso");
    EXPECT_EQ(first_string(pagedb::database_stato(), "pagine_proibite"), "proibite");
    // The first call left the flag at "falso", so this one returns false before making a window,
    // and the count below stays at 2.
    EXPECT_FALSE(text_controls::disegna_controllo_albero(w, {albero("uno.alb", {10, 10, 150, 150})}))
        << "a repaint makes no tree again";
    EXPECT_EQ(tree_windows().size(), 2u);
    // The root has no action: a left press only selects it. The right press opens or closes the
    // selected node, wherever it lands.
    press(first, "Corso", platform::mb_Left);
    EXPECT_EQ(actions.size(), 3u);
    press(first, "Lezione", platform::mb_Right);
    EXPECT_FALSE(platform::tree_IsOpen(first, "Corso"));
    EXPECT_EQ(platform::tree_GetSelectedNode(first), "Corso");
}

// Three of the four trees fail, each for its own reason: a file that doesn't exist, a file without
// a gen_from line, and an unknown direction word. The call still returns true.
TEST_F(TreesTest, ATreeThatCannotBeMadeIsLeftOutAndTheOthersAreMade) {
    write_page("buono.alb", {line("gen_from", "a", "b", "")});
    write_page("vuoto.alb", {line("includes", "a", "b", "")});
    ASSERT_TRUE(text_controls::disegna_controllo_albero(
        w, {albero("assente.alb", {0, 0, 50, 50}), albero("vuoto.alb", {0, 0, 50, 50}),
            albero("buono.alb", {0, 0, 50, 50}, "Destra"), albero("buono.alb", {60, 0, 110, 50}, "basso")}));
    ASSERT_EQ(tree_windows().size(), 1u);
    // Registration doesn't depend on the window being made, so the three trees left out have their
    // entries too.
    EXPECT_EQ(facts(pagedb::database_stato(), "struttura_unica").size(), 4u) << "every tree is registered";
    // The newest entry comes first, so this is the last tree of the list, the one with "basso".
    // The font height is kept as a string.
    const Term entry = facts(pagedb::database_stato(), "struttura_unica")[0];
    EXPECT_EQ(entry.args()[1].as_string(), "albero");
    EXPECT_EQ(entry.args()[3].as_string(), "12");
    EXPECT_EQ(entry.args()[4].as_string(), "basso");
    EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_per_albero"), "falso");
    EXPECT_TRUE(platform::win_GetUpdateRect(w).width() > 0) << "author mode repaints the page once more";
}

TEST_F(TreesTest, AuthorModeHandsTheMouseToThePageWindow) {
    write_page("uno.alb", {line("gen_from", "Corso", "Lezione", "<storia>")});
    ASSERT_TRUE(text_controls::disegna_controllo_albero(w, {albero("uno.alb", {40, 30, 200, 200})}));
    const platform::Window tree = tree_windows().at(0);
    // Events that reached the page window while the tree was being made must not count among the
    // two expected below.
    received.clear();
    press(tree, "Lezione", platform::mb_Left);
    platform::win_SendEvent(tree, platform::ev_mouse(platform::e_mouseup, {7, 8}, platform::mb_Left));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].kind, platform::e_mousedown);
    // The point (7, 8) is in the tree's coordinates and must arrive in the page's. As the tree
    // starts at x = 40, the received x has to lie beyond 40.
    EXPECT_EQ(received[1].point, (platform::win_MapPoints(tree, w, {{7, 8}}).front()));
    EXPECT_EQ(received[1].point.x > 40, true);
    EXPECT_TRUE(actions.empty()) << "no action runs in author mode";
    // Asking for the selected node when there is none throws, so the exception itself shows that
    // the press did not select Lezione.
    EXPECT_THROW(platform::tree_GetSelectedNode(tree), pagedb::RunError) << "nor is a node selected";
    auto dragging = pagedb::database_pagina().first(Pattern::any("premuto_per_trascina"));
    ASSERT_TRUE(dragging);
    EXPECT_EQ(dragging->args()[0].as_string(), "vero");
}

// A page tree in reader mode: plain labels at the page's font size on the light grey ground, a
// node's action on a press over it, and nothing on a press beside every node.
TEST_F(TreesTest, ReaderTreeShowsItsNodesAndOnlyAPressOnANodeRunsAnAction) {
    write_page("uno.alb", {line("gen_from", "Corso", "Lezione", "<storia>"), line("gen_from", "Corso", "Prova", "<run>p;")});
    set_mode("zureduv");
    // The height of 14 replaces the helper's 12, so the font check can tell the page's value from
    // the helper's default. Despite the variable's name, the font is expected not to be bold.
    pagedb::Albero bold_tree = albero("uno.alb", {20, 20, 220, 220});
    bold_tree.font_height = 14;
    ASSERT_TRUE(text_controls::disegna_controllo_albero(w, {bold_tree}));
    const platform::Window tree = tree_windows().at(0);
    // 14 points are 14 * 96 / 72 = 18.67 pixels, rounded to 19.
    EXPECT_EQ(platform::win_rec(tree).canvas->font().pixelSize(), 19) << "the page's 14 points at 96 dots per inch";
    EXPECT_FALSE(platform::win_rec(tree).canvas->font().bold());

    const QImage shown = platform::win_rec(tree).canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(192, 192, 192)) << "empty ground";
    const platform::Rct label = platform::tree_NodeRect(tree, "Lezione");
    ASSERT_FALSE(label.empty()) << "the tree opens with its children shown";
    // The ground has a lightness of 192, so pixels under 100 belong to the drawn letters. Asking
    // for more than 10 of them keeps the check independent of the exact glyph shapes.
    int dark = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left; x < label.right; ++x) dark += shown.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10) << "the label's letters";

    press(tree, "Prova", platform::mb_Left);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, "<run>p;");
    // Prova is still selected from the press before. Code that ran the selected node's action
    // without testing the point would add a second entry here.
    platform::win_SendEvent(tree, platform::ev_mouse(platform::e_mousedown, {150, 190}, platform::mb_Left));
    EXPECT_EQ(actions.size(), 1u) << "a press beside every node runs nothing, not the selected node's action";
    EXPECT_EQ(platform::tree_GetSelectedNode(tree), "Prova");
}

// Lone CRs (old Mac files), LFs and CR LFs each end a line of a tree file; a file over the size
// of fact files makes no tree and is named to the user.
TEST_F(TreesTest, TreeFilesEndLinesAtEveryLineEndAndAFileTooLargeIsNamed) {
    // The file is written in the order c, b, a. The root r has b before a, and the includes line
    // hangs c under b, which gives r(b(c),a).
    const std::string a = line("gen_from", "r", "a", ""), b = line("gen_from", "r", "b", ""),
                      c = line("includes", "b", "c", "");
    for (const char* end : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        // No line end follows the last line, so this also checks that a final line without one is
        // read.
        make_file("c/Corsi/t.alb", QByteArray::fromStdString(c + end + b + end + a));
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_alberi().kinds()));
        text_controls::vedere(db, "t.alb");
        EXPECT_EQ(shape(collect_tree(db, "r", text_controls::kTreeDepth).nested()), "r(b(c),a)");
    }

    auto modals = std::make_shared<platform::ScriptedModals>();
    // The answer must be queued before the call that shows the message, because nobody is there to
    // press a button.
    modals->push(platform::answer_button(0));
    platform::set_modal_provider(modals);
    make_file("c/Corsi/grande.alb", QByteArray::fromStdString(a + "\r\n"));
    // The file starts with a line that would make a tree and is then stretched to one byte over
    // the limit, so its size is what gets it refused.
    QFile(host("c/Corsi/grande.alb")).resize(qint64(pagedb::kMaxFactFileBytes) + 1);
    EXPECT_FALSE(text_controls::disegna_albero(w, "grande.alb", {0, 0, 50, 50}, 12, "destra"));
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_NE(modals->log()[0].text.find("grande.alb"), std::string::npos) << modals->log()[0].text;
    EXPECT_NE(modals->log()[0].text.find("grande di 16 MB"), std::string::npos) << modals->log()[0].text;
}

// A label of a megabyte is shown cut (the view lays out only what it shows) while the node keeps
// its whole name: the press finds its action, and the tree gives the name back whole.
TEST_F(TreesTest, AHugeLabelIsCutForDisplayOnlyAndKeepsItsAction) {
    // 1 << 20 is 1,048,576 characters, far above the 4096 allowed for the label on show.
    const std::string huge(1 << 20, 'x');
    write_page("lungo.alb", {line("gen_from", "Corso", huge, "<storia>")});
    set_mode("zureduv");
    ASSERT_TRUE(text_controls::disegna_controllo_albero(w, {albero("lungo.alb", {0, 0, 200, 200})}));
    const platform::Window tree = tree_windows().at(0);
    auto* view = dynamic_cast<QTreeView*>(platform::win_rec(tree).canvas.data());
    ASSERT_TRUE(view);
    const QAbstractItemModel* model = view->model();
    // The inner index is the root's row and the outer one its first child, the node with the long
    // name.
    EXPECT_LE(model->index(0, 0, model->index(0, 0)).data().toString().size(), 4096);
    // The tree gives back the full text and not the shortened one, so press can find the node and
    // its action by the whole name.
    EXPECT_EQ(platform::tree_GetTree(tree).children.at(0).label, huge);
    press(tree, huge, platform::mb_Left);
    EXPECT_EQ(platform::tree_GetSelectedNode(tree), huge);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, "<storia>");
}

// A tree of 700 x 700 nodes: each line is held once (by the tree window, not again in the shared
// tree-file store), the seen nodes are the parents only, and every node of the file is shown.
TEST_F(TreesTest, ALargeTreeIsReadOnceAndBuiltWholeWithItsSeenNodes) {
    // The loop writes 700 * 700 leaf lines and 700 lines that tie each parent to radice. The last
    // line written is radice -> n699, so radice becomes the root.
    std::string text;
    for (int i = 0; i < 700; ++i) {
        const std::string parent = "n" + std::to_string(i);
        for (int j = 0; j < 700; ++j) text += line("gen_from", parent, parent + "_" + std::to_string(j), "") + "\r\n";
        text += line("gen_from", "radice", parent, "") + "\r\n";
    }
    make_file("c/Corsi/grande.alb", QByteArray::fromStdString(text));
    ASSERT_TRUE(text_controls::disegna_albero(w, "grande.alb", {0, 0, 300, 300}, 12, "destra"));
    const platform::Window tree = shell::window_of(facts(pagedb::database_pagina(), "albero_da_ricordare").at(0).args()[0]);
    // The lines held by the window are 700 * 700 + 700 = 700 * 701 = 490,700.
    EXPECT_EQ(text_controls::tree_lines(tree)->count("gen_from"), 700u * 701u);
    EXPECT_EQ(pagedb::database_alberi().count("gen_from"), 0u) << "no second copy of the lines";
    // The parents are radice and n0 to n699, 701 in all; the 490,000 leaves are not noted as seen.
    EXPECT_EQ(pagedb::database_seen_node().count("seen_node"), 701u);
    auto* view = dynamic_cast<QTreeView*>(platform::win_rec(tree).canvas.data());
    ASSERT_TRUE(view);
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = model->index(0, 0);
    ASSERT_EQ(model->rowCount(root), 700);
    EXPECT_EQ(model->index(0, 0, root).data().toString(), "n0");
    // The last parent and its last leaf are checked because a tree cut short by a limit on nodes
    // or rows would lose them first.
    const QModelIndex last = model->index(699, 0, root);
    EXPECT_EQ(model->rowCount(last), 700);
    EXPECT_TRUE(view->isExpanded(last)) << "every parent shows open";
    EXPECT_EQ(model->index(699, 0, last).data().toString(), "n699_699");
}
