// What the seeded halftone tests share.
#pragma once

#include "support/RandomBitmap.h"

namespace glimo::test {

// Takes the padding off the last row in memory, so that a sanitizer sees any access to it.
inline void TrimLastRow(hostsim::CBitmap& bitmap)
{
    const size_t padding = bitmap.Stride() - (bitmap.Width() * bitmap.header.biBitCount + 7) / 8;
    bitmap.bits = std::vector<uint8_t>(bitmap.bits.begin(), bitmap.bits.end() - padding);
}

// A source of any format that the halftone reads, in buffers without a byte to spare.
inline hostsim::CBitmap RandomSource(CRandom& random, int32_t width, int32_t height)
{
    const auto depth = random.Pick<uint16_t>({1, 4, 8, 16, 24, 32});
    hostsim::CBitmap source = RandomBitmap(random, width, height, depth);
    TrimLastRow(source);
    if (depth == 16 || depth == 32)
        source.colors.resize(1); // too short for masks, which are not to be read
    if (depth == 16 && random.OneIn(2))
        source.SetMasks(0xF800, 0x07E0, 0x001F);
    if (depth == 32 && random.OneIn(2))
        source.SetMasks(0x0000FF, 0x00FF00, 0xFF0000);
    return source;
}

// A contrast or brightness: mostly an everyday one, sometimes none and sometimes any at all.
inline int32_t RandomAdjustment(CRandom& random)
{
    return random.Pick({0, random.Between(-100, 100), random.Between(-250, 250), random.Between(INT32_MIN, INT32_MAX)});
}

} // namespace glimo::test
