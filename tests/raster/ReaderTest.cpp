/*
 * Checks that a DIB reader turns each pixel layout into one 0xRRGGBB value and refuses bitmaps it
 * cannot read. All cases go through one helper, which attaches a reader to a bitmap and gives back
 * either a pixel of row 0 or no value. The refusal cases start from a readable bitmap and spoil
 * one thing in it.
 */
#include "RasterSupport.h"
#include "raster/LineContexts.h"

namespace glimo::test {
namespace {

// No value means that Attach refused the bitmap, which keeps a refusal apart from a pixel that is
// really 0.
std::optional<uint32_t> ReadPixel(CBitmap& bitmap, int64_t x = 0)
{
    CDIBReader reader;
    if (!reader.Attach(&bitmap.header, bitmap.GetColorTable(), bitmap.GetBits())) {
        // A reader that refused its bitmap must still answer 0, even for a row the bitmap does not
        // have.
        EXPECT_EQ(CDIBReaderReadLineCtxStd(reader, 5).GetPixel(x), 0U);
        return std::nullopt;
    }
    return CDIBReaderReadLineCtxStd(reader, 0).GetPixel(x);
}

TEST(ReaderTest, EveryLayoutGivesItsPixelValue)
{
    // Five-bit channels are shifted up, not stretched: 0x1234 holds 4, 17 and 20, which become
    // 0x20, 0x88 and 0xA0. The two-bit bitmap is attached all the same, and its pixel reads as 0.
    const struct {
        uint16_t bitCount;
        std::vector<uint32_t> masks;
        Bytes row;
        int32_t x;
        uint32_t expected;
    } cases[] = {
        {1, {}, {0x00, 0x40}, 9, 0xFFFFFF},
        {1, {}, {0xFF, 0xBF}, 9, 0},
        {4, {}, {0x12, 0x34}, 3, 0x444444},
        {8, {}, {1, 2, 3}, 2, 0x030303},
        {16, {}, {0, 0, 0xFF, 0xFF}, 1, 0xF8F8F8},
        {16, {}, {0x34, 0x12}, 0, 0x2088A0},
        {16, {0xF800, 0x07E0, 0x001F}, {0xFF, 0xFF}, 0, 0xF8FCF8},
        {24, {}, {0, 0, 0, 0x10, 0x20, 0x30}, 1, 0x302010},
        {32, {}, {0x11, 0x22, 0x33, 0x44}, 0, 0x332211},
        {32, {0xFF, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0x44}, 0, 0x112233},
        {32, {0xFF000000, 0xFF0000, 0}, {0x11, 0x22, 0x33, 0x44}, 0, 0x443300},
        {32, {0x3FF00000, 0xFFC00, 0x3FF}, {0x00, 0x00, 0xF0, 0x3F}, 0, 0xFF0000}, // red stays red at 10 bits
        {2, {}, {0xFF}, 0, 0},
    };
    for (const auto& c : cases) {
        // The pixel asked for is the last one of its row.
        CBitmap bitmap(c.x + 1, 1, c.bitCount);
        std::copy(c.row.begin(), c.row.end(), bitmap.bits.begin());
        if (!c.masks.empty())
            bitmap.SetMasks(c.masks[0], c.masks[1], c.masks[2]);
        EXPECT_EQ(ReadPixel(bitmap, c.x), c.expected) << "case " << &c - cases;
    }
}

TEST(ReaderTest, UnreadableDibIsRefusedAndReadsAsBlack)
{
    void (*const spoilers[])(CBitmap&) = {
        [](CBitmap& b) { b.header.biWidth = 0; },
        [](CBitmap& b) { b.header.biWidth = -4; },
        [](CBitmap& b) { b.header.biHeight = 0; },
        [](CBitmap& b) { b.header.biCompression = 1; },
        [](CBitmap& b) { b.bits.clear(); },
        [](CBitmap& b) { b.colors.clear(); },
        [](CBitmap& b) {
            b = CBitmap(1, 1, 32);
            b.header.biCompression = kBiBitFields;
        },
    };
    for (const auto& spoil : spoilers) {
        CBitmap bitmap(4, 1, 8);
        bitmap.bits = {9, 9, 9, 9};
        spoil(bitmap);
        EXPECT_EQ(ReadPixel(bitmap), std::nullopt) << "case " << &spoil - spoilers;
    }
}

TEST(ReaderTest, TwoColoursAreNotReadAsThreeMasks)
{
    CBitmap bitmap = FromArt({"#"});
    // Bit fields call for three masks, more than a table of two colours holds, so the pixel must
    // still be looked up as a colour.
    bitmap.header.biCompression = kBiBitFields;
    EXPECT_EQ(ReadPixel(bitmap), 0xFFFFFFU);
}

} // namespace
} // namespace glimo::test
