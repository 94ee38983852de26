#pragma once
// Painting one loaded picture with the transition of its effect text. Two state flags steer it:
// `evita_update_bmp` ("no": reader-mode paints still show transitions; "si": every paint is
// plain) and `pagine_proibite` ("proibite": the page holds an object that excludes a page
// transition, so images paint on a device context of their own).
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

// The effect text of an image: effect code, delay and grain, in this order.
struct Effetto {
    int effect = 1000;
    int delay = 1;
    int grain = 1;
};

// Reads "effect delay grain": the first field, the second, then the whole rest; each a whole
// number without sign, blanks around allowed. Nothing for any other text (two or four numbers,
// letters, an empty text).
std::optional<Effetto> leggi_effetto(std::string_view text);

// Paints the whole `bitmap` (its `picture` rectangle) scaled into `place` of the device context.
// Author mode, and reader mode once `evita_update_bmp` is "si", paint at once (effect 1000,
// delay 1, grain 1); reader mode with "no" paints with the transition of `effect_text`. With
// `transparent` 1 the white pixels of the picture leave the page showing. Fails in the
// map-marking modes and, on a reader's first paint, for an effect text that cannot be read.
// The bitmap stays with the caller; an error of the paint itself counts as painted.
bool dipingi(platform::Hdc dc, const platform::BitmapHandle& bitmap, const platform::Rct& picture,
             const platform::Rct& place, const std::string& effect_text, int transparent);

}  // namespace render
