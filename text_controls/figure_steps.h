#pragma once
// The steps of the moving figures of placed images, from the step tables of the text movements.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace text_controls {

// Where the picture of place `target` shows at `step` of `movement` in a client area of right
// edge R and bottom B: "spirale" at the spiral's point, "D-S" and "S-D" at the step's left edge
// and the picture's own top, each with the picture's size; "A-B" and "B-A" as the step's band
// over the picture's own columns. Nothing for another movement or a step outside 1 to 10.
std::optional<platform::Rct> passo_della_figura(const std::string& movement, int step, const platform::Rct& client,
                                                const platform::Rct& target);

// Puts the steps into the image painter.
void install_figure_steps();

}  // namespace text_controls
