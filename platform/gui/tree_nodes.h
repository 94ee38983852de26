#pragma once
// Trees of named nodes as tree-view windows show them. A tree may have hundreds of thousands of
// nodes, so the tree a window shows is held flat (`TreeNodes`): one small record per node and
// every label in one buffer. `TreeNode` is the same tree as nested values, for small trees and
// for reading a tree back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One node: its label (cp1252), whether it is marked, and its children in display order.
struct TreeNode {
    std::string label;
    bool marked = false;
    std::vector<TreeNode> children;
    bool operator==(const TreeNode&) const = default;
};

// A tree held flat. Node 0 is the root; the children of a node stand together, in display
// order, and a node is given all its children at once (`add_children`). Nodes are named by
// their index, which never changes.
class TreeNodes {
public:
    using Index = std::uint32_t;
    static constexpr Index kNone = UINT32_MAX;

    // A tree of the root alone.
    explicit TreeNodes(std::string_view root_label, bool marked = false);
    // The same tree as `root`.
    static TreeNodes of(const TreeNode& root);

    // Room for `nodes` nodes and `label_bytes` bytes of labels in all, so that a tree whose
    // size is known beforehand is built without growing its storage.
    void reserve(std::size_t nodes, std::size_t label_bytes);
    // Gives `parent`, which has no children yet, `count` children with empty labels; the index of
    // the first (the others follow it). Nothing is added when `count` is 0.
    Index add_children(Index parent, Index count);
    // Sets the label of a node added with an empty one.
    void set_label(Index node, std::string_view label, bool marked = false);

    std::size_t size() const { return nodes_.size(); }
    std::string_view label(Index node) const;
    bool marked(Index node) const { return nodes_[node].marked; }
    // The node's parent; kNone for the root.
    Index parent(Index node) const { return nodes_[node].parent; }
    Index first_child(Index node) const { return nodes_[node].first_child; }
    Index child_count(Index node) const { return nodes_[node].child_count; }
    // The node's place among its parent's children (0 for the root).
    Index row(Index node) const;

    // The nodes in display order (a node, then the subtrees of its children in order) until
    // fn(Index) returns true; that node, or kNone.
    template <class Fn>
    Index find(Fn&& fn) const;

    // The subtree of `node` as nested values.
    TreeNode nested(Index node = 0) const;

private:
    struct Node {
        Index parent = kNone;
        Index first_child = 0;
        Index child_count = 0;
        std::uint32_t label_at = 0;
        std::uint32_t label_size = 0;
        bool marked = false;
    };
    std::vector<Node> nodes_;
    std::string labels_;
};

template <class Fn>
TreeNodes::Index TreeNodes::find(Fn&& fn) const {
    // The next child to visit of each open node, root first; a tree may be as deep as it has nodes.
    std::vector<std::pair<Index, Index>> open;
    if (fn(Index{0})) return 0;
    open.push_back({0, 0});
    while (!open.empty()) {
        auto& [node, next] = open.back();
        if (next == nodes_[node].child_count) {
            open.pop_back();
            continue;
        }
        const Index child = nodes_[node].first_child + next++;
        if (fn(child)) return child;
        if (nodes_[child].child_count) open.push_back({child, 0});
    }
    return kNone;
}

}  // namespace platform
