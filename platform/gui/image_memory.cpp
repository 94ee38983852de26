/*
 * Places large images in anonymous mappings aligned to huge pages and leaves the rest to plain
 * QImage. new_image works out the size, maps the memory and hands it to a QImage together with the
 * function that unmaps it; copy_part fills such an image row by row.
 */
#include "platform/gui/image_memory.h"

#include <sys/mman.h>

#include <QColorSpace>

#include <cstdint>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr qsizetype kLargeImage = qsizetype(1) << 20;

struct Block {
    void* start;
    std::size_t length;
};

void release_block(void* info) {
    auto* block = static_cast<Block*>(info);
    ::munmap(block->start, block->length);
    delete block;
}

// `length` bytes (a whole number of huge pages) at a huge-page boundary, marked for huge pages;
// null when the memory cannot be had.
void* map_huge_pages(std::size_t length) {
    // mmap aligns only to ordinary pages, so one huge page extra guarantees an aligned start
    // within the range. If the range begins 1 MB before a boundary, 1 MB is cut off in front and 1
    // MB behind.
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
    if (start > first) ::munmap(raw, start - first);
    if (const std::size_t tail = first + kHugePage - start) ::munmap(reinterpret_cast<void*>(start + length), tail);
    // Without huge pages (turned off in the kernel) the memory still serves, page by page.
    ::madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

}  // namespace

QImage new_image(QSize size, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth <= 0) return QImage(size, format);
    // Rows of whole 32-bit words, as Qt lays them out.
    const qsizetype line = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    // Dividing the limit avoids the overflow that multiplying first could cause; the height is
    // above zero here.
    if (line > std::numeric_limits<qsizetype>::max() / size.height()) return QImage(size, format);
    const qsizetype bytes = line * size.height();
    // Leaves room for rounding up to whole huge pages and for the extra one map_huge_pages adds.
    if (bytes < kLargeImage || std::size_t(bytes) > std::numeric_limits<std::size_t>::max() - 2 * kHugePage)
        return QImage(size, format);
    // 1920x1080 at 32 bits is 8294400 bytes and rounds up to 8388608, four huge pages.
    const std::size_t length = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = map_huge_pages(length);
    if (!memory) return QImage(size, format);
    // Qt calls release_block with this Block when the last image sharing the pixels goes.
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, format, release_block,
                  new Block{memory, length});
}

QImage copy_part(const QImage& image, const QRect& area) {
    if (image.depth() != 32 || area.isEmpty() || !image.rect().contains(area)) return image.copy(area);
    QImage part = new_image(area.size(), image.format());
    if (part.isNull()) return part;
    part.setDotsPerMeterX(image.dotsPerMeterX());
    part.setDotsPerMeterY(image.dotsPerMeterY());
    part.setColorSpace(image.colorSpace());
    // Rows are copied one at a time because the two images' rows differ in length; the 4 is the
    // bytes per pixel.
    const auto row_bytes = std::size_t(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(part.scanLine(y), image.constScanLine(area.top() + y) + std::size_t(area.left()) * 4, row_bytes);
    return part;
}

}  // namespace platform
