#pragma once
// The facts of the selection and the move: reading and writing them. The selected object is
// `struttura_unica_sel` (state), a copy of its entry of the registry of drawn objects
// `struttura_unica`; `zona_selezionata` (state) is its rectangle; `premuto_per_trascina` (page)
// marks a grabbed object with the grab offset; `vecchie_coordinate` (page) is the move frame on
// screen; `rettangolo_vecchio_per_maniglie` (page) the rectangle whose marking was drawn last.
#include <optional>
#include <string>

#include "pagedb/fact_store.h"
#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "render/registry.h"

namespace editing {

using platform::Rct;
using platform::Window;
using Oggetto = render::Entry;

// The entry of a `struttura_unica` or `struttura_unica_sel` fact.
Oggetto entry_of(const pagedb::Term& fact);
// The selected object when it belongs to window `w`.
std::optional<Oggetto> selezione(Window w);
// Makes `o` the selected object.
void seleziona(const Oggetto& o);

// A single-valued fact holding one rectangle: its value, or nothing.
std::optional<Rct> rct_fact(const pagedb::Database& db, const std::string& kind);
void set_rct_fact(pagedb::Database& db, const std::string& kind, const Rct& r);
// A single-valued fact holding one string: its value, or nothing.
std::optional<std::string> str_value(const pagedb::Database& db, const std::string& kind);

// The grab: ("vero", dx, dy) while an object is grabbed.
struct Presa {
    bool grabbed = false;
    int dx = 0, dy = 0;
};
Presa premuto_per_trascina();
void set_premuto_per_trascina(const Presa& p);

// The first insertion mode `tipo_operazione`, or nothing.
std::optional<std::string> tipo_operazione();
void set_tipo_operazione(const std::string& mode);

// Empties the registry of drawn objects of every page window.
void svuota_registro();

// The record rectangle of the page records and the window's.
Rct to_rct(const pagedb::Rct& r);
pagedb::Rct from_rct(const Rct& r);
// `r` grown by `by` pixels on every side.
Rct grown(const Rct& r, int by);

}  // namespace editing
