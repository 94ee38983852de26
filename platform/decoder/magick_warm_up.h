#pragma once
// Loads, before the worker is confined, what the decoder would otherwise open at its first use of
// each kept coder: the coder's module and the libraries it links, the configuration files the
// coders read, and the messages of the decoder's errors.
#include <string>
#include <vector>

namespace platform {

void warm_up_coders();

// Loads the decoder's list of fonts (its own type files and the machine's font configuration), in
// which the metafile coder looks up the font of each text it draws, and gives the folders of the
// font files the list names: a text's font file is opened when the text is drawn, so the confined
// worker is to read those folders, and only those.
std::vector<std::string> warm_up_fonts();

}  // namespace platform
