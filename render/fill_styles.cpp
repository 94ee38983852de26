// Fill words and the 3-D looks.
#include "render/fill_styles.h"

#include <array>
#include <utility>

#include "platform/gui/draw.h"

namespace render {

namespace {

using platform::Pnt;

// Each word occurs once, so the order of the entries does not affect the look-up.
constexpr std::array<std::pair<std::string_view, int>, 8> kFills{{
    {"solido", platform::pat_Solid},
    {"trasparente", platform::pat_Hollow},
    {"quadretti", platform::pat_Cross},
    {"quadretti trasversali", platform::pat_DiagCross},
    {"righe orizzontali", platform::pat_Horz},
    {"righe verticali", platform::pat_Vert},
    {"diagonali a destra", platform::pat_FDiag},
    {"diagonali a sinistra", platform::pat_BDiag},
}};

ShapeCall pen(const platform::Pen& p) { return {ShapeCall::Pen, {}, {}, p}; }
// A line names no pen of its own: it is drawn with the pen selected by the nearest pen call before
// it, so the order of the calls in a list decides its colour.
ShapeCall line(Pnt a, Pnt b) { return {ShapeCall::Line, {}, {a, b}}; }

// Two lines of a ring: left edge upwards, then top edge rightwards ...
void upper_left(std::vector<ShapeCall>& calls, int l, int t, int r, int b) {
    calls.push_back(line({l, b}, {l, t}));
    calls.push_back(line({l, t}, {r, t}));
}
// ... and right edge downwards, then bottom edge leftwards.
void lower_right(std::vector<ShapeCall>& calls, int l, int t, int r, int b) {
    calls.push_back(line({r, t}, {r, b}));
    calls.push_back(line({r, b}, {l, b}));
}

// A frame of an outer and an inner ring 3 pixels apart: `first` lights the outer ring's upper
// left and the inner ring's lower right, `second` the others.
std::vector<ShapeCall> frame(const platform::Rct& r, const platform::Pen& first, const platform::Pen& second) {
    // For a rectangle from (10, 10) to (50, 30) the inner ring runs from (13, 13) to (47, 27).
    const int l3 = r.left + 3, t3 = r.top + 3, r3 = r.right - 3, b3 = r.bottom - 3;
    std::vector<ShapeCall> calls{pen(first)};
    upper_left(calls, r.left, r.top, r.right, r.bottom);
    // The outer ring's lower right and the inner ring's upper left share this pen, so drawing them
    // one after the other needs three pen calls for the four pairs of lines.
    calls.push_back(pen(second));
    lower_right(calls, r.left, r.top, r.right, r.bottom);
    upper_left(calls, l3, t3, r3, b3);
    calls.push_back(pen(first));
    lower_right(calls, l3, t3, r3, b3);
    return calls;
}

// The face comes first because its fill would cover the light and shadow lines. It also has to
// precede the first pen call, or its outline would lose the caller's pen. The fifth point repeats
// the first to close the outline.
std::vector<ShapeCall> bottone(const platform::Rct& r) {
    const int l1 = r.left + 1, t1 = r.top + 1, r1 = r.right - 1, b1 = r.bottom - 1;
    std::vector<ShapeCall> calls{
        {ShapeCall::Polygon, {}, {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}}},
        pen(kPennaLuce)};
    upper_left(calls, l1, t1, r1, b1);
    calls.push_back(pen(kPennaOmbra));
    lower_right(calls, l1, t1, r1, b1);
    return calls;
}

// Shadow and light change places against the raised button, and the lines lie on the rectangle's
// own edges, not 1 pixel inside. There is no face, so what the window shows inside stays.
std::vector<ShapeCall> premuto(const platform::Rct& r) {
    std::vector<ShapeCall> calls{pen(kPennaOmbra)};
    upper_left(calls, r.left, r.top, r.right, r.bottom);
    calls.push_back(pen(kPennaLuce));
    lower_right(calls, r.left, r.top, r.right, r.bottom);
    return calls;
}

}  // namespace

std::optional<int> motivo_del_riempimento(std::string_view fill) {
    for (const auto& [word, pattern] : kFills)
        if (word == fill) return pattern;
    return std::nullopt;
}

void fai_lo_sfondo(Window w, std::string_view fill, platform::Colour colour) {
    // The look-up result guards the call: a misspelt or capitalised word such as "Solido" finds no
    // pattern, and the colour is then ignored too.
    if (auto pattern = motivo_del_riempimento(fill)) platform::win_SetBrush(w, platform::Brush{*pattern, colour});
}

std::vector<ShapeCall> chiamate_aspetto(Aspetto look, const platform::Rct& r) {
    switch (look) {
        case Aspetto::Bottone: return bottone(r);
        case Aspetto::Premuto: return premuto(r);
        // The two frames differ only in the order of the pens: here the outer ring is lit at its
        // upper left, in the next case it is shaded there. The first pen is also the one left
        // selected at the end.
        case Aspetto::Cornice1: return frame(r, kPennaLuce, kPennaOmbra);
        case Aspetto::Cornice2: return frame(r, kPennaOmbra, kPennaLuce);
    }
    // Reached only by a value outside the four looks; the empty list draws nothing.
    return {};
}

void realizza_bottone(Window w, const platform::Rct& r) { esegui_chiamate(w, bottone(r)); }

}  // namespace render
