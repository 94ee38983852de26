#pragma once
// The pictures of one walk over a page's list, each loaded once: a page often names the same
// picture file for many of its objects, and each would otherwise be mapped to its host file and
// taken from the picture cache again. A picture that cannot be loaded is not kept, so every
// object naming it fails (and is reported) as it would alone.
#include <map>
#include <string>

#include "render/picture_files.h"

namespace render {

class WalkPictures {
public:
    struct Picture {
        platform::Picture picture;
        int width = 0;
        int height = 0;
        // The bitmap the picture was made from: the pixels the picture gives back as a bitmap.
        platform::BitmapHandle bitmap;
    };

    WalkPictures() = default;
    WalkPictures(const WalkPictures&) = delete;
    WalkPictures& operator=(const WalkPictures&) = delete;
    ~WalkPictures();

    // The picture of `found`, loaded with carica_bitmap the first time; null when it cannot be.
    const Picture* operator()(const std::string& found);
    // The picture of `found` as carica_bitmap gives it, in the walk's bitmap (sharing the pixels
    // of the kept bitmap until it is changed, without the picture's conversion back for every
    // object); null when it cannot be loaded. The bitmap is filled again by the next call: the
    // caller may free it, and a walk allocates no bitmap per object.
    LoadedPicture* bitmap(const std::string& found);

private:
    std::map<std::string, Picture> loaded_;
    // The entry asked for last: a page's objects mostly name one picture after another.
    const std::pair<const std::string, Picture>* last_ = nullptr;
    LoadedPicture handed_;
};

}  // namespace render
