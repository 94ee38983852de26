#pragma once
// The picture preview of the window class "custom5", shared by the dialogs that show a picture in
// a small preview: the lesson layout picker, the background picker, the page toolbar dialog and
// the drag frame. What it paints depends on the dialog it serves (`arrivo_da1`):
// - "autocomposizione_lezione": the layout picture unscaled at the top-left corner, with a 2-pixel
//   blue frame around the chosen zone (`selezionato_per_custom_5`); white while the picture is
//   missing (the picker tells that once, never from the painting);
// - "sfondo": the picture chosen in list 10229 of the "sfondi" folder, centred when it is smaller
//   than the preview, else stretched over it;
// - "toolbar": the picture chosen in list 10195 of the "toolbar" folder, unscaled at the corner;
// - anything else: the picture named by edit 10114, stretched over the preview.
// The placement always comes from the preview's client rectangle, whatever part is repainted.
// A left press in author mode selects the layout zone under it (first zone of the table wins),
// repaints, and writes the zone's name into control 10038 of the dialog.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

// Binds the class "custom5" to the picture preview.
void bmp_risorse();
bool win_bmp_risorse_eh(platform::Window control, const platform::Event& e);

// Where a picture of w x h goes in a "sfondo" preview of the client rectangle: centred unscaled
// when it is smaller both ways, else the whole client rectangle.
platform::Rct posto_sfondo(int w, int h, const platform::Rct& client);

}  // namespace dialogs
