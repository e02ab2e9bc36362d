// Quantisation (T.81 A.3.4). Vector units do not divide, so it multiplies by reciprocals, with the same results.
#pragma once

#include "DctBlocks.h"

namespace glimo {

// One quantisation value, made ready for every lane. The quotient is first formed with some fraction bits.
struct Divisor {
    Lanes<int16_t> reciprocal;
    Lanes<int16_t> half;    // in those fraction bits
    Lanes<int16_t> descale; // the power of two that drops them
};

using Divisors = std::array<Divisor, kBlockSize>;

Divisors MakeDivisors(const QuantTable& table);

// Divides each coefficient, from -1024 to 1024, and rounds to the nearest whole number, halves away from zero.
void DCT_Quantize(QuantizedBlock& __restrict quantized, const Block& block, const Divisors& divisors);

} // namespace glimo
