// From the caller's pixels to blocks of level-shifted samples.
#pragma once

#include "CRndr_DCT.h"

#include <span>

namespace glimo {

// The pixels of kLanes MCUs, row by row, with their components interleaved as in the source.
using McuPixels = std::span<Lanes<uint8_t>>;

// Whole bands of the source. The image's last band may have fewer rows than the others.
struct Bands {
    const uint8_t* pRows;
    size_t nRows;
};

// Takes kLanes MCUs, counted band by band, from that number on. Beyond the bands their last column and row repeat.
void DCT_FetchMCU(McuPixels pixels, const CRndr_DCT& encoder, Bands bands, size_t first);

// Turns cyan, magenta and yellow into red, green and blue.
void DCT_InvertCMYK(McuPixels pixels);

// Block number index of a component, counted row by row within the MCU. Decimation only picks samples, so it comes
// before the colour step, which then spends nothing on those that are dropped.
void DCT_ExtractBlock(Block& block, McuPixels pixels, const CRndr_DCT& encoder, size_t component, size_t index);

} // namespace glimo
