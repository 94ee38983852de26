#pragma once
// The picture record `pittura` (page database, never saved): one per picture shown in a
// scroll-image window or a banner window, newest first. Its name is the picture's resolved file
// path, which is also the text of the window that shows it; windows find their record by it.
//   place: where a banner draws (its destination); a scroll-image window keeps the page rectangle
//   view:  the part of the picture drawn (a banner's source; a scroll-image window's view before
//          the scroll position is added)
#include <optional>
#include <string>

#include "pagedb/term.h"
#include "platform/gui/gui_types.h"

namespace render {

struct Pittura {
    std::string name;
    int number = 0;  // the running number the image walk gave the image
    platform::Picture picture;
    platform::Rct place;
    platform::Rct view;
    int width = 0;   // picture width in pixels
    int height = 0;  // picture height in pixels
};

pagedb::Term pittura_fact(const Pittura& p);
Pittura pittura_of(const pagedb::Term& fact);

// Destroys the picture the record holds, unless it is gone already.
void libera_pittura(const pagedb::Term& fact);
// Adds the record at the front; the record owns the picture from then on: distruggi_figure and
// the page resets free it when they drop the record.
void metti_pittura(const Pittura& p);
// The newest record, or the newest one named `name`.
std::optional<Pittura> prima_pittura();
std::optional<Pittura> pittura_named(const std::string& name);
// Replaces the newest record named like `p` by `p`, at the front.
void sostituisci_pittura(const Pittura& p);

}  // namespace render
