/*
 * Checks text drawing along its two ways: glyphs that the host supplies, and character images that
 * the font's raster renders into a buffer and that are drawn through a bitmap made by the host.
 * The fixture has one font for each way and gives both the same small corner shape, so that
 * pictures can be compared. Tests change the host, the font or the platform, draw a short text and
 * then look at the pixels or at the recorded calls. The destination is not cleared between draws
 * unless a test does so.
 */
#include "RasterSupport.h"
#include "support/Allocations.h"

#include <cmath>

namespace glimo::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

class TextTest : public RenderTest {
protected:
    TextTest()
    {
        // Both images land one pixel right of the position and one above it: the glyph's offset is
        // added, while the character image's vertical offset counts upwards. The two blanks get
        // ink as well, so that skipping one can be seen.
        const CBitmap corner = FromArt({"##", "#."});
        host.glyphs.emplace('A', CGlyph(corner, {1, -1}));
        for (const uint16_t character : {u'A', u' ', u'\u3000'})
            rasterFont.raster.AddCharacter(character, corner, {1, 1});
    }

    // The characters stand 3 pixels apart.
    uint8_t Draw(CFont& font, const std::vector<uint16_t>& text, POINT start = {0, 1}, uint32_t mix = kMixCopyPen)
    {
        std::vector<POINT> positions(text.size(), start);
        for (size_t i = 1; i < text.size(); ++i)
            positions[i].x = positions[i - 1].x + 3;
        const auto count = static_cast<int32_t>(text.size());
        const TextOutParams params = {.pDstBitmap = &dst,
                                      .pFont = &font,
                                      .pBrush = &brush,
                                      .pText = text.data(),
                                      .nChars = count,
                                      .pPositions = positions.data(),
                                      .dwMix = mix};
        return render->RenderTextOut(&params);
    }

    // The calls of a text, without those that its transfers make to the destination and the brush.
    std::vector<std::string> CallsOf(CFont& font, const std::vector<uint16_t>& text)
    {
        CCallLog log;
        Draw(font, text);
        std::vector<std::string> calls = log.Take();
        std::erase_if(calls, [](const std::string& c) { return c.starts_with("dst.") || c.starts_with("brush."); });
        return calls;
    }

    // Nine columns hold three characters, whose ink starts in columns 1, 4 and 7.
    CBitmap dst{9, 2, 8, "dst"};
    CBrush brush = CBrush::Solid(0xCCCCCC);
    // A font of 7 asks the host for glyphs and passes the 7 along, while a font of 0 takes the way
    // through character images.
    CFont glyphFont{7};
    CFont rasterFont{0};
};

// ---- Host glyphs

TEST_F(TextTest, OnlyALeadingZeroMakesGlyphTextEmpty)
{
    EXPECT_EQ(Draw(glyphFont, {0, 'A'}), 0);
    EXPECT_THAT(dst.bits, Each(0));
    // A zero further on draws nothing but keeps its place, so the second A still starts from x =
    // 6.
    EXPECT_EQ(Draw(glyphFont, {'A', 0, 'A'}), 1);
    EXPECT_THAT(ToArt(dst), ElementsAre(".##....##", ".#.....#."));
    glyphFont.info.dwFontFlags = kFontDrawsBlanks;
    // The destination was not cleared: only the middle corner is new, drawn from x = 3.
    EXPECT_EQ(Draw(glyphFont, {0, 'A'}), 1);
    EXPECT_EQ(ToArt(dst)[0], ".##.##.##");
}

TEST_F(TextTest, MixChoosesOneOperationForTheInkAndOneForTheBox)
{
    const uint32_t results[] = {0xAA, 0xEE, 0x88, 0xCC}; // destination, OR, AND, brush
    for (uint32_t mix = 0; mix <= 17; ++mix) {
        dst.bits.assign(dst.bits.size(), 0xAA);
        Draw(glyphFont, {'A'}, {0, 1}, mix);
        // Of the mix less one, the upper two bits choose the operation for the ink and the lower
        // two the one for the rest of the box. Mix 13 gives 12, so the ink takes the brush and the
        // box keeps the destination. Mix 0 wraps as unsigned and acts like 16, and 17 acts like 1.
        EXPECT_EQ(dst.Pixel(1, 1), results[(mix - 1) / 4 % 4]) << mix;
        EXPECT_EQ(dst.Pixel(2, 1), results[(mix - 1) % 4]) << mix;
    }
}

TEST_F(TextTest, GlyphsAreAskedForInThePageOrientation)
{
    // All glyphs are fetched before the first is drawn. The host has none for '?', so only one set
    // of metrics is read.
    EXPECT_THAT(CallsOf(glyphFont, {'?', 'A'}),
                ElementsAre("font.GetFontInfo", "host.GetTextScale", "host.GetGlyph(7,63)", "host.GetGlyph(7,65)",
                            "host.GetTextScale", "glyph.GetMetrics(0)", "glyph.GetBits(0)"));
    host.textScale.dwFlags = kTextTurnsGlyphs;
    EXPECT_THAT(CallsOf(glyphFont, {'A'}), Contains("glyph.GetBits(-1)"));
    // An orientation of 2 is landscape.
    host.device.devmode.dmOrientation = 2;
    EXPECT_THAT(CallsOf(glyphFont, {'A'}), Contains("glyph.GetMetrics(1)"));
}

