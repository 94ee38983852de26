// The geometry of the drawing catalogue: each figure as its list of drawing calls.
#include "render/shape_catalogue.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>

#include "platform/gui/draw.h"
#include "render/fill_styles.h"

namespace render {

namespace {

using platform::Pnt;
using platform::Rct;
using Calls = std::vector<ShapeCall>;

// Page rectangles are outside input: a figure's corners are held to half the int range, as a
// picture's destination is, so that its width, its fractions and the points a figure adds them
// to stay within range. A window shows the same pixels of a figure held there.
constexpr int kFar = std::numeric_limits<int>::max() / 2;
// With both corners within 1073741823 of zero, the widest figure measures 2147483646, which still
// fits an int.
int held(int v) { return std::clamp(v, -kFar, kFar); }

// The rectangle and its fractions; every division truncates toward zero.
struct Box {
    // The corners are not put in order, so a reversed rectangle gives negative sizes and
    // fractions. A width of 100 gives w3 = 33 and w4 = 25, and a width of -7 gives w2 = -3.
    explicit Box(const Rct& r)
        : L(held(r.left)), T(held(r.top)), R(held(r.right)), B(held(r.bottom)), W(R - L), H(B - T), w2(W / 2), w3(W / 3), w4(W / 4),
          w10(W / 10), w12(W / 12), h2(H / 2), h3(H / 3), h4(H / 4), h6(H / 6), h8(H / 8), h10(H / 10), h12(H / 12) {}
    // Members are initialised in the order they are declared, so the corners must stay ahead of W
    // and H, and those ahead of the fractions worked out from them.
    int L, T, R, B, W, H;
    int w2, w3, w4, w10, w12;
    int h2, h3, h4, h6, h8, h10, h12;
};

// The second field is the rectangle and the third the points. Each of these helpers fills the one
// that `run` reads for its kind and leaves the other empty.
ShapeCall line(Pnt a, Pnt b) { return {ShapeCall::Line, {}, {a, b}}; }
ShapeCall polyline(std::vector<Pnt> p) { return {ShapeCall::Polyline, {}, std::move(p)}; }
ShapeCall polygon(std::vector<Pnt> p) { return {ShapeCall::Polygon, {}, std::move(p)}; }
ShapeCall rect(Rct r) { return {ShapeCall::Rect, r, {}}; }
ShapeCall ellipse(Rct r) { return {ShapeCall::Ellipse, r, {}}; }

using Figure = Calls (*)(const Box&);

// Triangles, trapezium and polygons.
Calls triangolo1(const Box& b) { return {polygon({{b.L, b.T}, {b.L, b.B}, {b.R, b.B}, {b.L, b.T}})}; }
Calls triangolo2(const Box& b) { return {polygon({{b.L + b.w2, b.T}, {b.L, b.B}, {b.R, b.B}, {b.L + b.w2, b.T}})}; }
// The top side is inset by a quarter of the width at each end: in a box from 0 to 100 it runs from
// 25 to 75.
Calls trapezio(const Box& b) {
    return {polygon({{b.R, b.B}, {b.L, b.B}, {b.L + b.w4, b.T}, {b.R - b.w4, b.T}, {b.R, b.B}})};
}
// The outline has eight corners: each corner of the box is cut off by a quarter of the width and a
// quarter of the height.
Calls esagono(const Box& b) {
    return {polygon({{b.L + b.w4, b.T}, {b.L, b.T + b.h4}, {b.L, b.B - b.h4}, {b.L + b.w4, b.B}, {b.R - b.w4, b.B},
                     {b.R, b.B - b.h4}, {b.R, b.T + b.h4}, {b.R - b.w4, b.T}, {b.L + b.w4, b.T}})};
}
Calls pentagono(const Box& b) {
    // The side corners lie a tenth of the height above the middle, at 40 in a box from 0 to 100.
    const int side = b.T + (b.h2 - b.h10);
    return {polygon({{b.L + b.w2, b.T}, {b.L, side}, {b.L + b.w4, b.B}, {b.R - b.w4, b.B}, {b.R, side}, {b.L + b.w2, b.T}})};
}
Calls cilindro(const Box& b) {
    // The side lines start and end at half the height of the end curves. For a box from 0 to 120
    // the upper ellipse spans 0 to 20, the arc's box 100 to 120, and the sides run from 10 to 110.
    const int top = b.T + b.h12, bottom = b.B - b.h6 + b.h12;
    return {ellipse({b.L, b.T, b.R, b.T + b.h6}), line({b.L, top}, {b.L, bottom}), line({b.R, top}, {b.R, bottom}),
            {ShapeCall::Arc, {b.L, b.B - b.h6, b.R, b.B}, {{b.L, bottom}, {b.R, bottom}}}};
}
// Only the front face is a closed figure. The top and right faces are open polylines, since the
// edges they share with the front are already drawn by its rectangle.
Calls cubetti(const Box& b) {
    return {rect({b.L, b.T + b.h4, b.R - b.w4, b.B}),
            polyline({{b.L, b.T + b.h4}, {b.L + b.w4, b.T}, {b.R, b.T}, {b.R - b.w4, b.T + b.h4}}),
            polyline({{b.R, b.T}, {b.R, b.B - b.h4}, {b.R - b.w4, b.B}})};
}

// Lines.
Calls linea_(const Box& b) { return {line({b.L, b.T}, {b.R, b.B})}; }
Calls linea1(const Box& b) { return {line({b.R, b.T}, {b.L, b.B})}; }
Calls linea2(const Box& b) { return {line({b.L, b.T}, {b.R, b.B}), line({b.R, b.T}, {b.L, b.B})}; }
Calls linea3(const Box& b) {
    return {line({b.L + b.w2, b.T}, {b.L + b.w2, b.B}), line({b.L, b.T + b.h2}, {b.R, b.T + b.h2})};
}

// Bent arrows with a small head, and block arrows.
Calls freccia1(const Box& b) {
    // The head is centred on the top edge, so half of it lies above the box: with a width of 100
    // and the top at 50 it spans 40 to 60. What a figure paints is therefore not always inside its
    // rectangle.
    return {polyline({{b.L + b.w10, b.T}, {b.R, b.T}, {b.R, b.B}}),
            polygon({{b.L, b.T}, {b.L + b.w10, b.T - b.w10}, {b.L + b.w10, b.T + b.w10}, {b.L, b.T}})};
}
Calls freccia2(const Box& b) {
    return {polyline({{b.L, b.B}, {b.L, b.T}, {b.R - b.w10, b.T}}),
            polygon({{b.R, b.T}, {b.R - b.w10, b.T - b.w10}, {b.R - b.w10, b.T + b.w10}, {b.R, b.T}})};
}
// Here the head is sized by the height, not the width, and reaches a tenth of the height past the
// right edge. The shaft stops at the base of the head.
Calls freccia3(const Box& b) {
    return {polyline({{b.L, b.T}, {b.R, b.T}, {b.R, b.B - b.h10}}),
            polygon({{b.R, b.B}, {b.R + b.h10, b.B - b.h10}, {b.R - b.h10, b.B - b.h10}, {b.R, b.B}})};
}
// The head takes the last third of the width and the shaft the middle of the height. For a height
// of 100 the shaft runs from 33 to 67, as the truncated third is taken off both ends.
Calls freccia4(const Box& b) {
    return {polygon({{b.L, b.T + b.h3}, {b.L, b.B - b.h3}, {b.R - b.w3, b.B - b.h3}, {b.R - b.w3, b.B}, {b.R, b.T + b.h2},
                     {b.R - b.w3, b.T}, {b.R - b.w3, b.T + b.h3}, {b.L, b.T + b.h3}})};
}
Calls freccia5(const Box& b) {
    return {polygon({{b.L, b.B - b.h2}, {b.L + b.w3, b.B}, {b.L + b.w3, b.B - b.h3}, {b.R, b.B - b.h3}, {b.R, b.T + b.h3},
                     {b.L + b.w3, b.T + b.h3}, {b.L + b.w3, b.T}, {b.L, b.B - b.h2}})};
}
Calls freccia6(const Box& b) {
    return {polygon({{b.L, b.B - b.h2}, {b.L + b.w3, b.B}, {b.L + b.w3, b.B - b.h3}, {b.R - b.w3, b.B - b.h3},
                     {b.R - b.w3, b.B}, {b.R, b.B - b.h2}, {b.R - b.w3, b.T}, {b.R - b.w3, b.T + b.h3},
                     {b.L + b.w3, b.T + b.h3}, {b.L + b.w3, b.T}, {b.L, b.B - b.h2}})};
}
// The head fills the top third, and the shaft is half the width, inset by a quarter on either
// side.
Calls freccia7(const Box& b) {
    return {polygon({{b.L + b.w2, b.T}, {b.L, b.T + b.h3}, {b.L + b.w4, b.T + b.h3}, {b.L + b.w4, b.B}, {b.R - b.w4, b.B},
                     {b.R - b.w4, b.T + b.h3}, {b.R, b.T + b.h3}, {b.L + b.w2, b.T}})};
}
Calls freccia8(const Box& b) {
    return {polygon({{b.L + b.w2, b.B}, {b.L, b.B - b.h3}, {b.L + b.w4, b.B - b.h3}, {b.L + b.w4, b.T}, {b.R - b.w4, b.T},
                     {b.R - b.w4, b.B - b.h3}, {b.R, b.B - b.h3}, {b.L + b.w2, b.B}})};
}

// Boxes with a leader.
Calls diagramma1(const Box& b) {
    // In `diagramma1` to `diagramma8` the rectangle gives up a quarter of the box on one side, and
    // the leader takes that strip, meeting the rectangle at the middle of that side.
    return {rect({b.L, b.T, b.R, b.B - b.h4}), line({b.L + b.w2, b.B - b.h4}, {b.L + b.w2, b.B})};
}
Calls diagramma2(const Box& b) {
    return {rect({b.L, b.T + b.h4, b.R, b.B}), polyline({{b.L + b.w4, b.T}, {b.L + b.w2, b.T}, {b.L + b.w2, b.T + b.h4}})};
}
Calls diagramma3(const Box& b) {
    return {rect({b.L, b.T + b.h4, b.R, b.B}), polyline({{b.R - b.w4, b.T}, {b.L + b.w2, b.T}, {b.L + b.w2, b.T + b.h4}})};
}
Calls diagramma4(const Box& b) {
    return {rect({b.L, b.T + b.h4, b.R, b.B}), line({b.L + b.w2, b.T}, {b.L + b.w2, b.T + b.h4})};
}
Calls diagramma5(const Box& b) {
    return {rect({b.L, b.T, b.R - b.w4, b.B}), line({b.R - b.w4, b.T + b.h2}, {b.R, b.T + b.h2})};
}
Calls diagramma6(const Box& b) {
    return {rect({b.L + b.w4, b.T, b.R, b.B}), line({b.L, b.T + b.h2}, {b.L + b.w4, b.T + b.h2})};
}
Calls diagramma7(const Box& b) {
    return {rect({b.L + b.w4, b.T, b.R, b.B}),
            polyline({{b.L, b.T + b.h2 - b.h4}, {b.L, b.T + b.h2}, {b.L + b.w4, b.T + b.h2}})};
}
Calls diagramma8(const Box& b) {
    return {rect({b.L, b.T, b.R - b.w4, b.B}), polyline({{b.R - b.w4, b.T + b.h2}, {b.R, b.T + b.h2}, {b.R, b.B - b.h4}})};
}
// A tilted box whose corners touch all four sides. In a 90 by 90 box they are (0, 60), (30, 90),
// (90, 30) and (60, 0). The leaders of the two figures below run from a box corner to the middle
// of a long side, at (60, 60) and (30, 30).
ShapeCall slanted(const Box& b) {
    return polygon({{b.L, b.B - b.h3}, {b.L + b.w3, b.B}, {b.R, b.T + b.h3}, {b.R - b.w3, b.T}, {b.L, b.B - b.h3}});
}
Calls diagramma9(const Box& b) { return {slanted(b), line({b.R, b.B}, {b.R - b.w3, b.B - b.h3})}; }
Calls diagramma10(const Box& b) { return {slanted(b), line({b.L, b.T}, {b.L + b.w3, b.T + b.h3})}; }

// Balloons.
ShapeCall balloon(const Box& b) {
    // The bottom third is left for the tail. The top corners are cut by a tenth of the width both
    // ways, the lower ones by a tenth of the width across and a tenth of the height down.
    const int low = b.B - b.h3;
    return polygon({{b.L + b.w10, low}, {b.L, low - b.h10}, {b.L, b.T + b.w10}, {b.L + b.w10, b.T}, {b.R - b.w10, b.T},
                    {b.R, b.T + b.w10}, {b.R, low - b.h10}, {b.R - b.w10, low}});
}
Calls nuvola1(const Box& b) {
    const int low = b.B - b.h3;
    // The first stretch retraces the balloon's lower edge, and the tail hangs from its right end.
    // With a box from 0 to 200 the tail's base spans 160 to 180 and its tip is at 175, as the 5 is
    // in pixels and does not scale.
    return {balloon(b), polygon({{b.L + b.w10, low}, {b.R - 2 * b.w10, low}, {b.R - b.w10 - 5, b.B}, {b.R - b.w10, low}})};
}
Calls nuvola2(const Box& b) {
    const int low = b.B - b.h3;
    return {balloon(b), polygon({{b.L + b.w10, low}, {b.L + 2 * b.w10, low}, {b.L + 3 * b.w10, b.B},
                                 {b.L + 3 * b.w10, low}, {b.R - b.w10, low}})};
}
Calls nuvola3(const Box& b) {
    // Three bubbles step down and to the left below the main ellipse. For a height of 100 the
    // ellipse ends at 62 and the bubbles at 74, 86 and 100: the last one runs to the bottom edge
    // and takes up what the divisions cut off.
    const int mid = b.T + b.h2, cx = b.L + b.w2;
    return {ellipse({b.L, b.T, b.R, mid + b.h8}), ellipse({cx - 2 * b.w12, mid + b.h8, cx, mid + 2 * b.h8}),
            ellipse({cx - 3 * b.w12, mid + 2 * b.h8, cx - 2 * b.w12, mid + 3 * b.h8}),
            ellipse({cx - 4 * b.w12, mid + 3 * b.h8, cx - 3 * b.w12, b.B})};
}

// Plain figures.
Calls cerchio(const Box& b) { return {ellipse({b.L, b.T, b.R, b.B})}; }
Calls rettangolo(const Box& b) { return {rect({b.L, b.T, b.R, b.B})}; }
Calls roundrect(const Box& b) { return {{ShapeCall::RoundRect, {b.L, b.T, b.R, b.B}, {}}}; }

// The 3-D looks.
Calls bottone(const Box& b) { return chiamate_aspetto(Aspetto::Bottone, {b.L, b.T, b.R, b.B}); }
// The looks get the corners already held by `Box`, not the caller's own rectangle, so the same
// limits apply to them.
Calls premuto(const Box& b) { return chiamate_aspetto(Aspetto::Premuto, {b.L, b.T, b.R, b.B}); }
Calls cornice1(const Box& b) { return chiamate_aspetto(Aspetto::Cornice1, {b.L, b.T, b.R, b.B}); }
Calls cornice2(const Box& b) { return chiamate_aspetto(Aspetto::Cornice2, {b.L, b.T, b.R, b.B}); }

// The names are views of string literals, which last as long as the program, so the lookup table
// and the list of names can keep them without copying.
struct CatalogueEntry {
    std::string_view name;
    Figure figure;
};

// In the order of the tool windows' buttons.
constexpr CatalogueEntry kCatalogue[] = {
    {"linea", linea_},           {"rettangolo", rettangolo},   {"cerchio", cerchio},         {"roundrect", roundrect},
    {"bottone", bottone},        {"premuto", premuto},         {"cornice1", cornice1},       {"cornice2", cornice2},
    {"trapezio", trapezio},      {"triangolo1", triangolo1},   {"triangolo2", triangolo2},   {"esagono", esagono},
    {"pentagono", pentagono},    {"cilindro", cilindro},       {"cubetti", cubetti},         {"linea1", linea1},
    {"linea2", linea2},          {"linea3", linea3},           {"freccia1", freccia1},       {"freccia2", freccia2},
    {"freccia3", freccia3},      {"freccia4", freccia4},       {"freccia5", freccia5},       {"freccia6", freccia6},
    {"freccia7", freccia7},      {"freccia8", freccia8},       {"diagramma1", diagramma1},   {"diagramma2", diagramma2},
    {"diagramma3", diagramma3},  {"diagramma4", diagramma4},   {"diagramma5", diagramma5},   {"diagramma6", diagramma6},
    {"diagramma7", diagramma7},  {"diagramma8", diagramma8},   {"diagramma9", diagramma9},   {"diagramma10", diagramma10},
    {"nuvola1", nuvola1},        {"nuvola2", nuvola2},         {"nuvola3", nuvola3},
};

const std::unordered_map<std::string_view, Figure>& figures() {
    static const auto table = [] {
        std::unordered_map<std::string_view, Figure> t;
        // `emplace` keeps the first entry of a name, so a second entry with the same name would be
        // listed but never drawn.
        for (const CatalogueEntry& e : kCatalogue) t.emplace(e.name, e.figure);
        return t;
    }();
    return table;
}

// Line and Arc read two points without checking the count, so a call of either kind must carry at
// least two.
void run(Window w, const ShapeCall& c) {
    switch (c.kind) {
        case ShapeCall::Line: platform::draw_Line(w, c.points[0], c.points[1]); break;
        case ShapeCall::Polyline: platform::draw_Polyline(w, c.points); break;
        case ShapeCall::Polygon: platform::draw_Polygon(w, c.points); break;
        case ShapeCall::Rect: platform::draw_Rect(w, c.rect); break;
        case ShapeCall::Ellipse: platform::draw_Ellipse(w, c.rect); break;
        case ShapeCall::RoundRect: platform::draw_RoundRect(w, c.rect, 10, 10); break;
        case ShapeCall::Arc:
            platform::draw_Arc(w, c.rect, c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y);
            break;
        // This draws nothing itself: the pen applies to the calls that follow it in the list and
        // stays set in the window after the last one.
        case ShapeCall::Pen: platform::win_SetPen(w, c.pen); break;
    }
}

}  // namespace

// Names and lookup are both built from `kCatalogue`, so a new figure needs one entry there, and
// its place decides its place in this list.
const std::vector<std::string_view>& nomi_del_catalogo() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const CatalogueEntry& e : kCatalogue) n.push_back(e.name);
        return n;
    }();
    return names;
}

std::optional<std::vector<ShapeCall>> chiamate_figura(std::string_view name, const platform::Rct& r) {
    // The name must match exactly, case included. An unknown one gives no value at all, which is
    // not the same as an empty list of calls.
    auto it = figures().find(name);
    if (it == figures().end()) return std::nullopt;
    return it->second(Box(r));
}

void esegui_chiamate(Window w, const std::vector<ShapeCall>& calls) {
    for (const ShapeCall& c : calls) run(w, c);
}

bool ora_oggetto(Window w, std::string_view name, const platform::Rct& r) {
    // The calls are worked out in full before the first one is drawn, so an unknown name leaves
    // the window untouched.
    auto calls = chiamate_figura(name, r);
    if (!calls) return false;
    esegui_chiamate(w, *calls);
    return true;
}

// This goes straight to the window with the corners as given, without the holding that the
// catalogue's "linea" gets from `Box`.
void linea(Window w, const platform::Rct& r) { platform::draw_Line(w, {r.left, r.top}, {r.right, r.bottom}); }

}  // namespace render
