#pragma once
// Decoded picture files kept between loads, so that repainting a page does not decode its
// pictures again. An entry is keyed by the host file name and holds the file's modification
// time and size at decoding: a file that has changed since is decoded anew. A file that cannot be
// read as a picture is kept as such, so that it is not decoded again until it changes. The cache
// holds at most a bounded number of bytes of images; the least recently used entries go first.
// The pictures of one page build together hold at most a bounded number of bytes too, and take at
// most a bounded time to read (see PictureBuild). Internal to the imaging calls.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The picture in the host file `host_path` as a bitmap holds it (opaque RGB32, transparent
// parts white). Raises pagedb::RunError 2 when there is no such file and 30 when it cannot
// be read as a picture (read_picture_file). Images share their pixels with the cache until they are changed.
QImage cached_picture(const QString& host_path);
// cached_picture of `host_path` when it is a plain file; nothing, without raising, otherwise.
std::optional<QImage> cached_picture_of_file(const QString& host_path);

// The most bytes of images the cache keeps (64 MiB unless set). A picture larger than the
// bound is decoded on every use outside a page build (PictureBuild), once in each build. Setting the bound drops entries beyond it.
void picture_cache_SetLimit(std::int64_t bytes);

// Drops every entry.
void picture_cache_Clear();

// The most bytes of pixels the pictures of one page build hold together unless set: two pictures
// at the decoders' bound (picture_limits.h), or some fifty pictures of a screen's size at
// 1024 x 768, where a real page shows a few.
inline constexpr std::int64_t kPagePictureBytes = std::int64_t(256) << 20;

// The most bytes of pixels the pictures of one page build hold together (kPagePictureBytes unless
// set).
void picture_cache_SetPageLimit(std::int64_t bytes);

// The longest the pictures read in one page build may take together, in seconds, unless set: a
// page shows within a few seconds whatever its pictures, and the user's keys are answered then.
inline constexpr double kPagePictureSeconds = 3;

// The longest the pictures read in one page build may take together (kPagePictureSeconds unless set).
void picture_cache_SetPageSeconds(double seconds);

// While one is alive (a page is being built), the pictures decoded are kept whatever the bound,
// so a picture used several times in the build is decoded once; when the outermost one ends, the
// pictures larger than the bound are dropped and the bound applies again.
// The build's distinct pictures together are held to the page's bound: the first picture that
// would pass it, and every picture the build names after it that it has not used yet, is left out
// (raises pagedb::RunError 30, as an unreadable picture) without being decoded again in the build.
// The general decoder's reads in the build are held to the page's time: each gets at most the time
// the build has left, and a picture whose read takes longer (stopped there or not) is left out,
// with every picture of the general decoder after it; the pictures Qt's readers read are read and
// shown whatever the time, and count none of it. A picture counts what its read took whether it is
// read in the build or was kept from an earlier read, so a page shows the same pictures whichever
// page was shown before it; a read stopped for want of time is kept as such until its file
// changes, so a page rebuilt at every repaint reads it again only when more time is left than it
// had.
// When the outermost build ends, one note names the files left out and why, once in the run for
// the same note.
class PictureBuild {
public:
    PictureBuild();
    ~PictureBuild();
    PictureBuild(const PictureBuild&) = delete;
    PictureBuild& operator=(const PictureBuild&) = delete;
};

// How many picture files have been decoded since the program started (for tests and benchmarks).
std::int64_t picture_cache_Decodes();

}  // namespace platform
