#pragma once
// The reader's keys: the frame and every page window answer them (a page window acts on itself,
// the frame on the main page window). Function keys come as character events with the layer's
// codes.
#include <optional>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Who a key acts on: the page window (nothing when the frame has no main page window), whether
// that window is the main one, and the frame.
struct KeyTarget {
    Window page;
    bool main;
    Window frame;
};

// The key clauses of the reader, in their order (Esc, F3, Tab, Right, Left, F7, F6, F5, F4, F1);
// true when the key was handled. Keys come as typed characters; the function and arrow keys,
// which type none, also as pressed keys.
bool reader_key(const KeyTarget& target, const platform::Event& e);

// The main page window (`finestra_prima_a`), when there is one.
std::optional<Window> main_page_window();

// F4: asks for a page and shows it in `page`, sized to the page and centred in the frame.
bool apri_pagina(Window page, Window frame);

// The status line rectangle of web mode, in the frame's client coordinates.
inline constexpr platform::Rct kStatusRect{0, 0, 300, 15};

}  // namespace zureduv
