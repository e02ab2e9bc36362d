// What the encoders accept, and the most that they write. They are told no capacity, so the caller sizes each output
// buffer from here.
#pragma once

#include <cstdint>

namespace glimo {

// For a row of count bytes.
constexpr uint64_t MaxRunLengthBytes(uint64_t count)
{
    return 2 * count;
}

constexpr uint64_t MaxPackBitsBytes(uint64_t count)
{
    return count + (count + 2) / 3;
}

constexpr uint64_t MaxDeltaRowBytes(uint64_t count)
{
    return count + (count + 7) / 8;
}

inline constexpr uint32_t kMaxDctSide = 65535; // pixels
inline constexpr uint32_t kMaxDctComponents = 4;
inline constexpr uint32_t kMaxDctSampling = 4;
inline constexpr uint32_t kMaxDctHeaderBytes = 610;

// A DC code of 9 + 11 bits and 63 AC codes of 16 + 10.
inline constexpr uint32_t kMaxDctBlockBits = 1658;

// For a call of DCTEncode that encodes at most that many rows of an image. The other arguments are those that
// DCTEncodeBegin accepted.
constexpr uint64_t MaxDCTEncodeBytes(uint64_t width, uint64_t rows, uint32_t components, const uint8_t* hSampling,
                                     const uint8_t* vSampling)
{
    uint64_t mcuWidth = 8;
    uint64_t mcuHeight = 8;
    uint64_t blocksInMcu = 0;
    for (uint32_t c = 0; c < components; ++c) {
        const uint64_t h = hSampling != nullptr && components > 1 ? hSampling[c] : 1;
        const uint64_t v = vSampling != nullptr && components > 1 ? vSampling[c] : 1;
        mcuWidth = 8 * h > mcuWidth ? 8 * h : mcuWidth;
        mcuHeight = 8 * v > mcuHeight ? 8 * v : mcuHeight;
        blocksInMcu += h * v;
    }
    const uint64_t mcus = (width + mcuWidth - 1) / mcuWidth * ((rows + mcuHeight - 1) / mcuHeight);

    // Up to 7 bits are left over from the call before, and up to 7 pad the end. Any byte may need a stuffed one.
    const uint64_t codedBytes = (7 + mcus * blocksInMcu * kMaxDctBlockBits + 7) / 8;
    constexpr uint64_t kEndMarkerBytes = 2;
    return kMaxDctHeaderBytes + 2 * codedBytes + kEndMarkerBytes;
}

} // namespace glimo
