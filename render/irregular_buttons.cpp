// The pixel test of irregular buttons on an off-screen copy of the button picture.
#include "render/irregular_buttons.h"

#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"

namespace render {

namespace {

constexpr platform::Colour kColoreColpito = 255;

bool irregular(const std::string& picture_file, const std::string& marker) {
    if (marker != "<pulsante irregolare>") return false;
    const std::size_t dot = picture_file.rfind('.');
    return dot == std::string::npos || picture_file.compare(dot, std::string::npos, ".ani") != 0;
}

// Draws the picture into an off-screen window of its size and reads the pixel there.
platform::Colour pixel_of(const platform::BitmapHandle& bitmap, platform::Pnt point) {
    const platform::Picture picture = platform::bitmap_ToPicture(bitmap);
    const platform::Window hidden = platform::pict_Open({0, 0, bitmap.width(), bitmap.height()});
    platform::pict_Draw(hidden, picture, {0, 0}, platform::dm_CopyPen);
    const platform::Colour colour = platform::win_GetPixel(hidden, point);
    platform::pict_Destroy(platform::pict_Close(hidden));
    platform::pict_Destroy(picture);
    return colour;
}

}  // namespace

platform::Colour crea_finestra_nascosta(const std::string& picture_file, platform::Pnt point, const std::string& marker) {
    if (!irregular(picture_file, marker)) return kColoreColpito;
    platform::BitmapHandle bitmap;
    const auto colour = shell::trap([&] {
        platform::L_LoadBitmap(picture_file, bitmap, 24, 4);
        return pixel_of(bitmap, point);
    });
    platform::L_FreeBitmap(bitmap);
    return colour.value_or(kColoreColpito);
}

}  // namespace render
