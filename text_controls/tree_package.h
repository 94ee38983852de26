#pragma once
// The tree-view package of the pages: tree windows whose node labels take their size from the
// page fact `grandezza_fonte`, whose own handler sees every event first, and whose left press in
// reader mode runs the clicked node's action on the page window that holds the tree.
#include <memory>
#include <string>

#include "pagedb/fact_store.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/tree_view.h"

namespace text_controls {

using platform::Window;

// The package's error when a tree window cannot be made (no `grandezza_fonte` fact).
inline constexpr int kErrTreeCreate = 9004;

// Creates a tree window showing `nodes`, which the window keeps. Its font is `font` made plain, at the size of the first
// `grandezza_fonte` fact. `callback` gets every event of the window first; what it leaves gets
// the package's handling. `lines` are the tree file's `gen_from` and `includes` facts, which the
// node click looks actions up in; the window keeps them until it is destroyed. Raises
// RunError(kErrTreeCreate) when no `grandezza_fonte` fact exists.
Window TREE_CREATE(int type, const platform::Rct& rect, const std::string& title, Window parent,
                   const platform::StyleFlags& flags, platform::Clause callback, platform::TreeNodes nodes,
                   const platform::FontBytes& font, int direction, std::unique_ptr<pagedb::Database> lines);

// The lines the tree window was made with; null for another window.
const pagedb::Database* tree_lines(Window tree);

// The package's reader-mode press: a left press selects the node under the pointer and runs the
// action of the first `includes` line, then of the first `gen_from` line, naming the selected node
// as child, on the tree's parent window, until one succeeds; a left press that hits no node does
// nothing. A right press selects the node under the pointer and opens or closes it.
bool tree_handler(Window tree, const platform::Event& e);

}  // namespace text_controls
