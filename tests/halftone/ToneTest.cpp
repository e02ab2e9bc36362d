// The two tone mappings and the built-in tables.
#include "halftone/HalftoneTables.h"
#include "halftone/ToneMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace glimo::test {
namespace {

// Pins the tone mappings and the built-in tables to fixed numbers. Single cases show where dither
// and halftone tones part, one case fails if a multiplication and an addition are fused, and
// running digests cover whole tables over a range of settings. The last test counts matrix entries
// and checks the order and the ends of the curve.
TEST(ToneTest, TheTwoMappingsRoundAndClampDifferently)
{
    const struct {
        int32_t contrast, brightness;
        uint8_t gray, dither, halftone;
    } cases[] = {{0, 0, 77, 77, 77},
                 {100, 0, 64, 0, 0},
                 {100, 0, 127, 126, 126},
                 {100, 0, 130, 132, 132},
                 {100, 0, 200, 255, 255},
                 {0, 10, 0, 13, 12},
                 {0, 10, 128, 141, 140},
                 {-100, 0, 0, 64, 64},
                 {-100, 0, 255, 192, 191},
                 {50, 20, 0, 0, 25},
                 {-1, 0, 0, 1, 0},
                 {0, INT32_MAX, 0, 255, 255},
                 {0, INT32_MIN, 255, 0, 0},
                 {INT32_MAX, 0, 127, 0, 0},
                 {INT32_MIN, 0, 129, 255, 255},
                 {INT32_MAX, 0, 128, 128, 128},
                 {INT32_MAX, INT32_MIN, 129, 255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contrast << ", " << c.brightness << ", gray " << int{c.gray});
        // MakeDitherTones and AdjustContrastBrightness take brightness before contrast, the
        // reverse of the order in the case table.
        EXPECT_EQ(MakeDitherTones(c.brightness, c.contrast)[c.gray], c.dither);
        EXPECT_EQ(AdjustContrastBrightness(c.gray, c.brightness, c.contrast), c.halftone);
    }
}

TEST(ToneTest, ProductsAndSumsAreNotFused)
{
    // Contrast -20 gives the slope 0.01 - 0.15 + 1 = 0.86, and gray 3 becomes 128 - 125 * 0.86 =
    // 20.5. That tie rounds up to 21, so the smallest loss below it shows as 20.
    EXPECT_EQ(MakeDitherTones(0, -20)[3], 21);

    // What a compiler that fuses makes of the same case.
    const float slope = std::fma(2.5e-5F * -20, -20.0F, 0.0075F * -20) + 1;
    EXPECT_LT(std::fma(3.0F - 128, slope, 128.0F), 20.5F);
}

// The digests were worked out apart from this code, with every single-precision step rounded by hand.
TEST(ToneTest, EveryRoundingIsTheSameOnEveryProcessor)
{
    // Multiplying by 31 before adding makes a digest depend on the order of the tones, so the
    // loops must keep their sequence. Unsigned overflow wraps by definition.
    uint32_t dither = 0;
    uint32_t halftone = 0;
    for (int32_t contrast = -200; contrast <= 200; ++contrast) {
        // The remainder keeps the sign of its left side: contrast -33 gives -231 % 100 = -31.
        for (const int32_t brightness : {0, -contrast, contrast * 7 % 100}) {
            for (const uint8_t tone : MakeDitherTones(brightness, contrast))
                dither = dither * 31 + tone;
            for (const uint8_t tone : MakeHalftoneTones(brightness, contrast, false))
                halftone = halftone * 31 + tone;
        }
    }
    EXPECT_EQ(dither, 0xB49BE0E3);
    EXPECT_EQ(halftone, 0xFA2C05F0);
}

TEST(ToneTest, BuiltInTablesHaveTheirKnownProperties)
{
    const auto countIn = [](const auto& matrix, int value) {
        ptrdiff_t count = 0;
        for (const auto& row : matrix)
            count += std::ranges::count(row, value);
        return count;
    };
    // 254 values found once and one value found twice account for 256 entries.
    for (int value = 0; value < 254; ++value)
        EXPECT_EQ(countIn(HalftoneMatrix16, value), 1) << value;
    EXPECT_EQ(countIn(HalftoneMatrix16, 254), 2);
    EXPECT_EQ(countIn(HalftoneMatrix1200, 0), 0);
    EXPECT_EQ(countIn(HalftoneMatrix1200, 255), 6);

    // is_sorted accepts equal neighbours, so the curve may have flat stretches but may not fall.
    EXPECT_TRUE(std::ranges::is_sorted(HalftoneToneCurve));
    EXPECT_EQ(HalftoneToneCurve[0], 0);
    EXPECT_EQ(HalftoneToneCurve[255], 255);
}

} // namespace
} // namespace glimo::test
