// The bitmap utilities. The seeded cases are sized to reach both the kernels and the general path at their edges, and
// hold both against the simulated host's own pixel access.
#include "RandomCases.h"
#include "support/RenderTest.h"

#include <array>

namespace glimo::test {
namespace {

using UtilitiesTest = RenderTest;

// Calls the bitmap utilities through the fixture's render object and compares them with tables of
// worked cases or with bitmaps built pixel by pixel. The seeded tests for reading and rotation
// prepare an expected bitmap with SetPixel and Pixel, run the utility into a buffer of the same
// layout, and compare the whole buffers, padding included. The clip tests also watch the calls
// made on the clip, and the segment and rotation tests check what happens on refused depths, empty
// sizes and null output.
TEST_F(UtilitiesTest, ImageIsClippedWhenItPassesTheInclusiveEdgesOfASoleRectangle)
{
    // Right and bottom belong to the rectangle here: columns 10 to 109 are 100 wide and rows 20 to
    // 219 are 200 high. An image of 100 by 200 at the corner just fits, and 101 columns would end
    // at 110.
    const RECT bounds{10, 20, 109, 219};
    // A zero size is still judged by its position, while a negative size is never clipped. In the
    // last two cases the far edge exceeds 32 bits: 10 + INT32_MAX - 1 must count as beyond the
    // rectangle, not wrap to a negative number.
    const struct {
        int32_t x, y, cx, cy;
        bool clipped;
    } cases[] = {{10, 20, 100, 200, false},  {10, 20, 101, 200, true}, {10, 20, 100, 201, true},
                 {9, 20, 10, 10, true},      {10, 19, 10, 10, true},   {9, 20, 0, 0, true},
                 {9, 20, -1, 5, false},      {9, 20, 5, -1, false},    {10, 20, INT32_MAX, 1, true},
                 {10, INT32_MAX, 1, 2, true}};
    // Marked complex but given no spans, this clip must still be treated as its plain rectangle.
    CClip shapeless = CClip::FromRect(bounds);
    shapeless.bComplex = true;
    for (CClip clip : {CClip::FromRect(bounds), CClip::FromRegion({bounds}), shapeless}) {
        // The answer is a pointer into the clip itself: its rectangle, or the first one behind the
        // region header, whose size in bytes is divided by 4 to index the words. The address is
        // taken from the loop's own copy, since that copy is what the call receives.
        const void* own = clip.rect ? static_cast<void*>(&*clip.rect) : &clip.regionWords[sizeof(RGNDATAHEADER) / 4];
        for (const auto& c : cases)
            EXPECT_EQ(render->ShouldClipImage(c.x, c.y, c.cx, c.cy, &clip), c.clipped ? own : nullptr) << &c - cases;
    }
}

TEST_F(UtilitiesTest, OtherClipsNeverClipAnImage)
{
    // The image at 0, 0 lies wholly outside this rectangle, so a clip that counted as a sole
    // rectangle would be reported.
    const RECT far{50, 50, 60, 60};
    CClip shaped = CClip::FromRect(far);
    shaped.bComplex = true;
    shaped.spans.Add(0, 0, 1);
    CClip missing = CClip::FromRect(far);
    missing.rect.reset();
    for (CClip clip :
         {shaped, missing, CClip(), CClip::FromRegion({}), CClip::FromRegion({far, far}), CClip::FromRegion({far}, 2)})
        EXPECT_EQ(render->ShouldClipImage(0, 0, 5, 5, &clip), nullptr);

    ResetPlatform(1);
    CCallLog log;
    EXPECT_EQ(render->ShouldClipImage(0, 0, 5, 5, nullptr), nullptr);
    EXPECT_THAT(Platform().debugLines, ElementsAre("Vq User  : Enter -->> CRndr_Util::ShouldClipImage  \n",
                                                   "Vq User  : Leave <<-- CRndr_Util::ShouldClipImage \n"));
    render->ShouldClipImage(0, 0, -1, 5, &missing);
    render->ShouldClipImage(0, 0, 5, 5, &missing);
    // The log holds the queries of one call only. The null clip and the width of -1 are answered
    // before the clip is asked anything, and the last call stops when GetRect yields no rectangle.
    EXPECT_THAT(log.Take(), ElementsAre("clip.IsComplex", "clip.IsRectangle", "clip.GetRect"));
}

TEST_F(UtilitiesTest, LayoutsAreNamedFromTheirMasks)
{
    // The masks count under kBiBitFields alone, so the first two cases give 1 and 3 whatever their
    // masks. The last two are near misses, with two masks swapped and with one bit absent from
    // 0x001F.
    const struct {
        uint32_t compression;
        std::array<uint32_t, 3> masks;
        uint32_t as16, as32;
    } cases[] = {{kBiRgb, {0xF800, 0x07E0, 0x001F}, 1, 3},       {1, {}, 1, 3},
                 {kBiBitFields, {0x7C00, 0x03E0, 0x001F}, 1, 0}, {kBiBitFields, {0xF800, 0x07E0, 0x001F}, 2, 0},
                 {kBiBitFields, {0xFF0000, 0xFF00, 0xFF}, 0, 3}, {kBiBitFields, {0xFF, 0xFF00, 0xFF0000}, 0, 4},
                 {kBiBitFields, {0xFF00, 0xFF, 0xFF0000}, 0, 0}, {kBiBitFields, {0x7C00, 0x03E0, 0x001E}, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(render->Classify16BitFormat(c.compression, c.masks.data()), c.as16) << &c - cases;
        EXPECT_EQ(render->Classify32BitFormat(c.compression, c.masks.data()), c.as32) << &c - cases;
    }
    // Null masks are refused even for kBiRgb, whose answer does not depend on them.
    EXPECT_EQ(render->Classify16BitFormat(kBiRgb, nullptr), 0U);
    EXPECT_EQ(render->Classify32BitFormat(kBiRgb, nullptr), 0U);
}

TEST_F(UtilitiesTest, PixelsAreReadInEitherDirectionAndNothingElseIsWritten)
{
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        CRandom random(seed);
        const auto depth = random.Pick<uint16_t>({1, 1, 4, 8, 16, 24, 32});
        // A start of up to 9 pixels puts sources of 1 and 4 bits in the middle of a byte.
        const POINT at{random.Between(0, 9), random.Between(0, 1)};
        const POINT size{random.Between(1, random.Pick({12, 270})), random.Between(1, 3)};
        // Only a negative direction mirrors; 0 behaves like 1 on both axes.
        const POINT direction{random.Between(-1, 1), random.Between(-1, 1)};
        // Odd seeds add a spare row, so the last row read is not always the last one in memory.
        CBitmap source = RandomBitmap(random, at.x + size.x, at.y + size.y + static_cast<int32_t>(seed % 2), depth);
        CBitmap copy = RandomBitmap(random, size.x, direction.y < 0 ? -size.y : size.y, depth);
        TrimLastRow(source);
        TrimLastRow(copy);

        // The expected bitmap starts as the random copy, so a byte of padding touched by the call
        // shows as a difference.
        CBitmap expected = copy;
        for (int32_t y = 0; y < size.y; ++y) {
            for (int32_t x = 0; x < size.x; ++x)
                expected.SetPixel(direction.x < 0 ? size.x - 1 - x : x, y, source.Pixel(at.x + x, at.y + y));
        }
        ASSERT_EQ(
            render->ReadBitmapPixels(at.x, at.y, size.x, size.y, direction.x, direction.y, &source, copy.bits.data()),
            1);
        ASSERT_EQ(copy.bits, expected.bits) << "seed " << seed;
    }

    // Two bits per pixel is a depth that is not read. The refusal comes after the three queries
    // but before the null output is written.
    CBitmap unknown(4, 1, 2);
    CCallLog log;
    EXPECT_EQ(render->ReadBitmapPixels(0, 0, 4, 1, 1, 1, &unknown, nullptr), 0);
    EXPECT_THAT(log.Take(), ElementsAre("bitmap.GetInfoHeader", "bitmap.GetBits", "bitmap.GetStride"));
}

TEST_F(UtilitiesTest, SegmentStartsAtAByteAndItsLastByteObeysTheLimit)
{
    // The first pixel is moved to the top bit of the output. From bit 3 on, 0x12 0x34 reads 1001
    // 0001 1010 0, hence 0x91 and 0xA0. If the start is not on a byte, the last byte is written
    // only when its index is below maxBytes: limit 2 gives both bytes, limit 1 just 0x91. A start
    // on a byte ignores the limit. The last case ends on the row's final bit, where 0xCB shifts to
    // 0x96 with no further byte to read.
    const Bytes row = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xED, 0xCB};
    const struct {
        uint8_t depth;
        int32_t first, last, maxBytes;
        Bytes written;
    } cases[] = {{8, 3, 6, 0, {0x78, 0x9A, 0xBC, 0xDE}},
                 {24, 2, 2, 0, {0xDE, 0xF0, 0x0F}},
                 {1, 8, 16, 0, {0x34, 0x56}},
                 {2, 4, 4, 0, {0x34}},
                 {1, 3, 10, 2, {0x91, 0xA0}},
                 {1, 3, 10, 1, {0x91}},
                 {1, 3, 4, 1, {0x90}},
                 {1, 3, 4, 0, {}},
                 {4, 1, 4, 3, {0x23, 0x45, 0x60}},
                 {4, 1, 4, -1, {0x23, 0x45}},
                 {2, 1, 9, 9, {}},
                 {0, 1, 9, 9, {}},
                 {1, 9, 87, 10, {0x68, 0xAC, 0xF1, 0x35, 0x79, 0xBD, 0xE0, 0x1F, 0xDB, 0x96}}};
    for (const auto& c : cases) {
        Bytes out(12, 0x55);
        Bytes expected = c.written;
        // Output past the segment must keep its 0x55.
        expected.resize(out.size(), 0x55);
        EXPECT_EQ(render->ExtractLineSegment(c.depth, c.first, c.last, row.data(), out.data(), c.maxBytes), 0U);
        EXPECT_EQ(out, expected) << "case " << &c - cases;
    }
    // An empty segment needs no output. The sanitizer sees it if the null pointer reaches memmove.
    EXPECT_EQ(render->ExtractLineSegment(0, 1, 9, row.data(), nullptr, 9), 0U);
}

TEST_F(UtilitiesTest, RotationMovesEveryPixelAndClearsThePaddingAtFourBitsOnly)
{
    for (uint32_t seed = 0; seed < 500; ++seed) {
        CRandom random(seed);
        const auto depth = random.Pick<uint16_t>({1, 4, 8, 16, 24, 32});
        const POINT size{random.Between(1, 40), random.Between(1, 80)};
        // 2 turns clockwise, and the other values turn the opposite way.
        const int32_t direction = random.Pick({2, 2, 0, 1, -2});
        CBitmap source = RandomBitmap(random, size.x, -size.y, depth);
        CBitmap turned = RandomBitmap(random, size.y, -size.x, depth);
        TrimLastRow(source);

        // At 4 bits the expected padding comes from a new bitmap, at other depths from the random
        // bytes that the output held before.
        CBitmap expected = depth == 4 ? CBitmap(size.y, -size.x, depth) : turned;
        for (int32_t y = 0; y < size.y; ++y) {
            for (int32_t x = 0; x < size.x; ++x)
                expected.SetPixel(direction == 2 ? size.y - 1 - y : y, direction == 2 ? x : size.x - 1 - x,
                                  source.Pixel(x, y));
        }
        // Width and height go in as the source's and come back exchanged.
        uint32_t width = size.x;
        uint32_t height = size.y;
        ASSERT_EQ(render->RotateBitmap(source.bits.data(), &width, &height, depth, turned.bits.data(), direction), 1U);
        ASSERT_EQ(turned.bits, expected.bits) << "seed " << seed;
        ASSERT_EQ(width, turned.Width());
        ASSERT_EQ(height, turned.Height());
    }
}

TEST_F(UtilitiesTest, RotationTakesAnyWholeBytesAndRefusesOtherDepths)
{
    const Bytes source = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0};
    Bytes turned(16, 99);
    uint32_t width = 2;
    uint32_t height = 1;
    // 0U - 8 is a multiple of 8 too, so divisibility alone must not let a depth through.
    for (const uint32_t depth : {0U, 2U, 12U, 15U, 0U - 8})
        EXPECT_EQ(render->RotateBitmap(source.data(), &width, &height, depth, turned.data(), 1), 0U) << depth;
    EXPECT_EQ(render->RotateBitmap(source.data(), &width, &height, 8, nullptr, 1), 0U);
    EXPECT_EQ(turned, Bytes(16, 99));
    ASSERT_EQ(width, 2U);

    EXPECT_EQ(render->RotateBitmap(source.data(), &width, &height, 40, turned.data(), 1), 1U);
    // A pixel of 40 bits takes 5 bytes in a row of 8. The right pixel, 6 to 10, moves to the top
    // row, and the 3 bytes of padding stay at 99.
    EXPECT_THAT(turned, ElementsAre(6, 7, 8, 9, 10, 99, 99, 99, 1, 2, 3, 4, 5, 99, 99, 99));

    // With no columns there is nothing to move, so the huge height must not lead to writes in the
    // 16 bytes of output. The sizes are still exchanged.
    width = 0;
    height = UINT32_MAX;
    EXPECT_EQ(render->RotateBitmap(source.data(), &width, &height, 4, turned.data(), 2), 1U);
    EXPECT_EQ(width, UINT32_MAX);
}

} // namespace
} // namespace glimo::test
