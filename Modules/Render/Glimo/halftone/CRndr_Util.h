// The bitmap utilities, which keep no state. CApiRender.h describes each under the same name.
#pragma once

#include "CApiObjBitmap.h"
#include "DrawingObjects.h"

namespace glimo {

// The answers of the two classifiers.
enum PixelLayout : uint32_t { kLayoutUnknown, kLayout555, kLayout565, kLayoutBGRX, kLayoutRGBX };

class CRndr_Util {
public:
    CRndr_Util() = delete;

    static const RECT* ShouldClipImage(int32_t x, int32_t y, int32_t cx, int32_t cy, CApiObjClip* clip);

    // The three masks need not be aligned, and are read only under kBiBitFields.
    static PixelLayout Classify16BitFormat(uint32_t compression, const void* masks);
    static PixelLayout Classify32BitFormat(uint32_t compression, const void* masks);

    static uint8_t ReadBitmapPixels(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t dirX, int32_t dirY,
                                    CApiObjBitmap& bitmap, uint8_t* dst);
    static uint32_t ExtractLineSegment(uint8_t bitCount, int32_t first, int32_t last, const uint8_t* src, uint8_t* dst,
                                       int32_t maxBytes);
    static uint32_t RotateBitmap(const uint8_t* src, uint32_t& width, uint32_t& height, uint32_t bitCount, uint8_t* dst,
                                 int32_t direction);
};

} // namespace glimo
