#pragma once
// The facts of the selection and the move: reading and writing them. The selected object is
// `struttura_unica_sel` (state), a copy of its entry of the registry of drawn objects
// `struttura_unica`; `zona_selezionata` (state) is its rectangle; `premuto_per_trascina` (page)
// marks a grabbed object with the grab offset; `vecchie_coordinate` (page) is the move frame on
// screen; `rettangolo_vecchio_per_maniglie` (page) the rectangle whose marking was drawn last.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The grab: ("vero", dx, dy) while an object is grabbed. The fact holds ints: a grab whose offset
// does not fit in one (a rectangle reaching the end of the coordinate range) is not noted, since
// the frame could not follow the pointer exactly; the object stays selected for the arrow keys.
struct Presa {
    bool grabbed = false;
    std::int64_t dx = 0, dy = 0;  // wide: a point of the window less the edge of any page rectangle
};
Presa premuto_per_trascina();
void set_premuto_per_trascina(const Presa& p);

// The first insertion mode `tipo_operazione`, or nothing.
std::optional<std::string> tipo_operazione();
void set_tipo_operazione(const std::string& mode);

// Empties the registry of drawn objects of every page window.
void svuota_registro();

// The selection as it stands when made (`struttura_unica_sel`, `zona_selezionata`), to be put
// back when the save of an edit fails: the page is then as it was, and so is what the author had
// selected. The registry is refilled by the repaint that follows.
class KeptSelection {
public:
    KeptSelection();
    void put_back() const;

private:
    std::vector<pagedb::Term> selected_;
    std::optional<Rct> zone_;
};

// The record rectangle of the page records and the window's.
Rct to_rct(const pagedb::Rct& r);
pagedb::Rct from_rct(const Rct& r);
// `r` grown by `by` pixels on every side, held at the ends of the coordinate range.
Rct grown(const Rct& r, int by);
// `r` moved so that its top-left corner is at (left, top), keeping its size; nothing when an edge
// would fall outside the range of a page coordinate (a 32-bit integer).
std::optional<Rct> rect_at(const Rct& r, std::int64_t left, std::int64_t top);

}  // namespace editing
