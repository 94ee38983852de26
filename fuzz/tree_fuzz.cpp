// Feeds arbitrary bytes to the reader of tree files ("*.alb") as a file's text, and builds the
// node tree of its root. Every input must read to gen_from and includes lines only, and its node
// tree must hold at most one node more than the file has lines (each node is expanded once) and
// no more than the levels a tree shows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "pagedb/databases.h"
#include "text_controls/tree_lines.h"
#include "text_controls/trees.h"

namespace {

std::size_t count_nodes(const platform::TreeNode& node, int level) {
    if (level > text_controls::kTreeDepth) __builtin_trap();
    std::size_t n = 1;
    for (const platform::TreeNode& child : node.children) n += count_nodes(child, level + 1);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pagedb::Database lines(std::make_unique<pagedb::Type>(pagedb::database_alberi().kinds()));
    text_controls::read_tree_text(lines, text);
    const std::size_t read = lines.count("gen_from") + lines.count("includes");
    for (int kind = 1; kind <= lines.kind_count(); ++kind)
        if (lines.kind(kind).name != "gen_from" && lines.kind(kind).name != "includes" && lines.count(kind) != 0)
            __builtin_trap();
    const auto root = lines.first(pagedb::Pattern::any("gen_from"));
    if (!root) return 0;
    const platform::TreeNodes tree = text_controls::collect_tree(lines, root->args()[0].as_string(), text_controls::kTreeDepth);
    const std::size_t nodes = count_nodes(tree.nested(), 1);
    if (nodes > read + 1 || nodes != tree.size()) __builtin_trap();
    return 0;
}
