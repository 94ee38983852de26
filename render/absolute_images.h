#pragma once
// The page's absolutely placed images (`immagini_assolute`), painted in list order by their
// display mode and each entered in the object registry `struttura_unica` as "immagini semplici".
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

using platform::Window;

// Walks the images from running number `number`, each tagged with its page. Every element needs
// its tag to equal `page_tag`; the modes "alto_basso", "sinistra_destra", "finestra" and
// "panorama" are handled in any mode the Part allows, every other mode also needs the tag to be
// the window's title. An element whose picture is missing or cannot be read is left out and the
// walk goes on; an element that no mode handles (an unknown mode, a "finestra" picture exactly
// as wide or as high as its place, an effect text a first reader paint cannot read, a map-marking
// mode) stops the walk, which fails, leaving the elements before it painted and the flags alone.
// A complete walk sets `prima_volta_per_immagini` "falso" and `evita_update_bmp` "no" in author
// mode, "si" in reader mode; in the map-marking modes it fails at its end.
bool disegna_le_immagini_assolute(Window w, const std::string& page_tag, int number,
                                  const std::vector<pagedb::ImmagineP>& images);

// A "panorama" image from its framework picture: in author mode a scroll-image window of kind
// "panorama" over `place` with its picture record; in reader mode the centre of the picture drawn
// over the client area less a 20-pixel strip at the bottom, recorded as `immagine_panorama`.
bool disegna_pic(Window w, platform::Picture picture, const std::string& mode, const platform::Rct& place,
                 const platform::Rct& picture_rect, int number, const std::string& file, const std::string& effect);

// One image loaded with the imaging calls, painted by its mode; the bitmap is freed. False for a
// mode this cannot paint in the present mode. `as_picture`, when given, holds the bitmap's pixels
// already made a picture: a mode that paints a picture takes it instead of making its own.
bool disegna_pic_l(Window w, platform::Hdc dc, platform::BitmapHandle& bitmap, const std::string& mode,
                   const platform::Rct& place, const platform::Rct& picture_rect, int number,
                   const std::string& file, const std::string& effect, platform::Picture as_picture = {});

// The scroll-image window kind of a picture of `width` x `height` in `place`: "niente", "verticale",
// "orizzontale" or "due" by the sides longer than the place's; a side exactly as long as the
// place's needs no scrolling.
std::string tipo_finestra(int width, int height, const platform::Rct& place);

}  // namespace render
