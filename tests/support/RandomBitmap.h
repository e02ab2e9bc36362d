// A bitmap of random bits, its padding included.
#pragma once

#include "CRandom.h"
#include "hostsim/CBitmap.h"

namespace glimo::test {

inline hostsim::CBitmap RandomBitmap(CRandom& random, int32_t width, int32_t height, uint16_t bitCount)
{
    hostsim::CBitmap bitmap(width, height, bitCount);
    random.Fill(bitmap.bits);
    if (random.OneIn(2)) // otherwise the palette stays the gray scale
        random.Fill(bitmap.colors);
    return bitmap;
}

} // namespace glimo::test
