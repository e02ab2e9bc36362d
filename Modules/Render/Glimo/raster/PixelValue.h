// Inside the raster engine every pixel is a value 0x00RRGGBB. Its three low bytes are a 24-bit pixel in memory.
#pragma once

#include "common/Pixels.h"

namespace glimo {

inline constexpr uint32_t kWhite = 0x00FFFFFF;

constexpr uint32_t MakePixel(uint32_t red, uint32_t green, uint32_t blue)
{
    return red << 16 | green << 8 | blue;
}

// Byte 0 is blue, 1 green and 2 red.
constexpr uint8_t ByteOf(uint32_t pixel, int index)
{
    return static_cast<uint8_t>(pixel >> 8 * index);
}

constexpr uint8_t GrayOf(uint32_t pixel)
{
    return GrayValue(ByteOf(pixel, 2), ByteOf(pixel, 1), ByteOf(pixel, 0));
}

// The host's brushes and pens have red in the low byte.
constexpr uint32_t PixelFromColorRef(uint32_t color)
{
    return MakePixel(ByteOf(color, 0), ByteOf(color, 1), ByteOf(color, 2));
}

} // namespace glimo
