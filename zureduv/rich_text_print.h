#pragma once
// The reader's links inside rich-text boxes: the shared link codes, and one of its own, "procedura
// stampa" (in any letter case), which prints the box's whole document. With no printer on the
// system the document goes into the PDF file of the layer's printing, and the reader is told the
// file; a document that cannot be written is told too.
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// "procedura stampa" prints the document of `control` (true); any other code is the shared
// link step's.
bool scegli_azione_per_BUF(Window control, const std::string& link);

}  // namespace zureduv
