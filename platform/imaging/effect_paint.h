#pragma once
// Painting a bitmap on a device context with a transition effect.
#include <cstdint>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace platform {

// The raster operation the program passes: copy the source.
inline constexpr std::uint32_t kRopSourceCopy = 13369376;
// The transparent colour the program passes: white.
inline constexpr Colour kTransparentWhite = 16777215;

// Paints the part `src` of `bitmap` scaled into `dst` of the device context's window, limited
// to the source part `src_clip` and the destination part `dst_clip`, and to the window's
// backing image (not to the window's clip rectangle). With `transparent` 1, pixels of
// `transparent_colour` are not painted and the old content shows through them.
// Effect 1000 paints at once. Every other effect code runs a transition of the look that
// transition_look(effect) gives: one step per `grain` pixels (at most 40 steps), with a pause of
// `delay` ms after each step (at least 15 ms, and no more than 1.5 s for the whole transition)
// on the layer's clock, the window's screen copy shown again after each step. The last step
// always leaves exactly what effect 1000 paints. A window destroyed during the pauses ends the
// transition. `speed`, `cycles`, `wand_width`, `wand_colour` and `rop` are accepted as the
// program passes them (1, 1, 0, 0, source copy); every paint copies the source.
// Raises RunError(kErrBadWindow) when the window does not exist; an empty bitmap paints nothing.
void L_EfxPaintBitmap(Hdc dc, const BitmapHandle& bitmap, const Rct& src, const Rct& src_clip, const Rct& dst,
                      const Rct& dst_clip, int effect, int grain, int delay, int speed, int cycles,
                      int transparent, Colour transparent_colour, int wand_width, Colour wand_colour,
                      std::uint32_t rop);

}  // namespace platform
