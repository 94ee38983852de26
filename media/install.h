#pragma once
// Puts the media operations into the program: the sound, voice-stream and video builders of the
// page rebuild, the presentation engine's timer clause and kinds, the stream presses and the
// hover feedback. The program's entry calls install() once, after render::install().
namespace media {

void install();

}  // namespace media
