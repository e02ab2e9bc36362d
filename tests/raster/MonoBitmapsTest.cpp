/*
 * Checks scaling, rotation and size arithmetic for one-bit bitmaps against bytes worked out by
 * hand. Scaling and rotation are each called twice: without an output they answer the byte count,
 * which sizes the buffer that the second call fills. The buffers start out nonzero, so the result
 * shows which bits were written.
 */
#include "raster/MonoBitmaps.h"
#include "RasterSupport.h"

namespace glimo::test {
namespace {

TEST(MonoBitmapsTest, ScalingWritesWholeRowsWithZeroPadding)
{
    const Bytes source = {0x80, 0x40, 0x01, 0x80};
    const auto scale = [&](Size from, Size to) {
        const MonoRows image = {source.data(), 1, from};
        Bytes result(ScaleMonoBitmap(image, nullptr, 4, to), 0xEE);
        ScaleMonoBitmap(image, result.data(), 4, to);
        return result;
    };
    EXPECT_THAT(scale({8, 1}, {16, 2}), ElementsAre(0xC0, 0, 0, 0, 0xC0, 0, 0, 0));
    // Halving the height keeps rows 0 and 2.
    EXPECT_THAT(scale({8, 4}, {8, 2}), ElementsAre(0x80, 0, 0, 0, 0x01, 0, 0, 0));
    EXPECT_THAT(scale({10, 2}, {10, 2}), ElementsAre(0x80, 0x40, 0, 0, 0x01, 0x80, 0, 0));
    EXPECT_THAT(scale({8, 1}, {0, 5}), IsEmpty());
}

TEST(MonoBitmapsTest, RotationKeepsThePaddingBits)
{
    const Bytes source = {0xC0, 0x00};
    const auto rotate = [&](int32_t direction) {
        Bytes result(RotateMonoBitmap(source.data(), 3, 2, nullptr, direction), 0xFF);
        RotateMonoBitmap(source.data(), 3, 2, result.data(), direction);
        return result;
    };
    // The rows 110 and 000 become 00, 10 and 10; the six low bits of each byte keep their fill.
    EXPECT_THAT(rotate(1), ElementsAre(0x3F, 0xBF, 0xBF));
    EXPECT_THAT(rotate(-1), ElementsAre(0x7F, 0x7F, 0x3F));
    // Direction 0 still answers a size but writes nothing.
    EXPECT_THAT(rotate(0), ElementsAre(0xFF, 0xFF, 0xFF));
}

TEST(MonoBitmapsTest, ScaledSizeIsTruncatedButNeverToZero)
{
    const auto scaled = [](Size size, double factor) {
        return std::pair(ScaleSize(size, factor).cx, ScaleSize(size, factor).cy);
    };
    // 2.5 is cut to 2, while 0.75 would become 0 and is raised to 1.
    EXPECT_EQ(scaled({10, 3}, 0.25), std::pair(2, 1));
    EXPECT_EQ(scaled({10, 0}, 1.0), std::pair(10, 0));
    EXPECT_EQ(scaled({10, 3}, -1.0), std::pair(-10, -3));
}

} // namespace
} // namespace glimo::test
