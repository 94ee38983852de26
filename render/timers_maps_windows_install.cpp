// Filling the slots of the page timer, its marks, the trail, the off-screen close, the hot-spot
// maps and the image sub-windows' enabling. The image walk's banner slot holds the banner
// constructor from the start.
#include "render/install.h"

#include "render/hotspot_maps.h"
#include "render/offscreen_close.h"
#include "render/page_timer_object.h"
#include "render/page_timers.h"
#include "render/scroll_image_window.h"
#include "render/trails_and_timer_marks.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace render {

namespace {

// The page window's clause group of timer events.
constexpr int kTimerClauses = 30;

}  // namespace

void install_timers_maps_and_windows() {
    shell::Services& s = shell::services();
    s.carica_timer = carica_timer;
    s.carica_coordinate_mappe = carica_coordinate_mappe;
    s.carica_coordinate_mappe_VR = carica_coordinate_mappe_VR;
    s.attiva_img_scroll = attiva_img_scroll;
    s.cancella_timer = cancella_timer;
    s.disegna_la_scia = disegna_la_scia;
    s.eventuale_chiusura_pict_open = eventuale_chiusura_pict_open;
    auto& timer_clauses = shell::page_clauses(kTimerClauses);
    timer_clauses.insert(timer_clauses.begin(), ferma_timer_dimenticato);
}

}  // namespace render
