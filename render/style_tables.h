#pragma once
// Small shared operations: the words of a 3-D shape's style numbers as the shape dialog shows them,
// the test that tells an action naming a sound file, and putting back the page area that the
// author's old selection frame covered.
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace render {

// Style number to word; nothing for a number outside the table.
std::optional<std::string_view> stil_sfondo(int number);   // background style
std::optional<std::string_view> stil_riempi(int number);   // fill style (no word for 4, 5 and 7)
std::optional<std::string_view> bordo_1(int number);       // border style
std::optional<std::string_view> inner_raised(int number);  // inner and outer bevel styles

// Whether the name, in small letters, holds ".wav", ".au", ".snd", ".aif", ".aiff", ".mid", ".rmi"
// or ".aifc" anywhere (not only at its end).
bool solo_se_suono(std::string_view file_name);

// Draws the saved picture of `pittura_per_individuazione` back at (L - 10, T - 13) of the selected
// object's rectangle `r`, clipped to (L - 10, T - 13, R + 13, B + 13), then forgets and destroys
// it and gives the window its whole client area as clip again. Nothing without a saved picture.
void altro_ancora(platform::Window w, const platform::Rct& r);

}  // namespace render
