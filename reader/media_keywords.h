#pragma once
// The sound, stream, recording and video keywords of buttons, as multimedia command strings:
// start, pause and resume of the page sound (alias "sound"), of the voice stream ("stream") and
// of the page video; recording the reader's voice ("tuosound"), playing it back and saving it.
// Also `starttimermove`, the 10 ms timer that follows a video with marks.
#include <functional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// What the keywords need of the multimedia layer: sending a command string (its error code, 0
// for success), asking one whose answer is wanted (the answer, empty when none), the 1 ms polling
// timer of a voice stream, and the start of the page's newest video. They send through the shell's
// multimedia call (whose sink records the command strings) and take the timers and the video from
// the shell's services, which the media library fills; tests put their own here.
struct MediaKeywordServices {
    std::function<int(const std::string&)> send;
    std::function<std::string(const std::string&)> ask;
    std::function<bool(Window)> startTimerMCI, killTimerMCI, inizia_video;
};
MediaKeywordServices& media_keyword_services();

// Runs one of the 13 keywords on `w`. False when `keyword` is none of them, and when its step
// finds nothing to act on (no paused position to resume from, no video whose length can be read,
// a cancelled save); command errors are not looked at, except that a recording that cannot be
// saved is reported to the reader. Pause and resume of the video address the video that
// "<inizia video>" started ("movie1" before any was started).
bool media_keyword(Window w, const std::string& keyword);

// Starts the 10 ms movement timer on `w` and records it in `timermove`; the timer recorded before
// is stopped first, so no timer runs on without a record.
void starttimermove(Window w);

}  // namespace reader
