#pragma once
// Actions that neither change nor open pages: "<run>" starts another program with a document,
// an action naming a sound file plays it under the multimedia alias "sound", and "<auto>", which
// belongs to the reader program, only says so.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// "<run>Program;Document": starts the program, which must exist, with the document as its one
// argument (none when the document is empty), each resolved with `tentativi`; no shell sees
// them. False without ';', when the program is not found or the start is refused (trapped).
bool run_program(Window w, const std::string& action);

// "<auto>...": the note that the function works only in the reader program. Always true.
bool reader_only(Window w, const std::string& action);

// A sound file: "close sound", then the file opened under the alias "sound" with its device type
// and played. The name goes into the command as one quoted word; a name holding '"' is refused.
// False when the name gives no device type or is refused ("close sound" is sent all the same).
bool sound_file(Window w, const std::string& action);

// The multimedia device type of a lower-cased name, by the first of its extensions found:
// ".wav" "waveaudio"; ".au", ".snd", ".aif", ".aiff", ".aifc", ".mp3" "MPEGVideo"; ".rmi", ".mid"
// "sequencer".
std::optional<std::string> prendi_drive_suono(const std::string& lower_name);

}  // namespace reader
