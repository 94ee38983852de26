#pragma once
// Tree page controls: navigation trees read from tree files ("*.alb") and shown in tree-view
// windows on the page. Tree windows outlive repaints, so they are made once per page (while
// `prima_volta_per_albero` holds "vero"); the page teardown destroys the windows recorded in
// `albero_da_ricordare`.
//
// A tree file holds `gen_from(Parent, Child, Action)` and `includes(Parent, Child, Action)` lines;
// other lines and lines that cannot be read are skipped. Every tree window keeps the lines of its
// own file, so the node click of each tree finds its own actions.
#include <string>
#include <vector>

#include "pagedb/fact_store.h"
#include "pagedb/page_objects.h"
#include "text_controls/tree_lines.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/tree_view.h"

namespace text_controls {

using platform::Window;

// Levels a tree shows, the root counting as the first.
inline constexpr int kTreeDepth = 9;

// Creates the trees of the list on the page window. A tree that cannot be made (file not found,
// no gen_from line, a direction word other than the four) is left out and the others are made;
// the pass then still ends the first-time switch, so a repaint never makes a tree twice. False
// when the switch does not hold "vero".
bool disegna_controllo_albero(Window w, const std::vector<pagedb::Albero>& trees);

// Reads one tree file, builds its node tree and creates its tree window. False when the file
// cannot be found, has no gen_from line, or the direction word is not one of the four.
bool disegna_albero(Window w, const std::string& file, const platform::Rct& rect, int font_height,
                    const std::string& direction);

// Reads the gen_from and includes lines of the file into `lines` (read_tree_text). The file is
// read whole and closed; a missing file reads nothing; a file over the size of fact files
// (pagedb::kMaxFactFileBytes) reads nothing and is named to the user in a note.
void vedere(pagedb::Database& lines, const std::string& file);

// The direction code of a direction word ("destra" 0, "sinistra" 1, "basso" 2, "alto" 3); -1 for
// any other word (exact comparison).
int orientamento(const std::string& word);

// The handler given to tree windows: in author mode mouse activity is handed to the page window;
// in reader mode the right press opens or closes the current node.
bool win_project_tree_eh(Window tree, const platform::Event& e);

// Puts the builder into the services table.
void install_trees();

}  // namespace text_controls
