#pragma once
// The pop-up text of a button state: "text;L T R B;size foreground background".
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace render {

struct TestoPopup {
    std::string text;
    platform::Rct box;
    int size = 0;
    platform::Colour foreground = 0;
    platform::Colour background = 0;
};

// Reads a pop-up text: the text up to the first ";", then the box as four whole numbers up to the
// next ";", then the point size (whole) and the two colours (reals rounded to whole colour
// values), all separated by blanks. Nothing when any part is missing or not such a number.
std::optional<TestoPopup> leggi_testo_popup(std::string_view testo);

}  // namespace render
