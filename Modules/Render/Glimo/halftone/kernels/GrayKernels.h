// The kernels of the gray sampler: loops with a fetcher compiled into them, for rows in which no sample is clamped.
#pragma once

#include "halftone/CSampleAxis.h"
#include "halftone/GrayFetchers.h"

namespace glimo {

// Converts count neighbouring pixels, from first on.
template <GrayFetcher Fetch>
void ConvertRun(const uint8_t* row, const RGBQUAD* palette, size_t first, size_t count, uint8_t* __restrict out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = Fetch(row, first + i, palette);
}

// Converts the pixels at count positions in fixed point. They are unsigned so that the last step may wrap.
template <GrayFetcher Fetch>
void ConvertSamples(const uint8_t* row, const RGBQUAD* palette, uint64_t position, uint64_t step, size_t count,
                    uint8_t* __restrict out)
{
    for (size_t i = 0; i < count; ++i, position += step)
        out[i] = Fetch(row, position >> CSampleAxis::kFractionBits, palette);
}

// The fetcher for a run that has been converted already.
inline uint8_t GrayFromGray(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    return row[x];
}

} // namespace glimo
