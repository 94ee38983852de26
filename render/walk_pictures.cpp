// Pictures loaded once per walk.
#include "render/walk_pictures.h"

#include "platform/gui/picture.h"

#include <utility>

namespace render {

WalkPictures::~WalkPictures() {
    // The map owns the pictures, so pointers and picture handles given out by the walk must not be
    // used after it ends.
    for (const auto& [found, kept] : loaded_) platform::pict_Destroy(kept.picture);
}

const WalkPictures::Picture* WalkPictures::operator()(const std::string& found) {
    if (last_ && last_->first == found) return &last_->second;
    auto known = loaded_.find(found);
    if (known == loaded_.end()) {
        auto loaded = carica_bitmap(found);
        if (!loaded) return nullptr;
        // The bitmap becomes a picture directly: the user's clipboard is not used as a buffer.
        Picture kept{platform::bitmap_ToPicture(loaded->bitmap), loaded->width, loaded->height,
                     std::move(loaded->bitmap)};
        known = loaded_.emplace(found, std::move(kept)).first;
    }
    // Entries of a std::map stay in place when others are added, and none is erased during the
    // walk, so this pointer remains good.
    last_ = &*known;
    return &known->second;
}

LoadedPicture* WalkPictures::bitmap(const std::string& found) {
    const Picture* kept = (*this)(found);
    if (!kept) return nullptr;
    platform::bitmap_Share(kept->bitmap, handed_.bitmap);
    handed_.width = kept->width;
    handed_.height = kept->height;
    // This is still the kept picture, which the destructor destroys; the caller must not destroy
    // it.
    handed_.picture = kept->picture;
    return &handed_;
}

}  // namespace render
