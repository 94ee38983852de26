#pragma once
// Bitmap buttons: pictures named by a base name and a number (name + number + ".bmp"), drawn
// stretched into their rectangles on every rebuild. They are pictures only: nothing registers
// them, so clicks reach whatever lies beneath.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// The picture file of a button: "avanti" and 2 give "avanti2.bmp".
std::string bottone_file(const pagedb::Bottone& b);

// Draws the buttons in list order; false, with the later buttons not drawn, at the first one whose
// picture cannot be found or loaded.
bool disegna_i_pulsanti_bottone(Window w, const std::vector<pagedb::Bottone>& buttons);

// Draws one button: its whole picture stretched into its rectangle with a plain copy. False when
// the picture cannot be found or loaded.
bool esegui_disegno_pulsanti_bottone(Window w, const pagedb::Bottone& b);

// Puts the builder into the services table.
void install_bitmap_buttons();

}  // namespace text_controls
