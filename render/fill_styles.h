#pragma once
// The fill words of drawings and the four 3-D looks of the drawing catalogue. A fill word turns a
// colour into the window's brush; the looks draw light and shadow lines with a fixed light pen
// (1 pixel, solid, white) and shadow pen (1 pixel, solid, grey 128).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gui/gui_types.h"
#include "render/shape_catalogue.h"

namespace render {

inline constexpr platform::Pen kPennaLuce{1, platform::ps_Solid, 16777215};
inline constexpr platform::Pen kPennaOmbra{1, platform::ps_Solid, 8421504};

// The brush pattern of a fill word ("solido" 2, "trasparente" 1, "quadretti" 7,
// "quadretti trasversali" 8, "righe orizzontali" 3, "righe verticali" 4, "diagonali a destra" 5,
// "diagonali a sinistra" 6); nothing for any other word (words match exactly).
std::optional<int> motivo_del_riempimento(std::string_view fill);

// Sets the window's brush to the pattern of `fill` in `colour`; any other word leaves the brush as
// it was. Always succeeds.
void fai_lo_sfondo(Window w, std::string_view fill, platform::Colour colour);

enum class Aspetto { Bottone, Premuto, Cornice1, Cornice2 };

// The calls of a look in `r`. "bottone" first draws its face as a polygon with the caller's pen
// and brush; the others draw lines only. Each look leaves the last pen it selects.
std::vector<ShapeCall> chiamate_aspetto(Aspetto look, const platform::Rct& r);

// The raised button look: the face with the caller's pen and brush, lit at the top and left and
// shaded at the bottom and right, 1 pixel inside the outline.
void realizza_bottone(Window w, const platform::Rct& r);

}  // namespace render
