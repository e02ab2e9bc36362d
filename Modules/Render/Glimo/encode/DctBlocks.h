// The units that the JPEG encoder computes on.
//
// It works on kLanes successive MCUs at once: wherever one MCU has a value, it has a row of lanes, one for each MCU.
// Every step up to the entropy coder does the same to all lanes, which compilers turn into vector instructions, and
// transposing, decimating or reordering a block costs no more than choosing a row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace glimo {

inline constexpr size_t kBlockSide = 8;
inline constexpr size_t kBlockSize = kBlockSide * kBlockSide;
inline constexpr size_t kLanes = 16;

template <class T>
using Lanes = std::array<T, kLanes>;

// The samples or coefficients of a block, row by row.
using Block = std::array<Lanes<int16_t>, kBlockSize>;

using QuantTable = std::array<uint8_t, kBlockSize>; // values from 1 to 255, in zig-zag order

struct QuantizedBlock {
    Block coefficients;      // in zig-zag order
    Lanes<uint64_t> nonZero; // bit k is set unless coefficient k is 0
};

// Narrowing every intermediate result shows the compiler that 16-bit lanes will do.
constexpr int16_t Narrow(int value)
{
    return static_cast<int16_t>(value);
}

// The upper half of the product, which is one vector instruction.
constexpr int16_t MultiplyHigh(int16_t a, int16_t b)
{
    return Narrow(a * b >> 16);
}

} // namespace glimo
