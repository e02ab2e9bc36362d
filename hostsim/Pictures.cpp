/*
 * Paints a repeatable landscape with film-like grain, and writes bitmaps to disk as BMP files.
 * MakePhotograph works column by column: it fixes the crests of four mountain ranges, then colours
 * each pixel from sky, ranges and noise. The noise comes from Hash alone, so the same arguments
 * give the same picture. SaveBmp assembles the whole file in memory and leaves the writing to
 * SaveFile.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace hostsim {
namespace {

struct Color {
    double red, green, blue;
};

Color Blend(const Color& from, const Color& to, double share)
{
    // Callers rely on this clamp, as they pass shares below 0 and above 1.
    share = std::clamp(share, 0.0, 1.0);
    const auto mix = [&](double a, double b) { return a + (b - a) * share; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

// A number from -1 to 1 that looks random but depends only on the arguments.
double Hash(uint32_t a, uint32_t b)
{
    uint32_t bits = a * 0x9E3779B1 + b * 0x85EBCA77;
    bits = (bits ^ bits >> 15) * 0xC2B2AE3D;
    bits = (bits ^ bits >> 13) * 0x27D4EB2F;
    // The top 24 bits divided by 2^23 run from 0 to just under 2, so the result reaches -1 but not
    // 1. Two zero arguments give exactly -1.
    return (bits >> 8) / double{1 << 23} - 1;
}

// A jagged line that stays between about -1 and 1.
double Ridge(double x, uint32_t seed)
{
    double sum = 0;
    // Adds seven lines, each with twice the knots and half the weight of the one before. The
    // weights sum to 127/128, which bounds the result.
    for (uint32_t detail = 2; detail <= 128; detail *= 2) {
        // x must not be negative, as the knot is unsigned. At x 0.3 and detail 2 the knot is 0,
        // and the value lies 60% of the way to knot 1.
        const auto knot = static_cast<uint32_t>(x * detail);
        const double left = Hash(knot, seed + detail);
        sum += (left + (Hash(knot + 1, seed + detail) - left) * (x * detail - knot)) / detail;
    }
    return sum;
}

// Both coordinates are in heights of the picture.
Color Sky(double x, double y)
{
    const Color dusk = Blend({38, 74, 140}, {255, 190, 130}, y * 1.7);
    const double fromSun = std::sqrt((x - 1.05) * (x - 1.05) + (y - 0.33) * (y - 0.33));
    // Within 0.07 of the sun the colour is full; outside, the glow fades from 0.56 to nothing at
    // distance 0.35.
    return Blend(dusk, {255, 248, 220}, fromSun < 0.07 ? 1 : 0.7 - fromSun * 2);
}

constexpr int kRanges = 4;
// From the farthest range to the nearest.
constexpr Color kRangeColors[kRanges] = {{150, 120, 160}, {100, 86, 140}, {52, 62, 104}, {20, 44, 56}};
constexpr Color kMist = {236, 180, 160};
constexpr double kGrain = 7;

} // namespace

CBitmap MakePhotograph(int32_t width, int32_t height, uint16_t bitCount)
{
    CBitmap picture(width, height, bitCount);
    // Height is positive for a top-down bitmap too, so both orientations show the same picture.
    const double unit = picture.Height();
    for (int32_t x = 0; x < width; ++x) {
        double crests[kRanges];
        // The base line drops from 0.5 to 0.86 of the height. Seeds 1000 apart keep the ranges'
        // knots distinct, as detail adds at most 128.
        for (int range = 0; range < kRanges; ++range)
            crests[range] = 0.5 + 0.12 * range + 0.17 * Ridge(x / unit, 1000 * (range + 1));

        for (int32_t y = 0; y < picture.Height(); ++y) {
            Color color = Sky(x / unit, y / unit);
            for (int range = 0; range < kRanges; ++range) {
                // A nearer range paints over a farther one, so the order of the loop matters. Mist
                // thickens downwards and faster far away: 0.1 below the crest it is 24% for the
                // first range and 6% for the last.
                if (y / unit >= crests[range])
                    color = Blend(kRangeColors[range], kMist, (y / unit - crests[range]) * (kRanges - range) * 0.6);
            }
            // One value for all three channels, so grain changes the brightness and not the tint.
            const double grain = kGrain * Hash(x, y);
            const auto level = [&](double v) { return static_cast<uint32_t>(std::clamp(v + grain, 0.0, 255.0)); };
            const uint32_t rgb = level(color.red) << 16 | level(color.green) << 8 | level(color.blue);
            // At 8 bits the green level serves as index into the black-to-white palette.
            picture.SetPixel(x, y, bitCount == 8 ? level(color.green) : rgb);
        }
    }
    return picture;
}

void SaveFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers them as
    // well as the flush.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

void SaveBmp(const std::string& path, const CBitmap& bitmap)
{
    constexpr size_t kFileHeaderSize = 14;
    const size_t colorBytes = bitmap.colors.size() * sizeof(glimo::RGBQUAD);
    // With a 40-byte header and 256 colours of 4 bytes, the bits start at 14 + 40 + 1024 = 1078.
    const size_t bitsOffset = kFileHeaderSize + sizeof bitmap.header + colorBytes;
    // File size, reserved zeros and offset of the bits; with the two letters they make up the 14
    // bytes. As an array they need no padding, which a struct starting with the letters would get.
    const uint32_t fields[] = {static_cast<uint32_t>(bitsOffset + bitmap.bits.size()), 0,
                               static_cast<uint32_t>(bitsOffset)};

    std::vector<uint8_t> file = {'B', 'M'};
    const auto append = [&](const void* data, size_t size) {
        std::copy_n(static_cast<const uint8_t*>(data), size, std::back_inserter(file));
    };
    append(fields, sizeof fields);
    append(&bitmap.header, sizeof bitmap.header);
    append(bitmap.colors.data(), colorBytes);
    append(bitmap.bits.data(), bitmap.bits.size());
    SaveFile(path, file);
}

} // namespace hostsim
