// Every install step of the library.
#include "text_controls/install.h"

#include "text_controls/bitmap_buttons.h"
#include "text_controls/rich_text_boxes.h"
#include "text_controls/tables.h"
#include "text_controls/trees.h"

namespace text_controls {

void install() {
    install_tables();
    install_trees();
    install_rich_text_boxes();
    install_bitmap_buttons();
}

}  // namespace text_controls
