#include "DctQuantizer.h"

#include "DctTables.h"

#include <algorithm>

namespace glimo {
namespace {

constexpr size_t kWordBits = 16;
constexpr int kSpareBits = 4; // of a coefficient in its word

// The larger the divisor, the more fraction bits, so that every reciprocal has 15 significant bits. It is always a
// little too large. That tips the halves away from zero on either side, but at less than 1 / (16 q) it cannot carry
// any other quotient over a half, from which those are at least 1 / (2 q) away.
Divisor MakeDivisor(uint8_t q)
{
    int fractionBits = 2;
    while (1 << fractionBits < 4 * q)
        ++fractionBits;
    Divisor divisor;
    divisor.reciprocal.fill(Narrow((1 << (kWordBits - kSpareBits + fractionBits)) / q + 1));
    divisor.half.fill(Narrow(1 << (fractionBits - 1)));
    divisor.descale.fill(Narrow(1 << (kWordBits - fractionBits)));
    return divisor;
}

int16_t Divide(int16_t coefficient, const Divisor& divisor, size_t lane)
{
    const int16_t quotient = MultiplyHigh(Narrow(coefficient << kSpareBits), divisor.reciprocal[lane]);
    return MultiplyHigh(Narrow(quotient + divisor.half[lane]), divisor.descale[lane]);
}

// The flags are gathered in words as wide as the coefficients, so that the loop stays in 16-bit lanes.
Lanes<uint64_t> FlagNonZero(const Block& coefficients)
{
    Lanes<uint64_t> nonZero = {};
    for (size_t first = 0; first < kBlockSize; first += kWordBits) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            uint16_t flags = 0;
            for (size_t bit = kWordBits; bit-- > 0;)
                flags = static_cast<uint16_t>(2 * flags + (coefficients[first + bit][lane] != 0 ? 1 : 0));
            nonZero[lane] |= uint64_t{flags} << first;
        }
    }
    return nonZero;
}

} // namespace

Divisors MakeDivisors(const QuantTable& table)
{
    Divisors divisors;
    std::transform(table.begin(), table.end(), divisors.begin(), MakeDivisor);
    return divisors;
}

void DCT_Quantize(QuantizedBlock& __restrict quantized, const Block& block, const Divisors& divisors)
{
    // A lane loop with a single division in it is so short that GCC unrolls it instead of vectorising it.
    for (size_t first = 0; first < kBlockSize; first += kBlockSide) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            for (size_t i = 0; i < kBlockSide; ++i) {
                const size_t k = first + i;
                quantized.coefficients[k][lane] = Divide(block[kZigZag[k]][lane], divisors[k], lane);
            }
        }
    }
    quantized.nonZero = FlagNonZero(quantized.coefficients);
}

} // namespace glimo
