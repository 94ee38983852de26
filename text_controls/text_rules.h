#pragma once
// What a program's drawing of simple texts does its own way, as parameters of the shared walk and
// writers. The defaults are the authoring program's; the reader program puts in its own at start-up.
#include "text_controls/movement_tables.h"

namespace text_controls {

struct TextRules {
    // The effect, delay and grain of an external movement whose name the list does not hold (or
    // with no list at all).
    MovimentoEsterno missing_movement{2000, 4, 1};
    // The movement writer fills the letters with a picture only when the movement names an existing
    // file; for any other movement it draws nothing and fails.
    bool fill_needs_file = false;
    // In reader mode a text whose first drawing fails is drawn by the quiet writer, and the walk
    // goes on with the next text.
    bool quiet_fallback = false;
    // In reader mode every walk registers its texts, also when it draws them again quietly: the
    // program empties the window's registry entries before each build of its page.
    bool register_every_walk = false;
};

// The rules of this program.
TextRules& text_rules();

}  // namespace text_controls
