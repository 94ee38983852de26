#pragma once
// The text style of a simple text: a style string of seven values separated by blanks,
// "style alignment depthX depthY shadow highlight angle", as the font set-up dialog writes it
// ("0x0000 0x0000 2 2 8421504 16777215 0" by default), and the movement-and-sound field.
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace text_controls {

struct Specifica {
    int style = 0;      // the 3-D text style code
    int align = 0;      // 0 left, 16 centred, 32 right
    int depth_x = 0, depth_y = 0;
    platform::Colour shadow = 0, highlight = 0;
    int angle = 0;      // degrees

    // The style flags of the 3-D text call: style + alignment + 4096.
    int flags() const { return style + align + 4096; }
};

// Reads a style string. Values 1 to 4 are whole-number tokens (decimal, or hexadecimal
// with 0x); values 5 and 6 number tokens rounded to the nearest whole number, halves away from
// zero; value 7 all that follows, a whole number with an optional minus sign and blanks around
// it. Nothing for fewer values, a sign or a decimal point before value 5, a word, or anything
// after value 7.
std::optional<Specifica> separa_align(std::string_view styling);

// The movement part of a movement-and-sound field: what stands before its first ";".
std::string pulisci_ancora_stringa(const std::string& field);

}  // namespace text_controls
