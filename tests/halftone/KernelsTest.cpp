// Holds the kernels of the sampler and of the threshold stage against their general paths.
#include "RandomCases.h"
#include "halftone/CGraySampler.h"
#include "halftone/CThresholder.h"
#include "support/RenderTest.h"

namespace glimo::test {
namespace {

// Runs seeded random input through two routes of one object and compares the resulting bytes. The
// threshold case sets ThresholdRow against ThresholdPixels over the whole row, and the sampler
// case sets GrayRow against FetchScaledGrayRow. Both first assert the condition for the fast
// route, Suits or StaysInside, so an unsuitable case fails instead of passing unseen. The last
// test uses fixed numbers and holds StaysInside to a refusal where rounding could carry a sample
// past the bounds of its axis.
TEST(HalftoneKernelsTest, FoldedTileSetsTheDotsOfTheGeneralPath)
{
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        CRandom random(seed);
        const size_t tileWidth = random.Between(1, random.Pick({4, 40, 300}));
        const size_t tileHeight = random.Between(1, 4);
        const Bytes matrix = random.Bytes(tileWidth * tileHeight);
        Bytes cells(TileStride(tileWidth) * tileHeight);
        FillTile(cells.data(), tileWidth, tileHeight, [&](size_t x, size_t y) { return matrix[y * tileWidth + x]; });
        const ThresholdTile tile{cells.data(), tileWidth, tileHeight, TileStride(tileWidth)};

        const int32_t brightness = RandomAdjustment(random);
        const int32_t contrast = RandomAdjustment(random);
        const ToneTable tones = random.Pick(
            {MakeDitherTones(brightness, contrast), MakeHalftoneTones(brightness, contrast, seed % 2 == 0)});
        const Bytes gray = random.Bytes(random.Between(32, 800));
        const size_t firstBit = random.Between(0, 7);
        const POINT at{random.Between(-500, 500), random.Between(-9, 9)};
        ASSERT_TRUE(CFoldedTile::Suits(tile, gray.size()));

        const CThresholder thresholder(tile, tones, gray.size(), firstBit, at.x);
        // Both buffers start from the same random bytes, so the comparison also covers the bits
        // before firstBit and after the last gray. With firstBit 7 and 32 grays the size is (7 +
        // 32 + 7) / 8 = 5 bytes.
        Bytes fast = random.Bytes((firstBit + gray.size() + 7) / 8);
        Bytes general = fast;
        thresholder.ThresholdRow(gray.data(), at.y, fast.data());
        thresholder.ThresholdPixels(gray.data(), at.y, general.data(), 0, gray.size());
        ASSERT_EQ(fast, general) << "seed " << seed;
    }
}

TEST(HalftoneKernelsTest, SamplerKernelsFetchTheGraysOfTheGeneralPath)
{
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        CRandom random(seed);
        const int32_t left = random.Between(0, 9);
        const int32_t srcWidth = random.Between(8, 200);
        const int32_t width = random.Pick({srcWidth, srcWidth + 1, random.Between(8, 400)});
        const double step = random.Pick({1.0, -1.0}) * srcWidth / width;
        // A mirrored axis starts one step inside the far edge: 8 columns drawn 16 wide have the
        // step -0.5 and run from left + 7.5 down to left + 0.
        const CSampleAxis columns(step > 0 ? left : left + srcWidth + step, step, left, left + srcWidth - 1);
        ASSERT_TRUE(columns.StaysInside(width));

        const CBitmap source = RandomSource(random, left + srcWidth, 1);
        const BITMAPINFOHEADER& header = source.header;
        CGraySampler sampler({source.bits.data(), 0, 1, header.biBitCount, header.biCompression, source.colors.data()},
                             columns, width);
        Bytes general(width);
        sampler.FetchScaledGrayRow(source.bits.data(), general.data());
        const uint8_t* fast = sampler.GrayRow(0);
        ASSERT_EQ(Bytes(fast, fast + width), general) << "seed " << seed;
    }
}

TEST(HalftoneKernelsTest, RoundingCarriesNoSampleOutsideTheSource)
{
    // The step is rounded up by almost half a unit, which adds up to more than the last step.
    constexpr int32_t kWidth = 1'000'000;
    // Computed exactly, the last sample lies at 5 + 999999 * 0.000014 = 18.999986, so 18 is still
    // the right column.
    const CSampleAxis forward(5, 14.0 / kWidth, 5, 18);
    EXPECT_EQ(forward.At(kWidth - 1), 18U);
    EXPECT_FALSE(forward.StaysInside(kWidth));

    // The step is too small to show in a start of that size.
    constexpr int32_t kEdge = INT32_MAX;
    constexpr double kStep = -1.0 / (1 << 30);
    // Doubles of this size lie 2^-22 apart, so adding -2^-30 leaves INT32_MAX itself. That is one
    // past the only column allowed, and At has to bring it back.
    const CSampleAxis mirrored(kEdge + kStep, kStep, kEdge - 1, kEdge - 1);
    EXPECT_EQ(mirrored.At(0), size_t{kEdge - 1});
    EXPECT_FALSE(mirrored.StaysInside(8));
}

} // namespace
} // namespace glimo::test
