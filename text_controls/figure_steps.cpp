// The step rectangles of moving figures.
#include "text_controls/figure_steps.h"

#include "render/figure_movement.h"
#include "text_controls/movement_tables.h"

namespace text_controls {

namespace {

// Passes a missing step on as nothing. A point (10, 150) with a picture 80 wide and 40 high gives
// (10, 150, 90, 190).
std::optional<platform::Rct> sized(std::optional<Pnt> p, const platform::Rct& target) {
    if (!p) return std::nullopt;
    return platform::Rct{p->x, p->y, p->x + target.width(), p->y + target.height()};
}

}  // namespace

// The client's right and bottom edges serve as its width and height, so the rectangle must start
// at 0, 0. "S-D" at step 3 with a top of 40 puts the left edge at 45.
std::optional<platform::Rct> passo_della_figura(const std::string& movement, int step, const platform::Rct& client,
                                                const platform::Rct& target) {
    if (movement == "spirale") return sized(numero_spirale(step, client.right, client.bottom), target);
    if (movement == "D-S") return sized(numero_destra_sinistra(step, client.right, target.top), target);
    if (movement == "S-D") return sized(numero_sinistra_destra(step, target.top), target);
    // The band replaces the picture's own height: step 3 runs from 50 to 70 however tall the
    // picture is.
    if (movement == "A-B") return numero_alto_basso(step, target.left, target.right);
    if (movement == "B-A") return numero_basso_alto(step, target.left, target.right, client.bottom);
    return std::nullopt;
}

void install_figure_steps() { render::figure_step() = passo_della_figura; }

}  // namespace text_controls
