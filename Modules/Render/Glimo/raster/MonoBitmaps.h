// Sizing, scaling and turning one-bit images.
//
// Rows run from the top, and are padded to a multiple of an alignment in bytes, which is at least 1. Widths and heights
// are not negative.
#pragma once

#include "WindowsRecords.h"

namespace glimo {

struct Size {
    int32_t cx;
    int32_t cy;
};

struct MonoRows {
    const uint8_t* pBits;
    int32_t nAlignment;
    Size size;
};

size_t CalcRowStride(int32_t width, int32_t bitsPerPixel, int32_t alignment);
size_t CalcImageSize(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t alignment);

// Scales by nearest neighbour, and answers the bytes of the result. With a null dst it does no more than answer.
size_t ScaleMonoBitmap(const MonoRows& src, uint8_t* dst, int32_t dstAlignment, Size dstSize);

// Makes just one window of that result, as an image of the window's size.
void ScaleMonoWindow(const MonoRows& src, uint8_t* dst, int32_t dstAlignment, Size dstSize, const RECT& window);

// Turns byte-aligned rows by a quarter: counter-clockwise for a positive direction, clockwise for a negative one.
// Padding bits keep their values. Answers the bytes of the result, and does no more for a null dst or direction 0.
size_t RotateMonoBitmap(const uint8_t* src, int32_t width, int32_t height, uint8_t* dst, int32_t direction);

// Truncates, but never to 0.
Size ScaleSize(Size size, double factor);

} // namespace glimo
