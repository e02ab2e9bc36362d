// Leptonica's images. Its operations allocate their results, as they do for every user; their input is made beforehand.
#pragma once

#include "hostsim/CBitmap.h"

#include <leptonica/allheaders.h>

#include <memory>

namespace bench {

using PixPtr = std::shared_ptr<PIX>;

inline PixPtr Own(PIX* pix)
{
    return {pix, [](PIX* owned) { pixDestroy(&owned); }};
}

// Leptonica has no depth of 24 bits, and keeps colour as 0xRRGGBB00.
inline PixPtr ToPix(const hostsim::CBitmap& bitmap)
{
    const int depth = bitmap.header.biBitCount;
    PixPtr pix = Own(pixCreate(bitmap.Width(), bitmap.Height(), depth == 24 ? 32 : depth));
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            pixSetPixel(pix.get(), x, y, bitmap.Pixel(x, y) << (depth >= 24 ? 8 : 0));
    }
    return pix;
}

} // namespace bench
