#include "platform/gui/tree_view.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeView>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// The most characters of a label a tree shows: the view elides a label at its own width, and no
// view is this many pixels wide, so more is never seen. The item view lays out the whole text of
// every row it paints, so a label of megabytes would be laid out on every repaint. Labels are
// cp1252, one byte a character.
constexpr std::size_t kMaxShownLabel = 4096;

// The item model over the nodes a tree window shows. It holds the nodes and nothing else: the
// view asks for a row's text when it paints the row, so no node has an item of its own. An
// index's internal id is its node's index.
class TreeNodesModel : public QAbstractItemModel {
public:
    TreeNodesModel(TreeNodes nodes, QObject* parent) : QAbstractItemModel(parent), nodes_(std::move(nodes)) {}

    const TreeNodes& nodes() const { return nodes_; }
    static TreeNodes::Index node_of(const QModelIndex& index) { return static_cast<TreeNodes::Index>(index.internalId()); }
    QModelIndex index_of(TreeNodes::Index node) const {
        return createIndex(static_cast<int>(nodes_.row(node)), 0, quintptr{node});
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (row < 0 || column != 0 || row >= rowCount(parent)) return {};
        return index_of(parent.isValid() ? nodes_.first_child(node_of(parent)) + static_cast<TreeNodes::Index>(row) : 0);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid()) return {};
        const TreeNodes::Index up = nodes_.parent(node_of(child));
        return up == TreeNodes::kNone ? QModelIndex() : index_of(up);
    }
    int rowCount(const QModelIndex& parent) const override {
        if (!parent.isValid()) return 1;
        return parent.column() == 0 ? static_cast<int>(nodes_.child_count(node_of(parent))) : 0;
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    bool hasChildren(const QModelIndex& parent) const override { return rowCount(parent) > 0; }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags usable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // A leaf says so, so that opening the whole tree keeps no state for its leaves.
        return nodes_.child_count(node_of(index)) ? usable : usable | Qt::ItemNeverHasChildren;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        return from_cp1252(nodes_.label(node_of(index)).substr(0, kMaxShownLabel));
    }

private:
    TreeNodes nodes_;
};

class NodeTreeView : public QTreeView {
public:
    NodeTreeView(Window w, const TreeInfo& info, TreeNodes nodes, QWidget* parent)
        : QTreeView(parent), window_(w), info_(info), model_(new TreeNodesModel(std::move(nodes), this)) {
        setModel(model_);
    }
    Window window() const { return window_; }
    const TreeInfo& info() const { return info_; }
    const TreeNodes& nodes() const { return model_->nodes(); }
    QModelIndex index_of(TreeNodes::Index node) const { return model_->index_of(node); }

    // The first node, in display order, labelled `label`; an invalid index when there is none.
    QModelIndex find(const std::string& label) const {
        const TreeNodes& all = nodes();
        const TreeNodes::Index found = all.find([&](TreeNodes::Index n) { return all.label(n) == label; });
        return found == TreeNodes::kNone ? QModelIndex() : index_of(found);
    }
    // The whole label of the node at `index`, also when its shown text is cut.
    std::string label_at(const QModelIndex& index) const {
        return std::string(nodes().label(TreeNodesModel::node_of(index)));
    }

private:
    Window window_;
    TreeInfo info_;
    TreeNodesModel* model_;
};

// Offers mouse events over the tree to the window's handler; a handled event is not seen by the
// tree itself. Points are given in the tree widget's coordinates, the window's client area.
class TreeMouse : public QObject {
public:
    TreeMouse(NodeTreeView* tree) : QObject(tree), tree_(tree) {}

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
    NodeTreeView* tree_;
};

NodeTreeView* tree_of(Window w) {
    auto* tree = dynamic_cast<NodeTreeView*>(win_rec(w).canvas.data());
    if (!tree) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(w.id) + " is not a tree view");
    return tree;
}

}  // namespace

Window tree_Create(int type, const Rct& client, const std::string& title, Window parent, const StyleFlags& flags,
                   TreeNodes nodes, const TreeInfo& info, Handler handler) {
    auto make_tree = [&](Window w, QWidget* parent_widget) -> QWidget* {
        auto* tree = new NodeTreeView(w, info, std::move(nodes), parent_widget);
        tree->setHeaderHidden(true);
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
        tree->expandAll();
        tree->viewport()->installEventFilter(new TreeMouse(tree));
        return tree;
    };
    return create_window(type, client, title, nullptr, parent, flags, std::move(handler), 0, make_tree);
}

bool tree_SelectAt(Window w, Pnt p) {
    NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->indexAt(tree->viewport()->mapFrom(tree, QPoint(p.x, p.y)));
    if (!index.isValid()) return false;
    tree->setCurrentIndex(index);
    return true;
}

std::string tree_GetSelectedNode(Window w) {
    const NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->currentIndex();
    if (!index.isValid()) raise_gui_error(kErrTreeNoSelection, "the tree has no selected node");
    return tree->label_at(index);
}

bool tree_SelectNode(Window w, const std::string& label) {
    NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->find(label);
    if (index.isValid()) tree->setCurrentIndex(index);
    return index.isValid();
}

void tree_OpenCloseNode(Window w) {
    NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->currentIndex();
    if (index.isValid()) tree->setExpanded(index, !tree->isExpanded(index));
}

bool tree_IsOpen(Window w, const std::string& label) {
    const NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->find(label);
    return index.isValid() && tree->isExpanded(index);
}

Rct tree_NodeRect(Window w, const std::string& label) {
    NodeTreeView* tree = tree_of(w);
    const QModelIndex index = tree->find(label);
    if (!index.isValid()) return {};
    const QRect r = tree->visualRect(index);
    if (r.isEmpty()) return {};
    const QPoint at = tree->viewport()->mapTo(tree, r.topLeft());
    return Rct{at.x(), at.y(), at.x() + r.width(), at.y() + r.height()};
}

TreeNode tree_GetTree(Window w) { return tree_of(w)->nodes().nested(); }

TreeInfo tree_GetInfo(Window w) { return tree_of(w)->info(); }

}  // namespace platform
