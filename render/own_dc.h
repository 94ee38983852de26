#pragma once
// Painting on a device context got for one paint only: the context is given back after the
// paint whatever its outcome.
#include "platform/imaging/device_context.h"
#include "shell/error_sink.h"

namespace render {

// Runs `draw` with a device context of `w` and gives back what it returns; false, with the error
// sent to the sink, when no device context can be got for the window.
template <class Draw>
bool with_dc(platform::Window w, Draw&& draw) {
    const auto dc = shell::trap([&] { return platform::GetDC(w); });
    if (!dc) return false;
    const bool drawn = draw(*dc);
    platform::ReleaseDC(w, *dc);
    return drawn;
}

}  // namespace render
