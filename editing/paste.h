#pragma once
// Pasting a copied page object into the page shown in a page window. The clipboard text (a
// keyword, one blank, the object's term) is read into the object; mode "zero" puts it at the
// page's top-left corner keeping its size, mode "posizione" keeps the place it was copied from.
// The object goes to the front of its kind's list (a pasted page timer replaces the page's).
// Clipboard text that does not read as an object changes nothing and reports nothing.
#include <string>

#include "pagedb/clipboard_text.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

// The object moved as mode "zero" moves it: a rectangle becomes (0, 0, width, height), a drag
// item's start point and an animated button's corner become (0, 0); a button's link rectangle,
// a drag item's target point and a page timer stay. Nothing when a width or height does not fit
// in 32 bits.
std::optional<pagedb::OggettoAppunti> allo_zero(const pagedb::OggettoAppunti& object);

// Puts the object that `text` holds for `keyword` into the page database, moved for mode
// "zero" or as read for "posizione" (compared exactly). Neither saves nor draws. False,
// changing nothing, for an unknown keyword or mode and for text that is no object of its kind.
bool azione_ripristino(const std::string& keyword, const std::string& text, const std::string& mode);

// The page window's paste commands 10618 ("zero") and 10619 ("posizione"): the clipboard text
// pasted, then the page saved and the whole window repainted.
bool incolla_zero(platform::Window w, const platform::Event& e);
bool incolla_posizione(platform::Window w, const platform::Event& e);

}  // namespace editing
