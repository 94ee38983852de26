#pragma once
// The sounds of a page: its sound objects (a plain sound, a captioned sound, a RealMedia sound
// for the external player) and its MIDI music, played in reader mode; in author mode they only
// enable the menu items that delete them. Also the shared sound services: the device type of a
// media file, the form of a file name inside a command string and the 1 ms polling timer that
// follows a voice stream.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

inline constexpr int kMenuDeleteWave = 10615;  // "Elimina suono - wav"
inline constexpr int kMenuDeleteMidi = 10616;  // "Elimina suono - midi"

// The page's sound objects, in list order. Reader mode: the first plain sound plays once per
// visit, in the background; a captioned sound draws its caption on every build and plays, also
// in the background, on the first build of the visit only; a ".rm" sound starts the RealMedia player. The
// first-sound flag `prima_volta_del_suono` is "falso" afterwards. Author mode: enables 10615.
// False when the end-of-list step fails (no sound kind recorded yet, or a captioned list on a
// later build).
bool crea_suono(Window w, const std::vector<pagedb::Suono>& sounds);

// Plays one sound object of a page: the page window, the object, its file as `tentativi` found it
// (else its bare name) and whether the page's sounds were still to start when the list began.
using SoundPlayer = bool (*)(Window w, const pagedb::Suono& sound, const std::string& file, bool first);
// The same walk with a program's own player of each sound object.
bool crea_suono_con(Window w, const std::vector<pagedb::Suono>& sounds, SoundPlayer play);

// The MIDI music (`midi`(File, Option)): author mode enables 10616 and succeeds. Reader mode
// plays File on the alias "bello" once per visit: when no "bello" device is open (every page
// change and the return to author mode close it), whatever the page's other sounds did. Then
// false, as the page loader expects of it.
bool crea_suono_midi(Window w, const std::string& file, const std::string& option);

// The device type of a sound file, by the first of ".wav", ".au", ".snd", ".aif", ".aiff",
// ".aifc", ".mp3", ".rmi", ".mid" found anywhere in its lower-cased name.
std::optional<std::string> prendi_drive_suono(const std::string& file);

// The final extension of a file name, lower-cased, with its dot ("" when the name has none); a
// double quote closing a command word is not part of it.
std::string estensione_finale(const std::string& name);
// The device type of a sound file by its final extension alone, compared whole in any letter
// case (".wav" waveaudio; ".au", ".snd", ".aif", ".aiff", ".aifc", ".mp3" MPEGVideo; ".rmi",
// ".mid" sequencer): "a.rmi" is MIDI and "a.wav.txt" no sound.
std::optional<std::string> drive_suono_per_estensione(const std::string& file);

// Starts the external player of RealMedia sounds with `argument` alone (no shell): the program
// that the environment variable PELAGRIN_REALMEDIA names; none is named by default. When none is
// named, or it cannot start, the user is told once for that sound, in a note shown over the page
// once it is built and painted (platform::dlg_NoteLater), and the sound is skipped.
void avvia_realmedia(const std::string& argument);

// Tells the user, once in the program's run, that sounds cannot be heard on this machine, the
// first time a sound opens without a sound (platform::media_SetUnheardNotice): its pages still
// follow each sound's length. The note comes over the page once it is built and painted, with its
// timers running (platform::dlg_NoteLater). The program's entry installs it.
void avvisa_suono_non_disponibile();

// Plays the wave sound of an animation frame: "1 File" the file found by `tentativi`, in the
// background; "2 File" the file as written, to its end; any other text the file it names, found
// by `tentativi`, in the background. The empty text stops the wave sound.
void suona(const std::string& sound);

// A file name as one word of a command string: in double quotes, so that a name with blanks
// stays one word. Nothing for a name that holds a double quote, which would end the word early.
std::optional<std::string> prima_di_tentativi(const std::string& path);

// The name `tentativi` finds for `name`, else its bare name (a file found nowhere).
std::string risolto(const std::string& name);

// `tentativi`, then prima_di_tentativi, lower-cased: the file word of an "open" command.
std::optional<std::string> mci_file(const std::string& name);

// Whether the page holds prima_volta_del_suono("vero"): its first sound is still to play.
bool first_sound();

// The 1 ms polling timer of a window (records `timermci`, oldest first). startTimerMCI adds a
// timer even when one runs; killTimerMCI stops the window's oldest one (true also with none;
// false when it could not be stopped, after its record was removed).
bool startTimerMCI(Window w);
bool killTimerMCI(Window w);
// The id of the window's oldest polling timer, or 0.
int timer_mci_of(Window w);

}  // namespace media
