#pragma once
// The lines of tree files ("*.alb") and the node tree they describe. No GUI: the tree window is
// made from the node tree elsewhere (trees.h).
#include <string>
#include <string_view>

#include "pagedb/fact_store.h"
#include "platform/gui/tree_nodes.h"

namespace text_controls {

// Reads the gen_from and includes lines of a tree file's text into `lines`, each added at the
// front of its kind (so each kind holds its lines in reverse file order). A line feed, a carriage
// return or both end a line; other lines and lines that cannot be read are skipped.
void read_tree_text(pagedb::Database& lines, std::string_view text);

// The node tree of `name` from the lines: at most `depth` levels, each node expanded at most once
// (`seen_node`), so cycles are cut and a shared subtree is shown once. The work and the memory
// grow with the number of lines, whatever the shape of the tree.
platform::TreeNodes collect_tree(const pagedb::Database& lines, const std::string& name, int depth);

}  // namespace text_controls
