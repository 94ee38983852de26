// Release and double-click.
#include "editing/dispatch.h"

#include <algorithm>
#include <vector>

#include "editing/create_from_band.h"
#include "editing/open_object.h"
#include "editing/rubber_band.h"
#include "editing/selection.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "render/registry.h"

namespace editing {

// Ends the band in a fixed order: cursor, band release, handle rectangle, then creation. Each
// failed step leaves the release unhandled.
bool fine_elastico(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::al()) return false;
    // Done before the other checks, so the cursor is set even when no band turns out to have been
    // drawn.
    platform::cursor_Set(w, 1);
    if (!controlfigureU(w, e.point.x, e.point.y)) return false;
    if (!rct_fact(pagedb::database_pagina(), "rettangolo_vecchio_per_maniglie")) return false;
    // Zeroed before the dispatch, so whatever diversifica opens already finds the old handle
    // rectangle cleared.
    set_rct_fact(pagedb::database_pagina(), "rettangolo_vecchio_per_maniglie", {0, 0, 0, 0});
    // With no insertion mode stored the empty string is passed, which makes diversifica wipe the
    // band.
    return diversifica(w, tipo_operazione().value_or(""));
}

bool apri_oggetto_doppio(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedbl || e.button != platform::mb_Left || !pagedb::al()) return false;
    // A double-click with one of these keys held is left to other clauses.
    if (e.shift == platform::ss_Shift || e.shift == platform::ss_Ctrl || e.shift == platform::ss_Alt) return false;
    // An object drawn again is registered again: each object under the pointer is tried once, so
    // that a note it gives shows once.
    std::vector<pagedb::Term> tried;
    for (const Oggetto& o : oggetti_sotto(w, e.point)) {
        pagedb::Term entry = render::entry_fact(o);
        // Entries are compared whole. If the pointer is over A, B and A again, A and B are tried
        // and the second A is skipped.
        if (std::find(tried.begin(), tried.end(), entry) != tried.end()) continue;
        tried.push_back(std::move(entry));
        // Selected before the attempt to open it; when that fails, the loop goes on to the next
        // object and selects that one instead.
        seleziona(o);
        if (avanti_ancora(w, o)) return true;
    }
    return false;
}

}  // namespace editing