// The large scales take the way that scales only what is visible.
TEST_F(TextTest, ScaledGlyphsSampleTheirImageWithLittleMemory)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        CRandom random(seed);
        const CBitmap image = BitmapUpTo(random, 20, 20, 1);
        const POINT offset = {random.Between(-3, 3), random.Between(-3, 3)};
        host.glyphs.insert_or_assign('A', CGlyph(image, offset));
        // At 6000 an image 20 pixels wide grows to 120000. As a square of one-bit pixels that
        // would fill 1.8 billion bytes, hence the limit on the largest allocation below.
        const float scale = random.Pick({0.4F, 1.0F, 1.04F, 2.5F, 60.0F, 150.5F, 6000.0F});
        host.textScale = {kTextScaleValid, scale};
        // Sizes and offsets are each scaled and truncated on their own, and the expected picture
        // has to round in the same way.
        const auto scaled = [&](int32_t value) { return static_cast<int32_t>(static_cast<float>(value) * scale); };
        const int32_t width = scaled(image.Width());
        const int32_t height = scaled(image.Height());
        // Near the corner of one of the image's pixels, where there is something to see.
        const POINT corner = {random.Between(0, 30) - scaled(random.Between(0, image.Width())),
                              random.Between(0, 9) - scaled(random.Between(0, image.Height()))};

        CBitmap expected = dst = CBitmap(40, 12, 8);
        for (int32_t y = std::max(corner.y, 0); y < std::min(corner.y + height, 12); ++y) {
            for (int32_t x = std::max(corner.x, 0); x < std::min(corner.x + width, 40); ++x) {
                // Nearest sampling: each destination pixel maps back to one image pixel. A width
                // that truncates to 0 leaves the loops empty, so nothing is divided by it.
                const POINT from = {(x - corner.x) * image.Width() / width, (y - corner.y) * image.Height() / height};
                expected.SetPixel(x, y, image.Pixel(from.x, from.y) * 0xCC);
            }
        }
        // The watch starts after the expected bitmap is built, so that it sees only what drawing
        // allocates.
        const CAllocationWatch watch;
        Draw(glyphFont, {'A'}, {corner.x - scaled(offset.x), corner.y - scaled(offset.y)});
        ASSERT_LT(watch.nLargest, 100'000U) << "seed " << seed;
        ASSERT_EQ(dst.bits, expected.bits) << "seed " << seed;
    }
}

TEST_F(TextTest, GlyphsOfImpossibleSizeAreSkipped)
{
    // A side of 2 comes to 0 at a scale of 0.4, to more than an int32_t holds at 2e9 and to 131072
    // at 65536. The negative pair multiplies to a positive size and is still refused. In the last
    // case the offset overflows when doubled.
    const struct {
        float scale;
        int32_t side, offset;
    } cases[] = {{0.4F, 2, 0},  {NAN, 2, 0}, {INFINITY, 2, 0}, {2e9F, 2, 0},
                 {65536, 2, 0}, {-1, -2, 0}, {2, 2, INT32_MAX}};
    for (const auto& c : cases) {
        host.textScale = {kTextScaleValid, c.scale};
        host.glyphs.at('A').metrics = {{}, c.offset, 0, c.side, c.side};
        EXPECT_THAT(CallsOf(glyphFont, {'A'}), Not(Contains("glyph.GetBits(0)"))) << c.scale;
    }

    // Nor does a position come round into the bitmap when its sum overflows.
    host.textScale = {};
    // The sum is -2^32, which 32 bits would turn into 0, the first column.
    host.glyphs.at('A').metrics = {{}, INT32_MIN, 0, 2, 2};
    Draw(glyphFont, {'A'}, {INT32_MIN, 0});
    EXPECT_THAT(dst.bits, Each(0));
}

// ---- Character images

TEST_F(TextTest, CharactersEndAtAZeroAndWrapAtSixteenBits)
{
    EXPECT_EQ(Draw(rasterFont, {}), 0);
    EXPECT_EQ(Draw(rasterFont, {0, 'A'}), 0);
    // Position 65536 becomes 0 and 1 - 65536 becomes 1 in sixteen bits, so the first A shows in
    // the corner. The zero ends the text, and the last A is not drawn.
    EXPECT_EQ(Draw(rasterFont, {'?', 'A', 0, 'A'}, {65536 - 3, 1 - 65536}), 1);
    EXPECT_THAT(ToArt(dst), ElementsAre(".##......", ".#......."));

    dst.bits.assign(dst.bits.size(), 0xAA);
    // Only ink is combined: 0xAA & 0xCC = 0x88 in column 1, while column 2 belongs to the image
    // but has no ink and keeps 0xAA.
    Draw(rasterFont, {'A'}, {0, 1}, kTextMixAnd);
    EXPECT_THAT(Bytes(dst.Row(1), dst.Row(1) + 3), ElementsAre(0xAA, 0x88, 0xAA));
}

