#pragma once
// Whether Qt Multimedia's GStreamer players can be built on this machine. Internal to the
// players' module.

namespace platform {

// False when Qt plays through GStreamer and one of the elements its players are built of is not
// installed (GStreamer's libraries without its plugins): Qt would build its player on elements
// that do not exist, and the program would end. True otherwise, also when GStreamer's library
// itself cannot be loaded, since Qt then plays through another backend or not at all. Looked up
// once.
bool player_elements_present();

}  // namespace platform
