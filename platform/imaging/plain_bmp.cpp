/*
 * Turns an uncompressed 24-bit BMP into an RGB32 image by copying its rows. read_plain_bmp peeks
 * at the headers, plain_headers checks them and fills a Plain, and only then is the file read
 * whole. A refusal before that read leaves the source at its position, so another reader can still
 * be tried on it.
 */
#include "platform/imaging/plain_bmp.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;  // the Windows 3 header

// Little-endian whatever the machine; going through unsigned char keeps bytes above 0x7F from
// being sign-extended.
std::uint32_t u32(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}
std::int32_t i32(const char* at) { return static_cast<std::int32_t>(u32(at)); }
std::uint16_t u16(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint16_t(b[0] | b[1] << 8);
}

// What the headers say of a plain file: its size in pixels, whether its rows run top down, where
// its pixels start and how many bytes a row takes.
struct Plain {
    int width = 0, height = 0;
    bool top_down = false;
    std::int64_t pixels_at = 0, row_bytes = 0;
    int dpm_x = 0, dpm_y = 0;
};

bool plain_headers(const QByteArray& head, Plain& plain) {
    if (head.size() < kFileHeaderBytes + kInfoHeaderBytes || !head.startsWith("BM")) return false;
    const char* info = head.constData() + kFileHeaderBytes;
    // One plane, 24 bits a pixel, compression 0.
    if (u32(info) != kInfoHeaderBytes || u16(info + 12) != 1 || u16(info + 14) != 24 || u32(info + 16) != 0)
        return false;
    const std::int64_t width = i32(info + 4), height = i32(info + 8);
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    const std::int64_t rows = std::llabs(height);
    // Each side is bounded first, so the product is at most 2^50 and cannot overflow 64 bits.
    if (width > kPicturePixels || rows > kPicturePixels || width * rows > kPicturePixels) return false;
    plain.width = int(width);
    plain.height = int(rows);
    plain.top_down = height < 0;
    plain.pixels_at = u32(head.constData() + 10);
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    plain.row_bytes = (width * 3 + 3) / 4 * 4;
    plain.dpm_x = i32(info + 24);
    plain.dpm_y = i32(info + 28);
    return plain.pixels_at >= kFileHeaderBytes + kInfoHeaderBytes;
}

}  // namespace

QImage read_plain_bmp(QIODevice& source) {
    Plain plain;
    if (source.isSequential() || !plain_headers(source.peek(kFileHeaderBytes + kInfoHeaderBytes), plain)) return {};
    const std::int64_t needed = plain.pixels_at + plain.row_bytes * plain.height;
    // pixels_at counts from the start of the file, so readAll must begin at position 0.
    if (source.pos() != 0 || source.size() < needed) return {};
    const QByteArray bytes = source.readAll();
    if (bytes.size() < needed) return {};  // the file shrank since its size was asked
    QImage image(plain.width, plain.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < plain.height; ++y) {
        // A positive height means rows stored bottom up: with 3 rows, image row 0 comes from file
        // row 2.
        const int file_row = plain.top_down ? y : plain.height - 1 - y;
        const char* from = bytes.constData() + plain.pixels_at + plain.row_bytes * file_row;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < plain.width; ++x, from += 3) {
            const auto* bgr = reinterpret_cast<const unsigned char*>(from);
            // The file stores blue, green, red; qRgb makes the pixel opaque.
            to[x] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    // A resolution of zero or less leaves the image's default.
    if (plain.dpm_x > 0) image.setDotsPerMeterX(plain.dpm_x);
    if (plain.dpm_y > 0) image.setDotsPerMeterY(plain.dpm_y);
    return image;
}

}  // namespace platform
