#pragma once
// Memory for the large images of windows and pictures. The first write to a fresh page of memory
// is a page fault, and a 640x480 picture spans some 300 pages; in whole huge pages (2 MB, where
// the kernel gives them) the same picture costs one or two faults. Images from here behave as
// any QImage: copies share the pixels until one of them is written, and the memory is given back
// when the last copy goes.
#include <QImage>
#include <QSize>

namespace platform {

// A new image of `size` and `format`, its pixels not yet set (as QImage(size, format)). Images
// of at least a megabyte of pixels lie in memory of their own, in whole huge pages, with rows
// as Qt lays them out; smaller ones, and any whose memory cannot be had so, are plain QImages.
QImage new_image(QSize size, QImage::Format format);

// The part `area` of `image` copied (as image.copy(area): its pixels, resolution and colour
// space) into an image from new_image, for images of 32 bits per pixel and an area inside the
// image; others are copied by Qt.
QImage copy_part(const QImage& image, const QRect& area);

}  // namespace platform
