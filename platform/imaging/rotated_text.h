#pragma once
// Rotated 3-D text: a text drawn into a rectangle of a device context's window in one of the
// text styles of the text set-up dialog, turned by an angle, optionally with its letters filled
// by a picture.
#include <string>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace platform {

// The style codes (the low four bits of the flags).
enum TextStyle3d : int {
    ts_Flat = 0,          // "bidimensionale": the letters alone
    ts_InsetLight = 1,    // "inset leggero"
    ts_InsetHeavy = 2,    // "inset pesante"
    ts_RaisedLight = 3,   // "raised leggero"
    ts_RaisedHeavy = 4,   // "raised pesante"
    ts_Shadow = 5,        // "ombreggiato": a shadow at the depths
    ts_BlockShadow = 6,   // "ombre a blocchi": the letters extruded along the depths
    ts_Outline = 7,       // "outline": only the letters' outline
    ts_InsetExtraLight = 8,
    ts_InsetExtraHeavy = 9,
    ts_RaisedExtraLight = 10,
    ts_RaisedExtraHeavy = 11,
    ts_Mask = 15,         // "mask": the letters cut out of a block of the text colour
};
// Alignment bits of the flags: left 0, centred 16, right 32.
inline constexpr int kTextCentred = 16, kTextRight = 32;

// Draws `text` (cp1252; line feeds break lines) into `rect` of the device context's window with
// the font record `font`, its lines from the top of the rectangle and aligned by the flags.
// The text is turned by `angle` tenths of a degree counter-clockwise about the rectangle's centre.
// flags = style code + alignment (+ 4096, which changes nothing). Inset styles put the shadow
// colour on the top-left edges of the letters and the highlight colour on the bottom-right ones,
// raised styles the other way round, one pixel wide for the light styles, two for the heavy and
// three for the extra heavy ones; shadow and block shadow use depth_x and depth_y. `foreground`,
// when given and loaded, fills the letters with its picture stretched over the rectangle instead
// of the text colour. An unknown style draws the letters alone. Raises RunError(kErrBadWindow)
// when the window does not exist.
void L_EfxDrawRotated3dText(Hdc dc, const std::string& text, const Rct& rect, int angle, int flags, int depth_x,
                            int depth_y, Colour colour, Colour shadow, Colour highlight, const FontBytes& font,
                            const BitmapHandle* foreground = nullptr);

}  // namespace platform
