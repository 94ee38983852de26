#pragma once
// The alignment of page objects: after the command "Allineamento" the author draws a rectangle
// on the page, and the modal dialog 10152 "Allineamento" offers seven alignments to it. "&Applica"
// moves every object of the page window that meets the rectangle (overlapping or touching it) so
// that it lines up with the rectangle's left, right, top or bottom edge or with its centre lines,
// then saves the page. Every object keeps its width and height. An object the page cannot move
// stays where it is; the others are still moved.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Rct;
using platform::Window;

inline constexpr int kDlgAllineamento = 10152;
// The radio buttons of the seven modes, "sinistra" first.
inline constexpr int kAllineaSinistra = 10154;

// The mode of each radio button 10154 to 10160, in order.
const char* modo_allineamento(int radio);

// The object rectangle `o` aligned to `ref` in `mode`, of the same width and height; nothing for
// an unknown mode.
std::optional<Rct> ricava_rect_giusto_per(const std::string& mode, const Rct& ref, const Rct& o);

// Opens the dialog over the page window at "sinistra"; returns when it has closed.
bool dlg_allineamento_Create(Window page);

}  // namespace dialogs
