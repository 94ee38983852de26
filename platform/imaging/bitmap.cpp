/*
 * Fills bitmap handles from picture files or framework pictures, and reports a file's size and
 * whether it can be shown. Loading and measuring both take the picture through one cached look-up,
 * which raises an error for a name that cannot be mapped, while the two showability calls turn
 * that error into false. Access to a handle's pixels goes through bitmap_data, so an emptied or
 * moved-from handle behaves as one holding a null image.
 */
#include "platform/imaging/bitmap.h"

#include <QPainter>
#include <optional>

#include "pagedb/run_error.h"
#include "platform/gui/picture.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/picture_cache.h"
#include "platform/imaging/picture_file.h"

namespace platform {

BitmapHandle::BitmapHandle() : data_(std::make_unique<BitmapData>()) {}
BitmapHandle::~BitmapHandle() = default;
BitmapHandle::BitmapHandle(BitmapHandle&&) noexcept = default;
BitmapHandle& BitmapHandle::operator=(BitmapHandle&&) noexcept = default;

BitmapData& bitmap_data(BitmapHandle& b) {
    // A moved-from handle has lost its data object; it gets a new one here, so it can be filled
    // again.
    if (!b.data_) b.data_ = std::make_unique<BitmapData>();
    return *b.data_;
}

const BitmapData& bitmap_data(const BitmapHandle& b) {
    // A const handle cannot be given new data, so those without any share this one null image,
    // with width and height 0.
    static const BitmapData empty;
    return b.data_ ? *b.data_ : empty;
}

bool BitmapHandle::allocated() const { return !bitmap_image(*this).isNull(); }
int BitmapHandle::width() const { return bitmap_image(*this).width(); }
int BitmapHandle::height() const { return bitmap_image(*this).height(); }

QImage to_bitmap_format(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    // The white must be there before drawing, because the painter blends over it: half-transparent
    // black ends as mid grey.
    opaque.fill(Qt::white);
    QPainter p(&opaque);
    p.drawImage(0, 0, image);
    return opaque;
}

namespace {

// The picture of `file`: a name spelt as on the host is taken at once, without the look-up's test
// of the path before the cache's own (a page's pictures are taken on every repaint).
QImage picture_of(const std::string& file) {
    // A name without a host spelling, or a picture the cache does not return, falls through to the
    // full mapping below.
    if (const std::optional<QString> spelt = spelt_host_path(file))
        if (std::optional<QImage> image = cached_picture_of_file(*spelt)) return std::move(*image);
    return cached_picture(to_host_path(file));
}

// The host path of the picture `file`; nothing for a name that cannot be mapped.
std::optional<QString> host_path_of(const std::string& file) {
    try {
        return to_host_path(file);
    } catch (const pagedb::RunError&) {
        // Only RunError is turned into nothing; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

}  // namespace

void L_FileInfo(const std::string& file, FileInfo& info, int) {
    const QImage image = picture_of(file);
    info.Width = image.width();
    info.Height = image.height();
    info.BitsPerPixel = 24;
}

void L_LoadBitmap(const std::string& file, BitmapHandle& bitmap, int, int) {
    // The picture is fetched before the handle is touched, so an error raised here leaves the old
    // image in place.
    QImage image = picture_of(file);
    bitmap_image(bitmap) = std::move(image);
}

bool L_IsUnshowable(const std::string& file) {
    const std::optional<QString> path = host_path_of(file);
    return path && !unshowable_format(*path).isEmpty();
}

bool L_TellUnshowable(const std::string& file) {
    const std::optional<QString> path = host_path_of(file);
    return path && tell_unshowable_now(*path);
}

// Only the image is dropped; the data object stays, ready for the next load.
void L_FreeBitmap(BitmapHandle& bitmap) { bitmap_image(bitmap) = QImage(); }

Picture bitmap_ToPicture(const BitmapHandle& bitmap) { return pict_FromImage(bitmap_image(bitmap)); }

void bitmap_FromPicture(Picture picture, BitmapHandle& bitmap) {
    bitmap_image(bitmap) = to_bitmap_format(pict_Image(picture));
}

// QImage shares its pixels on assignment and copies them at the first write access, so a filter
// run on one handle leaves the other unchanged.
void bitmap_Share(const BitmapHandle& from, BitmapHandle& to) { bitmap_image(to) = bitmap_image(from); }

}  // namespace platform
