#pragma once
// Voice streams: a sound file with marks, each tying a time to an item shown when playback passes
// it: a page, shown in the zone window laid over the page, or a picture painted at a point, which
// then becomes a clickable zone running the mark's action. Author mode draws the zone; reader
// mode opens the sound paused on the alias "stream" with the page of the time-0 mark in the zone.
// While the stream plays (kind "stream_di_suoni" on the 1 ms polling timer) the mark passed last
// is shown, once each time it changes.
#include <optional>
#include <string>
#include <vector>

#include "media/sound_objects.h"
#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// Builds the page's voice stream: records its marks (replacing the window's earlier records),
// then draws the zone (author mode) or opens the stream (reader mode, first build of the visit).
// Marks are recorded only while the first-sound flag is "vero".
bool crea_stream_sonoro(Window w, const std::string& file, const std::string& zone,
                        const std::vector<pagedb::Elenco>& marks, int number);

// How a program opens its voice streams. The authoring program takes the page's texts and buttons
// off and rebuilds the page after a short pause; the reader (`keep_page`) keeps them, ends the
// first-sound flag as soon as the stream is open and marks the page painted instead. `device` gives
// the device type of the stream's file word.
struct StreamOpening {
    bool keep_page = false;
    std::optional<std::string> (*device)(const std::string&) = prendi_drive_suono;
};
bool crea_stream_sonoro_con(Window w, const std::string& file, const std::string& zone,
                            const std::vector<pagedb::Elenco>& marks, int number, const StreamOpening& how);

// Shows the mark passed last before `position` (ms), when it is not the item shown last.
bool disegna_parte(Window w, double position);

// Shows one item on the page window: a page in the zone window (when it is a mark's page and a
// position was polled), else a picture at (x, y) registered as a "coordinate" zone with `action`.
// A program that shows items its own way has put its step in `shell::program().produci`, which
// this then runs.
bool produci(Window w, const std::string& item, int x, int y, const std::string& text, const std::string& action);

// How an item is told to be a page: by ".pag" in any letter case, or only as written (lower case).
enum class PageNames { any_case, as_written };
bool produci_con(Window w, const std::string& item, int x, int y, const std::string& action, PageNames names);

// Shows again every item recorded as shown on the window (after its page was rebuilt).
void elenco_link_avi(Window w);

// The step of the kind "stream_di_suoni": polls the stream, records the position, shows the mark
// passed last; at the end stops the polling timer.
bool stream_di_suoni(Window w);

// The mark (its list position) that a stream at `position` shows: of the marks whose time is below
// the position, the one latest in the list. Nothing before the first mark's time. A sorted index
// of the recorded marks answers in logarithmic time; it is rebuilt when the records change.
std::optional<int> mark_at(double position);

void install_voice_stream();

}  // namespace media
