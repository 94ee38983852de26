#pragma once
// Tree-view windows: a child or top-level window whose client area shows a tree of named nodes.
// Mouse events over the tree go to the window's handler first; those it leaves get the tree's own
// handling (a press selects the node under the pointer, a double click opens or closes it).
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/tree_nodes.h"

namespace platform {

// Directions in which a tree grows from its root; the tree is laid out as an indented list, and
// a tree growing to the left is mirrored.
enum TreeDirection : int { td_Right = 0, td_Left = 1, td_Down = 2, td_Up = 3 };

struct TreeInfo {
    FontBytes font;  // the font of the node labels
    int direction = td_Right;
};

// Creates a tree-view window showing `tree` with every node open; the window keeps the tree. The
// rest as win_Create.
Window tree_Create(int type, const Rct& client, const std::string& title, Window parent, const StyleFlags& flags,
                   TreeNodes tree, const TreeInfo& info, Handler handler);

// Makes the node under `p` (client coordinates) the selected node; false, with the selection
// kept, when no node lies there.
bool tree_SelectAt(Window w, Pnt p);
// The label of the selected node; raises RunError(kErrTreeNoSelection) when none is selected.
std::string tree_GetSelectedNode(Window w);
// Selects the first node, in display order, whose label is `label`; false when there is none.
bool tree_SelectNode(Window w, const std::string& label);
// Opens the selected node, or closes it when it is open already; nothing without a selection.
void tree_OpenCloseNode(Window w);
// True when the first node labelled `label` shows its children.
bool tree_IsOpen(Window w, const std::string& label);
// The client rectangle of the first node labelled `label`, or an empty one when it is not shown.
Rct tree_NodeRect(Window w, const std::string& label);
// The tree as shown, and the information it was made with.
TreeNode tree_GetTree(Window w);
TreeInfo tree_GetInfo(Window w);

inline constexpr int kErrTreeNoSelection = 9005;

}  // namespace platform
