#pragma once
// The kiosk window's repaint: the page's scheme (`schema`: picture file, colour name) fills the
// window with a named colour or tiles the picture over it; without a scheme, or when the fill
// fails, the window is cleared to black.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// The colour of a colour name: "rosso", "bianco", "nero", "grigio", "giallo", "ciano", "verde",
// "blu"; nothing for any other name.
std::optional<platform::Colour> dammi_il_colore(const std::string& name);

// With an empty picture file, clears the window to the named colour; with an empty colour name,
// tiles the picture at its own size from the client area's top-left corner, a tile at every
// position that starts inside the area (edges included). False for an unknown colour name, a
// picture that cannot be loaded or has no size, and when both or neither name is given. The
// picture is released after tiling.
bool azione_riempi(Window w, const std::string& colour_name, const std::string& picture_file);

// The kiosk window's handler: its update fills it by the first `schema` fact.
bool win_kiok_eh(Window w, const platform::Event& e);

}  // namespace reader
