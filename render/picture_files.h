#pragma once
// Finding and loading the picture files that backgrounds and placed images name. Every step runs
// under an error trap (sink `nome_errato`): a name that cannot be tested, a file that cannot be
// read or a picture that reports no size is "no picture", never a run-time error that escapes.
#include <map>
#include <optional>
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"

namespace render {

// The name to open for `name` as `tentativi` resolves it, when that file exists; nothing when the
// name is empty, cannot be resolved or names no existing file.
std::optional<std::string> trova_file(const std::string& name);

// trova_file with each distinct name resolved once: a page names the same pictures many times,
// and one walk over its list need not search the drives for each of them again.
class FileFinder {
public:
    FileFinder() = default;
    FileFinder(const FileFinder&) = delete;
    FileFinder& operator=(const FileFinder&) = delete;
    // The answer is kept by the finder for its life: callers read it in place, not copied.
    const std::optional<std::string>& operator()(const std::string& name);

private:
    std::map<std::string, std::optional<std::string>> found_;
    // The entry asked for last: a page's objects mostly name one picture after another.
    const std::pair<const std::string, std::optional<std::string>>* last_ = nullptr;
};

// A framework picture of the file `found`, loaded under an error trap; nothing when it cannot be
// loaded (missing, unreadable or not a picture).
std::optional<platform::Picture> load_picture(const std::string& found);

// A picture loaded at 24 bits per pixel with the size its file information gives.
struct LoadedPicture {
    platform::BitmapHandle bitmap;
    int width = 0;
    int height = 0;
    // The picture already made of the same pixels, when the loader keeps one (a walk does); it
    // stays the loader's. None when the bitmap was loaded alone.
    platform::Picture picture;
};

// Loads the picture of `found`; its size is the one the file information reports. Nothing when
// the load raises (missing file, a format that cannot be read), and when the size is zero or
// less: such a picture could never be tiled or placed.
std::optional<LoadedPicture> carica_bitmap(const std::string& found);

inline platform::Rct to_rct(const pagedb::Rct& r) { return {r.left, r.top, r.right, r.bottom}; }
inline pagedb::Rct to_page_rct(const platform::Rct& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace render
