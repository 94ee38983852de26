#pragma once
// The keywords of the visited-link history: "<ultimo link visitato>" reopens the page last left,
// "<storia>" lets the reader choose a visited page from the "Storia" list (oldest first). Both
// open the page through the '#' link on the window the action runs on.
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// "<ultimo link visitato>": false when no page was left yet.
bool ultimo_link_visitato(Window w);
// "<storia>": false, with nothing asked, when the history is empty. A cancelled choice runs "#"
// alone, which opens no page.
bool storia(Window w);

}  // namespace reader
