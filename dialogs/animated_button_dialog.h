#pragma once
// The modal dialog 10526 "Pulsanti animati": one animated button of the page (`pulsanti_animati`
// in `p_animati`): its frame file, the page a click opens (stored as the page link "#" + page),
// the start kind ("auto" or "*down") with a delay, and the point where its frames are drawn.
// Apply puts the button in front of the page's list and saves the page.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgPulsantiAnimati = 10526;

inline constexpr const char* kNotePercorsoFile = "Devi inserire  il percorso del file";

// Opens the dialog over the page window with the button's frame file, stored action (its first
// character, the "#", is not shown), start kind and delay (a leading blank is dropped), at the
// point of `rettangolo_per_voduru`; returns when it is closed. False, opening nothing, without
// that rectangle or for a kind other than "auto" and "*down".
bool dlg_pulsanti_animati_Create(Window page, const std::string& file, const std::string& link, const std::string& kind,
                                 const std::string& delay);
bool dlg_pulsanti_animati_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
