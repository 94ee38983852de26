#pragma once
// The drawing catalogue: 39 figures, each chosen by its name and drawn into a rectangle of a
// window with the window's pen and brush. 35 are geometric figures; "bottone", "premuto",
// "cornice1" and "cornice2" are 3-D looks with a fixed light and shadow pen of their own
// (render/fill_styles.h). The rectangle is used as given: R < L or B < T mirrors the figure, and
// every division truncates toward zero. The page's drawings, the pressed look of the automatic
// navigation bar and the author's rubber band all draw through ora_oggetto.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// One drawing call of a figure, in the order the figure draws them. Lines leave their end point
// unpainted; polygons fill by the even-odd rule; `Arc` runs counter-clockwise from the ray towards
// `points[0]` to the ray towards `points[1]`; `Pen` selects `pen` for the calls after it.
struct ShapeCall {
    enum Kind { Line, Polyline, Polygon, Rect, Ellipse, RoundRect, Arc, Pen };
    Kind kind;
    platform::Rct rect{};                // Rect, Ellipse, RoundRect, Arc
    std::vector<platform::Pnt> points;   // Line (two), Polyline, Polygon, Arc (the two rays)
    platform::Pen pen{};                 // Pen
};

// The 39 names, in the order of the tool windows' buttons.
const std::vector<std::string_view>& nomi_del_catalogo();

// The calls that draw figure `name` in `r`; nothing for a name outside the catalogue (names match
// exactly: letter case and blanks count).
std::optional<std::vector<ShapeCall>> chiamate_figura(std::string_view name, const platform::Rct& r);

// Runs the calls on the window with its current pen and brush.
void esegui_chiamate(Window w, const std::vector<ShapeCall>& calls);

// Draws figure `name` in `r` of `w`; false, drawing nothing, for a name outside the catalogue.
// The geometric figures leave the window's pen and brush as they were; a 3-D look leaves the
// last pen it set.
bool ora_oggetto(Window w, std::string_view name, const platform::Rct& r);

// One line from (L, T) to (R, B).
void linea(Window w, const platform::Rct& r);

}  // namespace render
