// Moving with the mouse, and the end of every edit.
#include "editing/moving.h"

#include "editing/help_line.h"
#include "editing/list_primitives.h"
#include "editing/marking.h"
#include "editing/replace_rect.h"
#include "editing/rubber_band.h"
#include "editing/selection.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/page_saving.h"

namespace editing {

namespace {

using pagedb::Term;

void set_update_area(const Rct& first, const Rct& second) {
    shell::set_single(pagedb::database_stato(),
                      Term::compound("rettangolo_per_update", {render::rct_term(first), render::rct_term(second)}));
}

void forget_selection() {
    elimina_selez1();
    pagedb::database_stato().remove_all("zona_selezionata");
}

// Draws (or erases) the move frame; the zero-size frame of a press draws nothing.
void draw_frame(Window w, const Rct& r) {
    if (r.empty()) return;
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 255});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, 255});
    platform::win_SetDrawMode(w, platform::dm_Not);
    platform::draw_Rect(w, r);
}

bool save(Window w) {
    const auto defaults = ritrova_spec();
    const auto mode = tipo_operazione();
    return defaults && mode && shell::bubba(w, *mode, *defaults);
}

bool save_or_keep(Window w, const Rct& first, const Rct& second) {
    const KeptSelection kept;
    svuota_registro();
    set_update_area(first, second);
    forget_selection();
    if (save(w)) return true;
    kept.put_back();
    return false;
}

}  // namespace

bool continua_attiva(Window w, const Rct& area) { return save_or_keep(w, area, area); }

// The marking reaches 13 pixels out of the object; the repaint covers it at both places.
bool continua_attiva(Window w, const Rct& old_area, const Rct& new_area) {
    const Rct covered = platform::rect_Union(area_sotto_maniglie(old_area), area_sotto_maniglie(new_area));
    return save_or_keep(w, old_area, covered);
}

void togli_cornice(Window w) {
    const auto shown = rct_fact(pagedb::database_pagina(), "vecchie_coordinate");
    if (shown) draw_frame(w, *shown);
    set_rct_fact(pagedb::database_pagina(), "vecchie_coordinate", {});
}

bool segui_cornice(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::al()) return false;
    const Presa grab = premuto_per_trascina();
    if (!grab.grabbed) return false;
    platform::cursor_Set(w, kMoveCursor);
    const auto selected = selezione(w);
    if (!selected) return false;
    const auto placed = rect_at(selected->rect, std::int64_t{e.point.x} - grab.dx, std::int64_t{e.point.y} - grab.dy);
    if (!placed) return true;  // the frame cannot go there: it stays where it is
    const Rct& frame = *placed;
    const auto shown = rct_fact(pagedb::database_pagina(), "vecchie_coordinate");
    if (shown) draw_frame(w, *shown);
    draw_frame(w, frame);
    set_rct_fact(pagedb::database_pagina(), "vecchie_coordinate", frame);
    mostra_puntatore(e.point.x, e.point.y);
    mostra_rettangolo(frame);
    return true;
}

bool mostra_e_stira(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::al()) return false;
    mostra_puntatore(e.point.x, e.point.y);
    return controlfigureM(w, e.point.x, e.point.y);
}

// The object is given its new rectangle before anything else changes: a kind that cannot move,
// or a record no longer found, leaves the registry and the selection as they were and takes the
// frame off the screen.
bool fine_spostamento(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::al()) return false;
    set_premuto_per_trascina({});
    const auto selected = selezione(w);
    if (!selected) return false;
    platform::cursor_Set(w, 1);
    const Rct client = platform::win_GetClientRect(w);
    platform::win_ValidateRect(w, client);
    const auto frame = rct_fact(pagedb::database_pagina(), "vecchie_coordinate");
    if (!frame || frame->empty()) return false;
    if (!cancella_ripristina(*selected, *frame)) {
        draw_frame(w, *frame);
        set_rct_fact(pagedb::database_pagina(), "vecchie_coordinate", {e.point.x, e.point.y, e.point.x, e.point.y});
        return false;
    }
    continua_attiva(w, client);
    return true;
}

}  // namespace editing
