// The neighbours table with its stand-ins.
#include "editing/neighbours.h"

#include "editing/drawing_tool.h"
#include "platform/gui/draw.h"

namespace editing {

namespace {

template <class... A>
Neighbours::Opener<A...> opens_nothing() {
    // The lambda ignores its arguments and reports success, so a caller carries on as if the
    // dialog had opened.
    return [](Window, A...) { return true; };
}

// The least figure outline: a line for "linea1" (top-right to bottom-left), the frame otherwise.
void frame_of_figure(Window w, const std::string& figure, const platform::Rct& r) {
    // For the rectangle (10, 20, 110, 70) the line runs from (110, 20) to (10, 70).
    if (figure == "linea1") platform::draw_Line(w, {r.right, r.top}, {r.left, r.bottom});
    else platform::draw_Rect(w, r);
}

}  // namespace

Neighbours standin_neighbours() {
    using S = Neighbours::S;
    Neighbours n;
    n.dlg_forme_Create = n.dlg_allineamento_Create = opens_nothing<>();
    n.dlg_robot_Create = n.dlg_configura_font_Create = n.dlg_setup_disegni_Create = opens_nothing<>();
    n.dlg_senza_controlli_Create = n.dlg_toolbar_Create = opens_nothing<>();
    n.dlg_stream_di_immagini_Create = n.dlg_stream_di_pagine_Create = n.dlg_stream_paginereadchar_Create =
        opens_nothing<>();
    n.dlg_crea_pagine_con_up_Create = opens_nothing<>();
    // The type list must repeat the slot's parameters after the window; with another count the
    // assignment does not compile.
    n.dlg_imer_create = opens_nothing<S, S, S, S, S>();
    n.dlg_trascinamento_Create = opens_nothing<S, S, S, S, S, S>();
    n.dlg_specifiche_testo_Create = opens_nothing<S, S, S>();
    n.metti = metti_disegno;
    n.ora_oggetto = frame_of_figure;
    return n;
}

Neighbours& neighbours() {
    // Built on the first call and then shared: a slot replaced through the returned reference
    // changes what later callers run, so keep the reference, not a copy.
    static Neighbours table = standin_neighbours();
    return table;
}

}  // namespace editing
