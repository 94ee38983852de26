// Trees held flat.
#include "platform/gui/tree_nodes.h"

#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// Gives the children of `node`, whose own label is set, the labels of `from`'s children, and so
// down the tree.
void copy_children(TreeNodes& to, TreeNodes::Index node, const TreeNode& from) {
    const auto count = static_cast<TreeNodes::Index>(from.children.size());
    // The whole block of siblings is added before any of them is descended into, which keeps
    // siblings adjacent. A root with children A and B, where A has child C, gets A=1, B=2, C=3.
    const TreeNodes::Index first = to.add_children(node, count);
    for (TreeNodes::Index i = 0; i < count; ++i) {
        to.set_label(first + i, from.children[i].label, from.children[i].marked);
        copy_children(to, first + i, from.children[i]);
    }
}

}  // namespace

TreeNodes::TreeNodes(std::string_view root_label, bool marked) {
    nodes_.push_back({});
    set_label(0, root_label, marked);
}

TreeNodes TreeNodes::of(const TreeNode& root) {
    TreeNodes tree(root.label, root.marked);
    copy_children(tree, 0, root);
    return tree;
}

void TreeNodes::reserve(std::size_t nodes, std::size_t label_bytes) {
    nodes_.reserve(nodes);
    labels_.reserve(label_bytes);
}

TreeNodes::Index TreeNodes::add_children(Index parent, Index count) {
    // The highest index handed out is thus kNone - 1, so no real node can be mistaken for kNone.
    if (nodes_.size() + count > kNone) throw std::length_error("too many tree nodes");
    const auto first = static_cast<Index>(nodes_.size());
    // Overwrites the parent's only link to its children, so a second call for the same parent
    // would detach the first block.
    nodes_[parent].first_child = first;
    nodes_[parent].child_count = count;
    Node child;
    child.parent = parent;
    nodes_.resize(nodes_.size() + count, child);
    return first;
}

void TreeNodes::set_label(Index node, std::string_view label, bool marked) {
    // Label offsets and sizes are stored in 32 bits, so the shared buffer may not outgrow them.
    if (labels_.size() + label.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("tree labels too long");
    Node& n = nodes_[node];
    n.label_at = static_cast<std::uint32_t>(labels_.size());
    n.label_size = static_cast<std::uint32_t>(label.size());
    n.marked = marked;
    // Labels are only appended; setting a node's label again leaves the old bytes in the buffer.
    labels_.append(label);
}

// The view points into the shared buffer, so a later set_label, which may reallocate it, can leave
// the view dangling.
std::string_view TreeNodes::label(Index node) const {
    return std::string_view(labels_).substr(nodes_[node].label_at, nodes_[node].label_size);
}

TreeNodes::Index TreeNodes::row(Index node) const {
    const Index up = nodes_[node].parent;
    // Works because siblings are adjacent: node 5 under a parent whose first child is 3 is row 2.
    return up == kNone ? 0 : node - nodes_[up].first_child;
}

TreeNode TreeNodes::nested(Index node) const {
    TreeNode out{std::string(label(node)), marked(node), {}};
    out.children.reserve(child_count(node));
    for (Index i = 0; i < child_count(node); ++i) out.children.push_back(nested(first_child(node) + i));
    return out;
}

}  // namespace platform
