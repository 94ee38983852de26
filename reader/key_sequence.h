#pragma once
// The key-driven page sequence of a reader page: the numbered pages `nomi_pagine_stream_key` and
// the number shown, `numero_per_stream_di_pagine_key`. The Right and Left arrow keys (and the
// mouse presses of the media library) step it forwards and backwards in the same window.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Shows page N + `delta` of the sequence in `w`: the old page's child windows (image sub-windows,
// form controls, rich-text boxes, videos, trees) go first and their first-time flags are set, so
// the page rebuilt from the new title makes its own; then the number moves on. False, with
// nothing changed, when no sequence runs in `w` (none at all, or one of another window) or it has
// no page of that number.
bool passo_della_serie(Window w, int delta);

// The page window's arrow-key case, reader mode only: Right (303) steps forward, Left (304) back.
// Ctrl+Right and Ctrl+Left come with other key codes and are not taken. True when it stepped.
bool frecce_della_serie(Window w, const platform::Event& e);

// Adds the arrow-key case to the page window's handler, after the author's arrow keys.
void install_key_sequence();

}  // namespace reader
