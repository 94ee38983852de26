#pragma once
// Bitmaps of the imaging calls: a picture file loaded at 24 bits per pixel, held by a handle
// that the program fills with L_LoadBitmap and releases with L_FreeBitmap. File names are the
// program's Windows names (cp1252 bytes), mapped to the host by platform/host/paths.h.
#include <memory>
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

struct BitmapData;

// Owns the loaded image. A handle that was never loaded, or was freed, holds nothing; the image
// is also released when the handle goes out of scope, so a path that forgets L_FreeBitmap
// leaks nothing.
class BitmapHandle {
public:
    BitmapHandle();
    ~BitmapHandle();
    BitmapHandle(BitmapHandle&&) noexcept;
    BitmapHandle& operator=(BitmapHandle&&) noexcept;
    BitmapHandle(const BitmapHandle&) = delete;
    BitmapHandle& operator=(const BitmapHandle&) = delete;

    bool allocated() const;
    int width() const;
    int height() const;

private:
    friend BitmapData& bitmap_data(BitmapHandle& b);
    friend const BitmapData& bitmap_data(const BitmapHandle& b);
    std::unique_ptr<BitmapData> data_;
};

// What L_FileInfo reports of a picture file.
struct FileInfo {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 24;
};

// Reads the size of the picture in `file`. `flags` is accepted and unused. Raises
// pagedb::RunError like L_LoadBitmap.
void L_FileInfo(const std::string& file, FileInfo& info, int flags = 0);

// Loads the picture of `file` (any format read_picture_file reads) into `bitmap` at 24 bits per
// pixel; transparent parts of the file become white. `bits` and `order` are accepted as the program passes them (24, 4).
// Raises pagedb::RunError 2 when the file does not exist and 30 when it is not a picture that can
// be read, and the host path errors of to_host_path (21, 53, 123, 5) for names that cannot be
// mapped; `bitmap` is then left as it was.
void L_LoadBitmap(const std::string& file, BitmapHandle& bitmap, int bits = 24, int order = 4);

// True when `file` holds a picture of an offered format that cannot be shown on this computer:
// one that L_LoadBitmap refuses after naming its format in a note (picture_file.h). False for any
// other file, a missing one and a name that cannot be mapped.
bool L_IsUnshowable(const std::string& file);
// The same, with the format's note given now (tell_unshowable_now): for a picture the user has
// just chosen, told at once in the dialog that stays open, once for each format as pages tell it.
bool L_TellUnshowable(const std::string& file);

// Releases the image; the handle then holds nothing. Freeing an empty handle does nothing.
void L_FreeBitmap(BitmapHandle& bitmap);

// A framework picture with the bitmap's pixels (an empty picture for an empty handle). The
// program used to pass bitmaps to the framework through the user's clipboard; this converts
// directly and leaves the clipboard alone.
Picture bitmap_ToPicture(const BitmapHandle& bitmap);

// Fills `bitmap` with the pixels of the framework picture `picture` at 24 bits per pixel.
// Raises RunError(kErrInvalidHandle) when the picture does not exist.
void bitmap_FromPicture(Picture picture, BitmapHandle& bitmap);

// Fills `to` with the pixels of `from`, shared until either is changed.
void bitmap_Share(const BitmapHandle& from, BitmapHandle& to);

}  // namespace platform
