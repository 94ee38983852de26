// The pixel test of irregular buttons on the button picture.
#include "render/irregular_buttons.h"

#include <QImage>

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

// The picture's colour under the point, read from its pixels (the picture cache keeps the file
// decoded, so a pointer move costs one lookup); a point outside the picture has no colour.
platform::Colour pixel_of(const platform::BitmapHandle& bitmap, platform::Pnt point) {
    const platform::Picture picture = platform::bitmap_ToPicture(bitmap);
    const QImage& image = platform::pict_Image(picture);
    platform::Colour colour = platform::kColourInvalid;
    if (image.rect().contains(point.x, point.y)) {
        const QRgb rgb = image.pixel(point.x, point.y);
        colour = platform::Colour(qRed(rgb)) | platform::Colour(qGreen(rgb)) << 8 | platform::Colour(qBlue(rgb)) << 16;
    }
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