TEST_F(TextTest, EachCharacterGetsAHostBitmapOfItsOwn)
{
    ResetPlatform(1);
    EXPECT_THAT(CallsOf(rasterFont, {'A'}),
                ElementsAre("font.GetFontInfo", "font.GetRaster", "font.GetFontInfo", "font.GetFontInfo",
                            "host.GetDeviceSettings", "device.GetDevmode", "raster.GetMetrics", "raster.GetAltMetrics",
                            "raster.IsExtraWideStyle", "raster.IsWideStyle", "raster.GetCharBitmap(65,5100,1)",
                            "host.CreateBitmap(0)", "made.GetInfoHeader", "made.GetColorTable", "made.AllocateBits",
                            "made.GetBits", "made.GetBits", "made.GetColorTable", "made.GetInfoHeader",
                            "made.DeletingDestructor(1)"));
    EXPECT_EQ(Platform().nCodePageReads, 2);
    EXPECT_EQ(Platform().debugLines.at(1), "Vq User  : Enter  -->> CGlimo::RenderTextOut  \n");

    // A bitmap that gets no bits is not copied into, but it must still be destroyed.
    host.bRefusesBits = true;
    EXPECT_THAT(CallsOf(rasterFont, {'A'}), Not(Contains("made.GetBits")));
    EXPECT_EQ(host.nLiveBitmaps, 0);
}

TEST_F(TextTest, BufferEstimateFollowsCellAndStyle)
{
    CFontRaster& raster = rasterFont.raster;
    const auto expectSize = [&](int size) {
        EXPECT_THAT(CallsOf(rasterFont, {'?'}), Contains("raster.GetCharBitmap(63," + std::to_string(size) + ",1)"));
    };
    // The changes below add up, as nothing is set back unless a line does so. The other cell
    // counts only while the main one is empty.
    raster.altCell = {{}, 1000};
    expectSize(7700);
    raster.cell = {{}, 10};
    expectSize(2300);
    // Beyond a constant 100 the plain estimate is 2200. Wide style makes that 6600, three times as
    // much, whether the font or the raster reports it, and extra wide makes it 11000, five times.
    rasterFont.info.dwWideStyle = 1;
    expectSize(6700);
    rasterFont.info.dwWideStyle = 0;
    // The low byte is zero, so a flag cut down to eight bits would be missed.
    raster.dwWide = 0x100;
    expectSize(6700);
    raster.dwExtraWide = 0x100;
    expectSize(11100);
    rasterFont.info.fPointSize = NAN;
    expectSize(100);
}

TEST_F(TextTest, CopyIsBoundedByBothBuffers)
{
    rasterFont.info.fPointSize = 0; // which leaves a buffer of 100 bytes, or 25 rows
    // The raster claims far more bytes than there are. T is longer than the buffer, and A, with
    // only two rows, is shorter than it, so each limit gets its turn.
    rasterFont.raster.claimedBytes = 1'000'000;
    rasterFont.raster.AddCharacter('T', FromArt(Art(30, "#")));
    dst = CBitmap(6, 30, 8);
    Draw(rasterFont, {'T', 'A'}, {0, 0});
    EXPECT_EQ(ToArt(dst)[24], "#.....");
    EXPECT_EQ(ToArt(dst)[25], "......");
}

TEST_F(TextTest, CodePageDecidesWhichBlankIsSkipped)
{
    // Code page 949 skips the plain space, except in text mode 3, and 932 skips U+3000 even in
    // that mode. The font flag 0x10 has both of them drawn, and 1252 skips neither.
    const struct {
        uint32_t codePage;
        int32_t textMode;
        uint32_t fontFlags;
        const char* row;
    } cases[] = {{1252, 0, 0, ".##.##.##"},   {949, 0, 0, "....##.##"}, {949, 3, 0, ".##.##.##"},
                 {949, 0, 0x10, ".##.##.##"}, {932, 3, 0, ".##....##"}, {932, 0, 0x10, ".##.##.##"}};
    for (const auto& c : cases) {
        Platform().dwCodePage = c.codePage;
        host.nTextMode = c.textMode;
        rasterFont.info.dwFontFlags = c.fontFlags;
        dst = CBitmap(9, 2, 24);
        Draw(rasterFont, {0x20, 0x3000, 'A'});
        EXPECT_EQ(ToArt(dst)[0], c.row) << "case " << &c - cases;
    }
}

} // namespace
} // namespace glimo::test
