#pragma once
// Device contexts: the drawing target that the imaging calls paint on, got for a window or a
// picture window (pict_Open) and released after use. Painting through a device context writes
// into the window's backing image directly: the window's clip rectangle, pen, brush and draw
// mode do not apply.
#include "platform/gui/gui_types.h"

namespace platform {

struct Hdc {
    Window window;
    bool operator==(const Hdc&) const = default;
    explicit operator bool() const { return bool(window); }
};

// A device context of `w`. Raises RunError(kErrBadWindow) when the window does not exist.
Hdc GetDC(Window w);
// Gives the device context back. Nothing is held per device context, so there is nothing to undo.
void ReleaseDC(Window w, Hdc dc);

}  // namespace platform
