#pragma once
// "SETUP DISEGNI": the drawing defaults `setup_default_disegni` (fill, pen size, pen colour,
// background colour, font) that every new drawing copies. "&Applica" replaces them with the
// fill, the pen size and the two colours of the dialog, keeping the font; a colour that does not
// read as a number gets the note and the dialog stays. Nothing is saved or repainted.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgSetupDisegni = 10430;
inline constexpr int kDisegniFill = 10431, kDisegniPen = 10436, kDisegniPenButton = 10433, kDisegniBackButton = 10434;
inline constexpr int kDisegniPenColour = 10437, kDisegniBackColour = 10438;

// The fill names of the list, in its order ("solido" stands first and third).
const std::vector<std::string>& riempimenti();

// Opens the dialog over the page window; false, opening nothing, without drawing defaults or
// when their fill or pen size is none of the lists'.
bool dlg_setup_disegni_Create(platform::Window page);
bool dlg_setup_disegni_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
