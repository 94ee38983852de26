#include "platform/gui/tree_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

constexpr int kMarkedRole = Qt::UserRole + 1;
// The whole label of a node whose shown text is cut.
constexpr int kLabelRole = Qt::UserRole + 2;
// The most characters of a label a tree shows: the view elides a label at its own width, and no
// view is this many pixels wide, so more is never seen. The item view lays out the whole text of
// every row it paints, so a label of megabytes would be laid out on every repaint.
constexpr qsizetype kMaxShownLabel = 4096;

class TreeWidget : public QTreeWidget {
public:
    TreeWidget(Window w, const TreeInfo& info, QWidget* parent) : QTreeWidget(parent), window_(w), info_(info) {}
    Window window() const { return window_; }
    const TreeInfo& info() const { return info_; }

private:
    Window window_;
    TreeInfo info_;
};

// Offers mouse events over the tree to the window's handler; a handled event is not seen by the
// tree itself. Points are given in the tree widget's coordinates, the window's client area.
class TreeMouse : public QObject {
public:
    TreeMouse(TreeWidget* tree) : QObject(tree), tree_(tree) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        EventKind kind;
        switch (e->type()) {
        case QEvent::MouseButtonPress: kind = e_mousedown; break;
        case QEvent::MouseButtonRelease: kind = e_mouseup; break;
        case QEvent::MouseButtonDblClick: kind = e_mousedbl; break;
        case QEvent::MouseMove: kind = e_mousemove; break;
        default: return false;
        }
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = tree_->viewport()->mapTo(tree_, m->position().toPoint());
        const int button = m->button() == Qt::RightButton ? mb_Right : m->button() == Qt::MiddleButton ? mb_Middle : mb_Left;
        Event ev = ev_mouse(kind, Pnt{at.x(), at.y()}, button, shift_state(m->modifiers()));
        if (kind == e_mousemove)
            ev.buttons = (m->buttons() & Qt::LeftButton ? 1 : 0) | (m->buttons() & Qt::RightButton ? 2 : 0) |
                         (m->buttons() & Qt::MiddleButton ? 4 : 0);
        return deliver_from_screen(tree_->window(), ev);
    }

private:
    TreeWidget* tree_;
};

QTreeWidgetItem* make_item(const TreeNode& node) {
    QString label = from_cp1252(node.label);
    auto* item = new QTreeWidgetItem();
    if (label.size() > kMaxShownLabel) {
        item->setText(0, label.left(kMaxShownLabel));
        item->setData(0, kLabelRole, label);
    } else {
        item->setText(0, label);
    }
    if (node.marked) item->setData(0, kMarkedRole, true);
    for (const TreeNode& child : node.children) item->addChild(make_item(child));
    return item;
}

// The node's whole label, also when its shown text is cut.
QString label_of(const QTreeWidgetItem* item) {
    const QVariant whole = item->data(0, kLabelRole);
    return whole.isValid() ? whole.toString() : item->text(0);
}

TreeNode node_of(const QTreeWidgetItem* item) {
    TreeNode node{to_cp1252(label_of(item)), item->data(0, kMarkedRole).toBool(), {}};
    for (int i = 0; i < item->childCount(); ++i) node.children.push_back(node_of(item->child(i)));
    return node;
}

TreeWidget* tree_of(Window w) {
    auto* tree = dynamic_cast<TreeWidget*>(win_rec(w).canvas.data());
    if (!tree) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(w.id) + " is not a tree view");
    return tree;
}

QTreeWidgetItem* find_item(QTreeWidget* tree, const std::string& label) {
    const QString wanted = from_cp1252(label);
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (label_of(*it) == wanted) return *it;
    return nullptr;
}

}  // namespace

Window tree_Create(int type, const Rct& client, const std::string& title, Window parent, const StyleFlags& flags,
                   const TreeNode& root, const TreeInfo& info, Handler handler) {
    auto make_tree = [&](Window w, QWidget* parent_widget) -> QWidget* {
        auto* tree = new TreeWidget(w, info, parent_widget);
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        // Every row has the one font and no icon: rows are laid out from the first one alone.
        tree->setUniformRowHeights(true);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setExpandsOnDoubleClick(true);
        if (!info.font.empty()) tree->setFont(qfont_from_bytes(info.font));
        if (info.direction == td_Left) tree->setLayoutDirection(Qt::RightToLeft);
        // The package's background: light grey.
        QPalette palette = tree->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        tree->setPalette(palette);
        tree->addTopLevelItem(make_item(root));
        tree->expandAll();
        tree->viewport()->installEventFilter(new TreeMouse(tree));
        return tree;
    };
    return create_window(type, client, title, nullptr, parent, flags, std::move(handler), 0, make_tree);
}

bool tree_SelectAt(Window w, Pnt p) {
    TreeWidget* tree = tree_of(w);
    QTreeWidgetItem* item = tree->itemAt(tree->viewport()->mapFrom(tree, QPoint(p.x, p.y)));
    if (!item) return false;
    tree->setCurrentItem(item);
    return true;
}

std::string tree_GetSelectedNode(Window w) {
    const QTreeWidgetItem* item = tree_of(w)->currentItem();
    if (!item) raise_gui_error(kErrTreeNoSelection, "the tree has no selected node");
    return to_cp1252(label_of(item));
}

bool tree_SelectNode(Window w, const std::string& label) {
    TreeWidget* tree = tree_of(w);
    QTreeWidgetItem* item = find_item(tree, label);
    if (item) tree->setCurrentItem(item);
    return item != nullptr;
}

void tree_OpenCloseNode(Window w) {
    QTreeWidgetItem* item = tree_of(w)->currentItem();
    if (item) item->setExpanded(!item->isExpanded());
}

bool tree_IsOpen(Window w, const std::string& label) {
    const QTreeWidgetItem* item = find_item(tree_of(w), label);
    return item && item->isExpanded();
}

Rct tree_NodeRect(Window w, const std::string& label) {
    TreeWidget* tree = tree_of(w);
    QTreeWidgetItem* item = find_item(tree, label);
    if (!item) return {};
    const QRect r = tree->visualItemRect(item);
    if (r.isEmpty()) return {};
    const QPoint at = tree->viewport()->mapTo(tree, r.topLeft());
    return Rct{at.x(), at.y(), at.x() + r.width(), at.y() + r.height()};
}

TreeNode tree_GetTree(Window w) {
    const TreeWidget* tree = tree_of(w);
    return tree->topLevelItemCount() ? node_of(tree->topLevelItem(0)) : TreeNode{};
}

TreeInfo tree_GetInfo(Window w) { return tree_of(w)->info(); }

}  // namespace platform
