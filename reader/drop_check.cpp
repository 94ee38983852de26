// The drop check of the drag-and-drop exercise.
#include "reader/drop_check.h"

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;

// Settles a release by comparing the pointer position, not the dragged rectangle, with the target.
// Outside, the zone record is left as it is and the repaint shows the item at its old place.
// Inside, the unplaced record is swapped for one at the target and the answer is noted in the
// state database. Both paths end the drag and destroy the picture passed in.
void end_drag() { shell::set_single(page(), shell::str_fact("mouse", "non premuto")); }

void destroy(platform::Picture p) {
    shell::trap([&] { platform::pict_Destroy(p); });
}

Term zone(Window w, const platform::Rct& at, const std::string& file, const Term& link, const platform::Rct& target,
          const char* state) {
    return Term::compound("azione_drop", {shell::window_term(w), render::rct_term(at), Term::string(file), link,
                                          render::rct_term(target), Term::string(state)});
}

}  // namespace

bool verifica(Window w, const std::string& image_file, const platform::Rct& item_rect, platform::Picture picture,
              platform::Pnt point, const platform::Rct&, const platform::Rct& target_rect) {
    const platform::Rct& t = target_rect;
    // With a target from 100 to 200 across, x = 200 is a hit and x = 201 a miss.
    if (point.x < t.left || point.x > t.right || point.y < t.top || point.y > t.bottom) {
        end_drag();
        platform::win_Invalidate(w);
        destroy(picture);
        return true;
    }
    destroy(picture);
    page().remove_all("prima_volta_di_drag");
    end_drag();
    // The link is left open in the pattern because the caller does not know it; it is read from
    // the record found and carried into both new facts.
    Pattern unplaced{"azione_drop", {shell::window_term(w), render::rct_term(item_rect), Term::string(image_file), {},
                                     render::rct_term(target_rect), Term::string("non selezionato")}};
    auto record = page().first(unplaced);
    if (!record) return false;
    page().remove_first(*record);
    const Term& link = record->args()[3];
    pagedb::database_stato().add_front(Term::compound(
        "selezionato_si", {render::rct_term(item_rect), Term::string(image_file), link, render::rct_term(target_rect)}));
    // Place and target are now the same rectangle, which is what stops the pick-up from taking
    // this item again.
    page().add_front(zone(w, target_rect, image_file, link, target_rect, "selezionato"));
    platform::win_Invalidate(w);
    return true;
}

}  // namespace reader
