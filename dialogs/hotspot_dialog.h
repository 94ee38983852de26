#pragma once
// The modeless dialog 10583 "coordinate": one hot spot of an image map, a rectangle with a link
// action and a mouse-over look. It serves three lists, chosen by the mode at the moment "Applica"
// is pressed:
// - author mode: `coordinate` (`coord`, page coordinates), saved like every object (bibbo);
// - "marcatura sottofinestra": `coordinate_figlia` (`coord_figlia`, coordinates in the scrolling
//   sub-window's picture);
// - "marcatura panorama": `coordinate_vr` (`coord_vr`, coordinates in the panorama picture, no look).
// In the marking modes the list's line of the main page file is rewritten (map_line.h) and the
// page reloaded (`falso_bibbo`). While the dialog is open the editing sub-mode is "coordinate":
// presses on the page fill the link window's rectangle (10371-10374).
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgCoordinate = 10583;

// The look list: the selected index and the items. "niente", "inset" and "raised" select their
// place among `choices`; any other look (a picture file) is put in the place of the fourth
// choice and selected.
struct ListaGrafica {
    int index = 0;
    std::vector<std::string> items;
};
ListaGrafica prima_dis(const std::vector<std::string>& choices, const std::string& look);

// For the window forms without a rectangle (0, 1, 5, 6) the four window fields become "0"
// (`aggiungi_cco`); the pop-up forms and "Valutazione" keep them.
void cambia_coordinate_coord(Window dialog, int form);
void aggiungi_cco(Window dialog);

// Ends a marking-mode apply: the working defaults back, author mode with the sub-mode "normale",
// the dialog's records dropped, the dialog destroyed and the main page window repainted from its
// rewritten file. Nothing is saved from the page database.
void falso_bibbo(Window main_window, Window dialog);

// Opens the dialog over the page window `parent` for a hot spot with `link` and `look`, on the
// rectangle `rettangolo_per_voduru`; false, opening nothing, without that rectangle.
bool dlg_coordinate_Create(Window parent, const std::string& link, const std::string& look);
bool dlg_coordinate_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
