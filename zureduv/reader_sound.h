#pragma once
// The reader's sounds, built by the shared walks with the reader's own steps. A sound with a
// label shows the label's picture at its point, then plays to its end before the build goes on;
// a plain sound plays in the background once per visit; a RealMedia sound (final extension
// ".rm", any letter case) goes to the external player. The MIDI music starts again at every
// build of its page. The voice stream keeps the page's texts and buttons and leaves the page
// painted.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// One sound object of the page, `path` being its file as the file lookup found it. While the
// page's first-sound flag holds "vero": a ".rm" sound without label starts the RealMedia player
// (with the address itself for an "http://" one, else "file:" + the path); a labelled sound paints
// its label's picture (`scegli_evento`) and plays on the alias "sound" to its end, leaving the
// flag; a plain sound plays on "sound" in the background and sets the flag to "falso". Otherwise,
// and when the label names no picture, nothing plays. Always true.
bool esegui_suono_e_evento(Window w, const pagedb::Suono& sound, const std::string& path, bool first);

// Paints the picture that the label names at (x, y) in its own size, with the imaging layer's
// effect 12005; true. A label that names no file paints nothing: true for "niente", else false.
bool scegli_evento(Window w, const std::string& label, int x, int y);

// The page's sound objects (the shared walk with the reader's player).
bool crea_suono(Window w, const std::vector<pagedb::Suono>& sounds);

// The MIDI music `midi`(File, Option) of the page: in reader mode, when the page holds that fact,
// "close bello", File opened as a sequencer on "bello" and played; the first-sound flag stays as
// it was, for the voice stream built after the music. True then, on every build, whatever the
// flag held.
bool crea_suono_midi(Window w, const std::string& file, const std::string& option);

// The page's voice stream, opened the reader's way (the shared walk).
bool crea_stream_sonoro(Window w, const std::string& file, const std::string& zone,
                        const std::vector<pagedb::Elenco>& marks, int number);

// Puts the three builders into the services table.
void install_reader_sound();

}  // namespace zureduv
