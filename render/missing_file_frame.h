#pragma once
// The mark of a page object whose file cannot be shown, in author mode: a dotted black frame over
// the object's rectangle with the file's bare name in its middle, so that the author sees where
// the object stands and can select, move and open it to mend its file.
#include <string>

#include "platform/gui/gui_types.h"

namespace render {

void segna_file_mancante(platform::Window w, const platform::Rct& place, const std::string& file);

}  // namespace render
