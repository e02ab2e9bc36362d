// The scaled halftone: a rectangle of a source of any format becomes a rectangle of one-bit pixels.
#pragma once

#include "CApiRenderHost.h"
#include "CGraySampler.h"

namespace glimo {

// A rectangle by its top left corner and its extents.
struct HalftoneRect {
    int32_t x, y, cx, cy;
};

struct HalftoneTone {
    bool bToneCurve;
    int32_t nBrightness;
    int32_t nContrast;
};

// A bottom-up image of one bit per pixel.
struct MonoImage {
    uint8_t* pBits;
    int32_t nStride;
    int32_t nHeight;
};

// Negative extents of the destination mirror, and the phase shifts the screen. Answers 1.
uint32_t HalftoneImage(CApiRenderHost& host, const SourceImage& source, const HalftoneRect& from,
                       const MonoImage& destination, const HalftoneRect& to, POINT phase, const HalftoneTone& tone);

// Makes only the part of the destination rectangle that lies in the clip, into rows that hold just that. Answers 1.
uint32_t HalftoneBitmap(CApiRenderHost& host, CApiObjBitmap& bitmap, const HalftoneRect& from, const HalftoneRect& to,
                        const RECT* clip, uint8_t* dstBits, int32_t dstStride, const HalftoneTone& tone);

} // namespace glimo
