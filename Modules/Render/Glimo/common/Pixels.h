// Rows, packed pixels and gray values, as every part of the module understands them.
#pragma once

#include "Arithmetic.h"

#include <bit>
#include <cstring>

namespace glimo {

static_assert(std::endian::native == std::endian::little, "DIBs and the word-wide kernels are little-endian");

// The bytes of a DIB row, which is padded to a multiple of 4.
constexpr int64_t DibStride(int64_t width, int64_t bitCount)
{
    return CeilDiv<int64_t>(width * bitCount, 32) * 4;
}

constexpr uint8_t GrayValue(uint32_t red, uint32_t green, uint32_t blue)
{
    return static_cast<uint8_t>((5 * red + 9 * green + 2 * blue) >> 4);
}

// Pixel x of a row of 1, 4 or 8 bits per pixel. The leftmost pixel of a byte lies in its high bits.
template <unsigned Bits>
constexpr uint32_t GetPackedPixel(const uint8_t* row, size_t x)
{
    constexpr size_t kPerByte = 8 / Bits;
    return (row[x / kPerByte] >> (8 - Bits - x % kPerByte * Bits)) & ((1U << Bits) - 1);
}

// Replaces pixel x of such a row, and leaves its neighbours as they are.
template <unsigned Bits>
constexpr void SetPackedPixel(uint8_t* row, size_t x, uint32_t value)
{
    constexpr size_t kPerByte = 8 / Bits;
    const size_t shift = 8 - Bits - x % kPerByte * Bits;
    row[x / kPerByte] = static_cast<uint8_t>((row[x / kPerByte] & ~(((1U << Bits) - 1) << shift)) | (value << shift));
}

// Times a byte, it repeats that byte all through a word.
inline constexpr uint64_t kEveryByte = 0x0101010101010101;

// Unaligned access.
template <class T>
T Load(const void* address)
{
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void Store(void* address, T value)
{
    std::memcpy(address, &value, sizeof value);
}

} // namespace glimo
