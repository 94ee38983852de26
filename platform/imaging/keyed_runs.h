#pragma once
// The runs of a picture's pixels that are not its transparent colour, row by row, kept for the
// picture's next paints: a page repaint paints the same pictures again, and copying their runs
// skips the transparent pixels instead of testing each of them again. Internal to the imaging calls.
#include <QImage>
#include <vector>

#include "platform/gui/pixel_rows.h"

namespace platform {

struct KeyedRuns {
    std::vector<int> first;  // row y's runs are runs[first[y]] to runs[first[y + 1]] - 1
    std::vector<PixelRun> runs;
};

// The runs of `picture` (32 bits a pixel) whose colour, alpha not compared, is not `key`: found
// the first time this picture is asked for with this key, and kept with the picture's
// QImage::cacheKey, which any change to its pixels replaces. Null when the picture has so many
// runs that copying them would not pay, or is not of 32 bits a pixel. Valid until the next call.
const KeyedRuns* keyed_runs(const QImage& picture, QRgb key);

}  // namespace platform
