#pragma once
// Rich-text boxes of a page (`file_rtf`): a rich-text document shown in a rectangle of the page
// by the rich-text control, optionally over a background picture and with scroll bars. The boxes
// outlive repaints, so they are made once per page (while `prima_volta_per_rtf` holds "vero");
// the page teardown destroys the windows recorded in `finestra_bella_rtf`. In reader mode the
// page window lets the boxes' link clicks through as native events; in author mode a box hands
// its mouse activity to the page window, which selects, moves and resizes it there.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// Creates the boxes of the list on the page window. A box whose document cannot be found or
// whose scroll switches are not "si"/"no" is left out and the others are made; the pass then
// still ends the first-time switch, so a repaint never makes a box twice. False when the list
// is not empty and the switch does not hold "vero".
bool disegna_controllo_RTF(Window w, const std::vector<pagedb::FileRtf>& boxes);

// The control's style word: 0x601, plus 4 for a horizontal and 8 for a vertical scroll bar;
// nothing for a switch other than "si" and "no".
std::optional<int> ricava_ter(const std::string& hscroll, const std::string& vscroll);

// Shows the document page held in `pagina_ipertesto_te` (0 without one) and writes its number
// into the box's window text, where the rich-text page links read it back.
void posiziona_inizio_pagina(Window box);

// Puts the background picture behind the box's text; an empty name, or a picture that cannot be
// found, leaves the box without one.
void carica_immag(const std::string& background, Window box);

// The front handler of an author-mode box: hands pointer moves (while `voduru_per_trascina`
// holds "vero"), presses, releases and double clicks of any button to the page window as the
// left button's; declines everything else, and everything in reader mode.
bool mio_handler(Window box, const platform::Event& e);

// Puts the builder into the services table.
void install_rich_text_boxes();

}  // namespace text_controls
