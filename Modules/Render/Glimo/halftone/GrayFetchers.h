// The gray value of one pixel, for each source format of the scaled halftone.
#pragma once

#include "WindowsRecords.h"
#include "common/Pixels.h"

namespace glimo {

// A palette may be shorter than its depth can index, so only the entries of sampled pixels may ever be read.
using GrayFetcher = uint8_t (*)(const uint8_t* row, size_t x, const RGBQUAD* palette);

inline uint8_t GrayOfEntry(const RGBQUAD& entry)
{
    return GrayValue(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

// The lowest 5 or 6 bits of a value times 255, divided by their maximum. Ten bits of fraction make the factor exact.
template <unsigned Bits>
uint32_t WidenChannel(uint32_t value)
{
    constexpr uint32_t kMax = (1U << Bits) - 1;
    return (value & kMax) * CeilDiv(255U << 10, kMax) >> 10;
}

inline uint8_t GrayFrom1Bpp(const uint8_t* row, size_t x, const RGBQUAD* palette)
{
    return GrayOfEntry(palette[GetPackedPixel<1>(row, x)]);
}

inline uint8_t GrayFrom4Bpp(const uint8_t* row, size_t x, const RGBQUAD* palette)
{
    return GrayOfEntry(palette[GetPackedPixel<4>(row, x)]);
}

inline uint8_t GrayFrom8Bpp(const uint8_t* row, size_t x, const RGBQUAD* palette)
{
    return GrayOfEntry(palette[row[x]]);
}

inline uint8_t GrayFrom555(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    const auto pixel = Load<uint16_t>(row + 2 * x);
    return GrayValue(WidenChannel<5>(pixel >> 10), WidenChannel<5>(pixel >> 5), WidenChannel<5>(pixel));
}

inline uint8_t GrayFrom565(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    const auto pixel = Load<uint16_t>(row + 2 * x);
    return GrayValue(WidenChannel<5>(pixel >> 11), WidenChannel<6>(pixel >> 5), WidenChannel<5>(pixel));
}

inline uint8_t GrayFrom24Bpp(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    return GrayValue(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
}

inline uint8_t GrayFromBGRX(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    return GrayValue(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
}

inline uint8_t GrayFromRGBX(const uint8_t* row, size_t x, const RGBQUAD* /*palette*/)
{
    return GrayValue(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
}

} // namespace glimo
