#pragma once
// Pictures: decoded images held by handle. A call on a destroyed picture raises
// pagedb::RunError(kErrInvalidHandle).
#include <string>

#include "platform/gui/gui_types.h"

class QImage;

namespace platform {

// Loads a picture file (as read_picture_file reads it) named by a host path (cp1252 bytes). A missing file raises
// RunError(2), one that cannot be decoded RunError(kErrInvalidData).
Picture pict_Load(const std::string& host_path);
// An empty picture: it has size 0 x 0, draws nothing and can be destroyed.
Picture pict_Empty();
void pict_Destroy(Picture p);
bool pict_Exists(Picture p);

struct PictSize {
    int width = 0;
    int height = 0;
};
// The size of the picture; a side beyond the int range is given as the largest int.
PictSize pict_GetSize(Picture p);

// Draws the picture with its top-left corner at `at`, combined by draw mode `mode`.
void pict_Draw(Window w, Picture p, Pnt at, int mode = dm_CopyPen);
// Draws the part `src` of the picture stretched into `dst`.
void pict_Draw(Window w, Picture p, const Rct& dst, const Rct& src, int mode = dm_CopyPen);
// A picture of what is drawn in `r` of the window, of the size of `r`. Only the pixels inside the
// window are held: the rest of the picture is empty and draws nothing, so drawn back at the top-left
// corner of `r` the picture covers exactly what it was taken from, however far `r` reaches out.
Picture pict_GetFromWin(Window w, const Rct& r);
// The same for what `r` of the window shows on the screen: its drawing with its child windows
// (banners, picture windows, charts, controls, with their frames) over it, as the user sees them.
// A picture window, which has no screen, gives its drawing.
Picture pict_GetShownFromWin(Window w, const Rct& r);

// Opens a picture window of the size of `r`: a drawing target on which the window drawing
// calls, win_GetPixel and timers work, and whose client coordinates start at (0, 0). A size
// larger than the largest coordinate raises RunError(kErrInvalidParameter).
Window pict_Open(const Rct& r);
// Closes the picture window into a picture; the window handle becomes invalid.
Picture pict_Close(Window w);

// The pixels a picture holds (for the layer and for tests); for a capture, the part inside the window.
const QImage& pict_Image(Picture p);
// Holds an image as a picture.
Picture pict_FromImage(const QImage& image);

}  // namespace platform
