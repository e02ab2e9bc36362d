#include "DctSamples.h"

#include <algorithm>
#include <cstring>

namespace glimo {
namespace {

constexpr size_t kMaxMcuRowBytes = kBlockSide * kMaxDctSampling * kMaxDctComponents;
constexpr int kMidLevel = 128;

// Y, Cb or Cr from red, green and blue.
struct ColorWeights {
    int16_t nRed, nGreen, nBlue; // in 256ths
    int16_t nLift;               // the levels that keep the sum from going negative, so that it fits 16 bits
    int16_t nDrop;               // the lift and the level shift, taken off at the end
};

// Cb and Cr run from -127 to 128. They are not clamped to 127.
constexpr ColorWeights kYccWeights[kColorComponents] = {
    {77, 150, 29, 0, kMidLevel}, {-43, -85, 128, 127, 127}, {128, -107, -21, 127, 127}};

using Offsets = std::array<size_t, kBlockSide>;

// Takes count bytes from a row that may have fewer left, and then repeats its last pixel.
void CopyPadded(uint8_t* to, size_t count, const uint8_t* from, size_t bytesLeft, size_t pixelBytes)
{
    std::memcpy(to, from, std::min(count, bytesLeft));
    for (size_t i = bytesLeft; i < count; ++i)
        to[i] = to[i - pixelBytes];
}

// The row holds kLanes MCUs, one after the other.
void SpreadOverLanes(Lanes<uint8_t>* __restrict lanes, const uint8_t* __restrict row, size_t bytesPerMcu)
{
    for (size_t i = 0; i < bytesPerMcu; ++i) {
        for (size_t lane = 0; lane < kLanes; ++lane)
            lanes[i][lane] = row[lane * bytesPerMcu + i];
    }
}

// Where the columns, or the rows, of a component's n-th block lie among those of the MCU, which are step apart.
// Samples are picked, not averaged.
Offsets DCT_Downsample(size_t n, size_t factor, size_t maxFactor, size_t step)
{
    Offsets offsets;
    for (size_t i = 0; i < kBlockSide; ++i)
        offsets[i] = (n * kBlockSide + i) * maxFactor / factor * step;
    return offsets;
}

void DCT_LevelShift(Lanes<int16_t>& __restrict samples, const Lanes<uint8_t>& levels)
{
    for (size_t lane = 0; lane < kLanes; ++lane)
        samples[lane] = static_cast<int16_t>(levels[lane] - kMidLevel);
}

void DCT_RGBToYCC(Lanes<int16_t>& __restrict samples, const Lanes<uint8_t>* rgb, ColorWeights weights)
{
    const int bias = 256 * weights.nLift + 128;
    for (size_t lane = 0; lane < kLanes; ++lane) {
        const int sum = weights.nRed * rgb[0][lane] + weights.nGreen * rgb[1][lane] + weights.nBlue * rgb[2][lane];
        samples[lane] = static_cast<int16_t>((static_cast<uint16_t>(sum + bias) >> 8) - weights.nDrop);
    }
}

} // namespace

void DCT_FetchMCU(McuPixels pixels, const CRndr_DCT& encoder, Bands bands, size_t first)
{
    const size_t rowBytes = encoder.RowBytes();
    const size_t bytesPerMcu = encoder.McuWidth() * encoder.nComponents;
    const size_t across = encoder.McusAcross();
    const auto left = [&](size_t mcu) { return mcu % across * bytesPerMcu; };
    const auto mcuRow = [&](size_t mcu, size_t y) {
        return bands.pRows + std::min(mcu / across * encoder.McuHeight() + y, bands.nRows - 1) * rowBytes + left(mcu);
    };

    // MCUs that reach the right edge, or go on in the next band, are first put side by side.
    const bool reachEdge = left(first) + kLanes * bytesPerMcu > rowBytes;
    uint8_t gathered[kLanes * kMaxMcuRowBytes];
    for (size_t y = 0; y < encoder.McuHeight(); ++y) {
        for (size_t lane = 0; reachEdge && lane < kLanes; ++lane) {
            CopyPadded(&gathered[lane * bytesPerMcu], bytesPerMcu, mcuRow(first + lane, y),
                       rowBytes - left(first + lane), encoder.nComponents);
        }
        SpreadOverLanes(&pixels[y * bytesPerMcu], reachEdge ? gathered : mcuRow(first, y), bytesPerMcu);
    }
}

void DCT_InvertCMYK(McuPixels pixels)
{
    for (size_t pixel = 0; pixel < pixels.size(); pixel += kCmykComponents) {
        for (size_t c = 0; c < kColorComponents; ++c) {
            for (uint8_t& level : pixels[pixel + c])
                level = static_cast<uint8_t>(~level);
        }
    }
}

void DCT_ExtractBlock(Block& __restrict block, McuPixels pixels, const CRndr_DCT& encoder, size_t component,
                      size_t index)
{
    const size_t h = encoder.hSampling[component];
    const size_t v = encoder.vSampling[component];
    const Offsets columns = DCT_Downsample(index % h, h, encoder.nMaxH, encoder.nComponents);
    const Offsets rows = DCT_Downsample(index / h, v, encoder.nMaxV, encoder.McuWidth() * encoder.nComponents);
    const auto pixel = [&](size_t i) { return &pixels[rows[i / kBlockSide] + columns[i % kBlockSide]]; };

    if (encoder.bTransform != 0 && component < kColorComponents) {
        const ColorWeights weights = kYccWeights[component];
        for (size_t i = 0; i < kBlockSize; ++i)
            DCT_RGBToYCC(block[i], pixel(i), weights);
    } else {
        for (size_t i = 0; i < kBlockSize; ++i)
            DCT_LevelShift(block[i], pixel(i)[component]);
    }
}

} // namespace glimo
