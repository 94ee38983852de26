#pragma once
// The modal dialog 10408 "suono": the page's sound, opened by the page window's command "Suono"
// in author mode. The author chooses a sound file; Apply makes it the page's only digital sound
// (`suoni`) or, for a MIDI file, the page's music (`midi`), and saves the page. Cancel closes
// the dialog and leaves the page as it is.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgSuono = 10408;

// "si" when the file's extension (the text after the last dot of the name's last component,
// letter case aside) is one of a digital sound: wav, mp3, au, snd, aif, aiff, aifc, rm; "no"
// otherwise.
std::string cerca_tutto(const std::string& file);
// True when the file's extension is the MIDI one, "mid" (letter case aside).
bool file_midi(const std::string& file);

// Opens the dialog over the page window with an empty file field; returns when it is closed.
bool dlg_suono_Create(Window page);
bool dlg_suono_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
