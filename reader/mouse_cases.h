#pragma once
// The reader-mode mouse cases of the page window over the objects its rebuild registered in
// `struttura_unica`: a left press on a simple text runs its link; the first press on a panorama
// picture records the press point; a left press on an image-map area the pointer is over records
// the link in the history and puts back the area's look; a release on an image-map area runs its
// action, and one on a colour-keyed area (wherever the window shows its colour) runs the link
// after its '§'; a move out of a media zone that plays under the pointer stops it. The picture
// buttons' own press and release are the render library's. Rectangles hold their edges; records
// are searched newest first, and the first whose case runs through answers the event.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

bool premuto_il_testo(Window w, const platform::Event& e);
bool premuto_il_panorama(Window w, const platform::Event& e);
bool premuta_la_mappa(Window w, const platform::Event& e);
bool rilasciata_la_mappa(Window w, const platform::Event& e);
bool rilasciato_il_colore(Window w, const platform::Event& e);
bool uscito_dalla_zona_media(Window w, const platform::Event& e);

// Puts the cases into the page window's groups 31 (left press: the text before the buttons, the
// panorama after them), 32 (release, after the buttons), 33 (the image-map press) and 34 (the
// media zone before every other move case), once per program.
void install_mouse_cases();

}  // namespace reader
