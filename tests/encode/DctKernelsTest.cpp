// The 16-bit transform and the quantiser without division, against the plain computations.
#include "PlainJpeg.h"
#include "encode/DctQuantizer.h"
#include "encode/DctTables.h"
#include "encode/DctTransform.h"
#include "support/CRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace glimo::test {
namespace {

// Transforms the samples in one lane, next to blocks of zeros.
PlainBlock Transform(const PlainBlock& samples, size_t lane)
{
    Block block{};
    for (size_t i = 0; i < kBlockSize; ++i)
        block[i][lane] = Narrow(samples[i]);
    DCT_Forward8x8(block);

    PlainBlock coefficients;
    std::transform(block.begin(), block.end(), coefficients.begin(), [&](const auto& lanes) { return lanes[lane]; });
    return coefficients;
}

TEST(DctKernelsTest, TransformOfSeededBlocksIsThePlainOne)
{
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        CRandom random(seed);
        PlainBlock samples;
        for (int& sample : samples)
            sample = seed % 2 == 0 ? random.Between(-128, 128) : random.Pick({-128, 128});
        ASSERT_EQ(Transform(samples, seed % kLanes), PlainTransform(samples)) << "seed " << seed;
    }
}

// A coefficient is largest when the samples are at the ends of their range, with the signs of its own wave.
TEST(DctKernelsTest, LargestCoefficientsAreExactAndHaveACode)
{
    const auto wave = [](size_t u, size_t x) {
        return std::cos(static_cast<double>((2 * x + 1) * u) * std::numbers::pi / 16);
    };
    const std::pair<int, int> ranges[] = {{-128, 127}, {127, -128}, {-127, 128}, {128, -127}}; // Y, then Cb and Cr
    for (size_t n = 0; n < kBlockSize; ++n) {
        for (const auto& [trough, crest] : ranges) {
            PlainBlock samples;
            for (size_t i = 0; i < kBlockSize; ++i)
                samples[i] = wave(n % 8, i % 8) * wave(n / 8, i / 8) > 0 ? crest : trough;
            const PlainBlock coefficients = Transform(samples, 0);
            EXPECT_EQ(coefficients, PlainTransform(samples)) << n;
            EXPECT_LE(std::abs(coefficients[n]), n == 0 ? 1024 : 1020) << n;
        }
    }
}

TEST(DctKernelsTest, QuantiserDividesEveryCoefficientByEveryValue)
{
    // Each position meets every value of the table in turn, and each value thus every coefficient.
    for (size_t turn = 0; turn < 255; ++turn) {
        QuantTable table;
        for (size_t k = 0; k < kBlockSize; ++k)
            table[k] = static_cast<uint8_t>(1 + (turn + k) % 255);
        const Divisors divisors = MakeDivisors(table);

        for (const int first : {-1024, 1, -512}) {
            Block block;
            for (size_t i = 0; i < kBlockSize * kLanes; ++i)
                block[i % kBlockSize][i / kBlockSize] = Narrow(first + static_cast<int>(i));
            QuantizedBlock quantized;
            DCT_Quantize(quantized, block, divisors);

            for (size_t i = 0; i < kBlockSize * kLanes; ++i) {
                const size_t k = i % kBlockSize, lane = i / kBlockSize;
                const int coefficient = block[kZigZag[k]][lane];
                const int quotient = PlainQuantize(coefficient, table[k]);
                ASSERT_EQ(quantized.coefficients[k][lane], quotient) << coefficient << " / " << int{table[k]};
                ASSERT_EQ((quantized.nonZero[lane] >> k & 1) != 0, quotient != 0);
            }
        }
    }
}

} // namespace
} // namespace glimo::test
