// Installing the pointer cases of panoramas, dragged items and table tabs.
#include "reader/pointer_cases.h"

#include "reader/drag_and_drop.h"
#include "reader/panorama_mouse.h"
#include "reader/tab_click.h"
#include "shell/page_window.h"

namespace reader {

namespace {

// Each number picks the list of page-window clauses that the loops below append to.
constexpr int kPointerGroup = 36, kReleaseGroup = 37;

}  // namespace

void install_pointer_cases() {
    // The initializer of a function-local static runs once, so a second call appends nothing and
    // cannot put a clause into a group twice.
    static const bool installed = [] {
        for (platform::Clause c : {trascinato_il_panorama, sopra_zona_panorama, fuori_zone_panorama, preso_l_oggetto,
                                   trascinato_l_oggetto, nessun_oggetto_tenuto})
            shell::page_clauses(kPointerGroup).push_back(c);
        // Appending leaves whatever the group already holds ahead of these three.
        for (platform::Clause c : {premuta_la_scheda, lasciato_l_oggetto, rilasciato_il_panorama})
            shell::page_clauses(kReleaseGroup).push_back(c);
        return true;
    }();
    (void)installed;
}

}  // namespace reader
