#pragma once
// The picture filters of button looks ("inverti", "intensità", "contrasto", "saturazione",
// "hue", "emboss", "noise", "mosaico", "olio"), each changing the bitmap in place. An empty
// bitmap is left alone. Amounts are as the program passes them.
#include "platform/imaging/bitmap.h"

namespace platform {

// "inverti": every channel c becomes 255 - c.
void L_InvertBitmap(BitmapHandle& bitmap);
// "intensità": adds `change` thousandths of full brightness to every channel (-1000 .. 1000;
// 350 brightens).
void L_ChangeBitmapIntensity(BitmapHandle& bitmap, int change);
// "contrasto": moves every channel away from mid-grey (128) by `change` thousandths of its
// distance (-1000 .. 1000; 250 stretches by a quarter; -1000 makes everything grey).
void L_ChangeBitmapContrast(BitmapHandle& bitmap, int change);
// "saturazione": multiplies the saturation of every pixel by `factor` (2 doubles it, 1 keeps
// it, 0 leaves the pixel grey).
void L_ChangeBitmapSaturation(BitmapHandle& bitmap, int factor);
// "hue": turns the hue of every pixel by `degrees`.
void L_ChangeBitmapHue(BitmapHandle& bitmap, int degrees);
// "emboss": a grey relief: each pixel becomes mid-grey plus the difference between its
// brightness and that of its neighbour in `direction` (0 above, 1 upper right, ... clockwise in
// steps of 45 degrees), times `depth` / 100.
void L_EmbossBitmap(BitmapHandle& bitmap, int direction, int depth);
// "noise": adds to each pixel a random amount of up to `range` thousandths of full brightness
// either way, to every channel (`channel` 0) or to red (1), green (2) or blue (3) only. The
// random sequence starts from the same seed every call, so a bitmap always gets the same noise.
void L_AddBitmapNoise(BitmapHandle& bitmap, int range, int channel);
// "mosaico": squares of `size` x `size` pixels, each in the average colour of its pixels.
void L_MosaicBitmap(BitmapHandle& bitmap, int size);
// "olio": each pixel takes the average colour of the most common brightness among the pixels
// within `size` pixels of it, which smooths the picture into flat patches.
void L_OilifyBitmap(BitmapHandle& bitmap, int size);

}  // namespace platform
