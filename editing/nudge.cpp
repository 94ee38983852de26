// Nudging with the arrow keys.
#include "editing/nudge.h"

#include "editing/help_line.h"
#include "editing/moving.h"
#include "editing/records.h"
#include "editing/replace_rect.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"

namespace editing {

namespace {

// One pixel in the key's direction; nothing for another key, or when an edge would leave the
// range of a page coordinate.
std::optional<Rct> moved(const Rct& r, int key) {
    switch (key) {
        case platform::k_Right: return rect_at(r, std::int64_t{r.left} + 1, r.top);
        case platform::k_Left: return rect_at(r, std::int64_t{r.left} - 1, r.top);
        case platform::k_Down: return rect_at(r, r.left, std::int64_t{r.top} + 1);
        case platform::k_Up: return rect_at(r, r.left, std::int64_t{r.top} - 1);
        default: return std::nullopt;
    }
}

// The selection at its new place. A shape carries its record, and a drag item its start point,
// in the entry's strings: they follow the object, so that the next press finds it.
Oggetto selected_again(Oggetto o, const Rct& new_rect) {
    if (o.kind == "forme") {
        if (auto shape = forma_del_registro(o)) {
            shape->rect = from_rct(new_rect);
            o.s3 = pagedb::term_to_string(pagedb::to_term(*shape));
        }
    } else if (o.kind == "trascinamento" && o.strings.size() == 4) {
        o.strings[0] = std::to_string(new_rect.left);
        o.strings[1] = std::to_string(new_rect.top);
    }
    o.rect = new_rect;
    return o;
}

}  // namespace

bool down_k(Window w, const Rct& new_rect, const Oggetto& selected) {
    if (!cancella_ripristina(selected, new_rect)) return false;
    // A save that failed put the page and the selection back where they were.
    if (!continua_attiva(w, selected.rect, new_rect)) return true;
    seleziona(selected_again(selected, new_rect));
    return mostra_rettangolo(new_rect, kLeftRectangleBox);
}

bool sposta_con_freccia(Window w, const platform::Event& e) {
    if (e.kind != platform::e_keydown || !pagedb::al()) return false;
    const auto selected = selezione(w);
    if (!selected) return false;
    const auto new_rect = moved(selected->rect, e.key);
    return new_rect && down_k(w, *new_rect, *selected);
}

}  // namespace editing
