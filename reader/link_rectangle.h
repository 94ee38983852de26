#pragma once
// The rectangle written in a page link after the page name: "left top right bottom".
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

// The first three tokens of `text` are the left, top and right edges, each a whole number; the
// rest of the text, blanks before and after allowed, is the bottom edge, a whole number that may
// carry a minus sign. Nothing when a part is missing or is no whole number (a minus sign before
// one of the first three is a token of its own), or a value passes 32 bits.
std::optional<platform::Rct> dammi_il_rettangolo(const std::string& text);

}  // namespace reader
