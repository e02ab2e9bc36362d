// The transfer and fill slots: their answers, their calls to the host, and the cases worked out by hand.
#include "RasterSupport.h"

namespace glimo::test {
namespace {

// The parameters point at these bitmaps and this brush, so a test can assign new contents to them
// after the parameters are built.
class TransferTest : public RenderTest {
protected:
    // Covers the whole destination from the source's origin. The size is copied here, so a test
    // that resizes the destination has to do it before this call.
    BitBltParams Blt(uint32_t rop)
    {
        return {&dst, &src, nullptr, &brush, nullptr, 0, 0, dst.Width(), dst.Height(), 0, 0, 0, 0, rop, 0, 0, {}};
    }

    // Source and destination sizes start out equal, which means no scaling until a test changes
    // one of them.
    StretchBltParams Stretch(uint32_t rop)
    {
        StretchBltParams params{};
        params.pSrcBitmap = &src;
        params.pDstBitmap = &dst;
        params.pBrush = &brush;
        params.cxSrc = params.cxDst = dst.Width();
        params.cySrc = params.cyDst = dst.Height();
        params.dwRop3Fg = rop;
        return params;
    }

    CBitmap dst{6, 2, 8, "dst"};
    CBitmap src = FromArt({"#"});
    CBrush brush = CBrush::Solid(0xFFFFFF);
};

TEST_F(TransferTest, BitBltAsksTheHostInOrder)
{
    CBitmap mask(1, 1, 1, "mask");
    CClip clip = CClip::FromSpans({});
    CBrush hatch = CBrush::Hatch(0);
    BitBltParams params = Blt(kRopSrcCopy);
    // A plain source copy needs neither mask nor brush, yet both are prepared when they are given,
    // down to making the hatch pattern.
    params.pMaskBitmap = &mask;
    params.pClip = &clip;
    params.pBrush = &hatch;
    // The two rows start at row 1, so only that row lies inside the bitmap and the clip is asked
    // for a single row of spans.
    params.yDst = 1;
    // Without bits the destination is asked to allocate them after its first GetBits.
    dst.bits.clear();

    CCallLog log;
    EXPECT_EQ(render->RenderBitBlt(&params, 0), 1);
    EXPECT_THAT(log.Take(),
                ElementsAre("dst.GetInfoHeader", "src.GetBits", "src.GetColorTable", "src.GetInfoHeader",
                            "brush.GetBrushInfo", "brush.GetOrigin", "brush.IsSolid", "brush.IsHatch",
                            "brush.MakeHatchPattern(8,8,0,1,1)", "pattern.GetBits", "pattern.GetColorTable",
                            "pattern.GetInfoHeader", "dst.GetBits", "dst.AllocateBits", "mask.GetBits",
                            "mask.GetColorTable", "mask.GetInfoHeader", "dst.GetInfoHeader", "clip.IsRectangle",
                            "dst.GetBits", "dst.GetBits", "dst.GetInfoHeader", "clip.GetSpans(1)"));
}

TEST_F(TransferTest, MirroredStretchWalksItsRowsUpwards)
{
    CClip clip = CClip::FromSpans({});
    // Operation 0 is blackness, which uses neither source nor brush, so both can be left out.
    StretchBltParams params = Stretch(0);
    params.pSrcBitmap = nullptr;
    params.pBrush = nullptr;
    params.pClip = &clip;
    params.yDst = 1;
    // A negative height runs upwards from the start row: row 1 is drawn first and then row 0, and
    // each fetches the header and bits again before its spans.
    params.cyDst = -2;

    CCallLog log;
    render->RenderStretchBlt(&params, 0);
    EXPECT_THAT(log.Take(), ElementsAre("dst.GetInfoHeader", "dst.GetBits", "dst.GetInfoHeader", "clip.IsRectangle",
                                        "dst.GetBits", "dst.GetInfoHeader", "dst.GetBits", "clip.GetSpans(1)",
                                        "dst.GetInfoHeader", "dst.GetBits", "clip.GetSpans(0)"));
}

TEST_F(TransferTest, OnlyTheWrongDepthIsAFailure)
{
    // All of these would turn the destination white if they drew.
    BitBltParams blt = Blt(0x0F0000);
    // The operations invert the pattern and the source. A missing operand must stop the drawing,
    // not count as black, and the answer is still 1.
    StretchBltParams stretch = Stretch(0x330000);
    blt.pBrush = nullptr;
    stretch.pSrcBitmap = nullptr;
    // The lambda captures by reference, so it uses whatever the two parameter sets hold when it is
    // called.
    const auto answers = [&] { return Bytes{render->RenderBitBlt(&blt, 7), render->RenderStretchBlt(&stretch, 7)}; };
    EXPECT_THAT(answers(), ElementsAre(1, 1));
    EXPECT_THAT(dst.bits, testing::Each(0));

    blt = Blt(kRopSrcCopy);
    stretch = Stretch(kRopSrcCopy);
    dst.bits.clear();
    dst.bRefusesBits = true;
    EXPECT_THAT(answers(), ElementsAre(1, 1));

    // The new bitmap also does away with the refusal of bits set above, which leaves the depth as
    // the only reason for the 0.
    for (const uint16_t bitCount : std::initializer_list<uint16_t>{1, 4, 16, 32}) {
        dst = CBitmap(6, 2, bitCount);
        EXPECT_THAT(answers(), ElementsAre(0, 0));
        EXPECT_THAT(dst.bits, testing::Each(0));
    }
}

TEST_F(TransferTest, TransferWithinOneBitmapSeesWhatItHasDrawn)
{
    const Bytes start = {1, 2, 3, 4, 5, 6, 7, 8};
    dst = CBitmap(8, 1, 8);
    dst.bits = start;
    BitBltParams blt = Blt(kRopSrcCopy);
    blt.pSrcBitmap = &dst;
    // Pixels are copied from left to right: columns 2 and 3 receive 1 and 2, and columns 4 and 5
    // then read those instead of the old 3 and 4.
    blt.xDst = 2;
    render->RenderBitBlt(&blt, 0);
    EXPECT_THAT(dst.bits, ElementsAre(1, 2, 1, 2, 1, 2, 1, 2));

    // Except that a clear enlargement reads each source row before it draws.
    const std::pair<int32_t, Bytes> stretches[] = {{4, {1, 1, 2, 2, 3, 3, 4, 4}}, {6, {1, 1, 1, 1, 1, 1, 1, 1}}};
    // Four pixels to eight is a doubling and gives a clean result. Six to eight is too slight an
    // enlargement for that: column 2 reads column 1, which has just been overwritten with 1, and
    // the 1 spreads along the row.
    for (const auto& [sourceWidth, expected] : stretches) {
        dst.bits = start;
        StretchBltParams stretch = Stretch(kRopSrcCopy);
        stretch.pSrcBitmap = &dst;
        stretch.cxSrc = sourceWidth;
        render->RenderStretchBlt(&stretch, 0);
        EXPECT_EQ(dst.bits, expected);
    }
}

TEST_F(TransferTest, PatternIsEnlargedAsTheSettingsSay)
{
    dst = CBitmap(9, 1, 8);
    brush = CBrush::Pattern(FromArt({"#."}));
    const PatBltParams params = {&dst, nullptr, &brush, {0, 0, 9, 1}, kRopPatCopy, 0};
    // The settings are updated before each fill, so that changes made to the host take effect.
    const auto drawn = [&] {
        render->UpdateDeviceSettings();
        render->RenderPatBlt(&params);
        return ToArt(dst)[0];
    };

    // With no device, each pattern pixel becomes four wide.
    host.bHasDevice = false;
    EXPECT_EQ(drawn(), "####....#");
    host.bHasDevice = true;
    // Only the bits in 0x3800 matter: 0xD7FF is 0x1000 plus every bit outside them, and it draws
    // the same row. 0x1000 doubles the pattern, 0x1800 leaves it at its own size, and 0x0800 and
    // 0x3800 enlarge it four times.
    const std::pair<uint16_t, const char*> cases[] = {{0x1000, "##..##..#"},
                                                      {0x0800, "####....#"},
                                                      {0xD7FF, "##..##..#"},
                                                      {0x3800, "####....#"},
                                                      {0x1800, "#.#.#.#.#"}};
    for (const auto& [flags, row] : cases) {
        host.device.privateSettings.wPatternFlags = flags;
        EXPECT_EQ(drawn(), row) << flags;
    }
    // A device without private settings leaves the pattern at its own size, unlike having no
    // device at all.
    host.device.bHasPrivateSettings = false;
    EXPECT_EQ(drawn(), "#.#.#.#.#");
}

TEST_F(TransferTest, FillRectDrawsTrueGeometryAndTracesEachRectangle)
{
    ResetPlatform(1);
    // The first width is 2 + 2^31, too large for an int32_t, but its visible part is just two
    // pixels. The third rectangle has its right edge left of its left edge. In 32 bits its width
    // would wrap to 2147483645, yet it must draw nothing.
    const RECT rects[] = {{INT32_MIN, INT32_MIN, 2, 1}, {4, 1, INT32_MAX, INT32_MAX}, {3, 0, INT32_MIN, 2}};
    const FillRectParams params = {&dst, &brush, nullptr, {}, rects, 3, {}};
    EXPECT_EQ(render->RenderFillRect(&params), 1);
    EXPECT_THAT(ToArt(dst), ElementsAre("##....", "....##"));

    const std::string enter = "Vq User  : Enter  -->> CGlimo::RenderBitBlt()  \n";
    const std::string leave = "Vq User  : Leave  <<-- CGlimo::RenderBitBlt() \n";
    // The empty rectangle is traced like the others, so there are three pairs of inner lines.
    EXPECT_THAT(Platform().debugLines,
                ElementsAre("Vq User  : Enter -->> CGlimo::RenderFillRect  \n", enter, leave, enter, leave, enter,
                            leave, "Vq User  : Leave <<-- CGlimo::RenderFillRect \n"));

    // Transfers fail at this depth, but the fill does not pass that on and still answers 1.
    dst = CBitmap(6, 2, 16);
    EXPECT_EQ(render->RenderFillRect(&params), 1);
}

TEST_F(TransferTest, FillPathAppliesItsMixInsideThePath)
{
    CPath path;
    // The span covers just column 1 of row 0, so its neighbours show whether drawing stays inside
    // the path.
    path.spans.Add(0, 1, 1);
    CClip clip = CClip::FromSpans(path.spans);
    brush = CBrush::Solid(0xCCCCCC);
    for (uint32_t mix = 0; mix <= 16; ++mix) {
        dst.bits.assign(dst.bits.size(), 0xAA);
        // The mix also serves as the fill mode, to try odd and even values: odd ones set mode 2 on
        // the path and even ones mode 1.
        const FillPathParams params = {&dst, &brush, &clip, &path, {0, 0, 6, 1}, mix, 1, mix, {}};
        CCallLog log;
        EXPECT_EQ(render->RenderFillPath(&params), 1);
        // With 0xCC over 0xAA the result repeats the mix less one in both digits, so 13 gives
        // 0xCC. Mix 0 behaves like 16 and gives 0xFF.
        EXPECT_THAT(Bytes(dst.Row(0), dst.Row(0) + 3), ElementsAre(0xAA, (mix + 15) % 16 * 0x11, 0xAA)) << mix;

        const std::vector<std::string> calls = log.Take();
        EXPECT_EQ(calls.front(), mix % 2 != 0 ? "path.SetFillMode(2)" : "path.SetFillMode(1)");
        EXPECT_THAT(std::vector(calls.end() - 2, calls.end()), ElementsAre("path.GetSpans(0)", "clip.GetSpans(0)"));
    }
}

TEST_F(TransferTest, FillPathRefusesAMissingDestinationOrBrush)
{
    CPath path;
    const auto fill = [&](CBitmap* bitmap, uint32_t foreground, uint32_t background) {
        const FillPathParams params = {bitmap, nullptr, nullptr, &path, {0, 0, 6, 2}, foreground, background, 0, {}};
        return render->RenderFillPath(&params);
    };
    // Black, white, inversion and no operation need no brush, nor does a pair of zeros. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_THAT((Bytes{fill(&dst, 1, 16), fill(&dst, 6, 11), fill(&dst, 0, 0)}), testing::Each(1));

    // The platform is reset so that only the lines from the refusals below are compared.
    ResetPlatform(1);
    // One mix that needs the brush is enough to refuse, whether it is the foreground or the
    // background.
    EXPECT_THAT((Bytes{fill(nullptr, 13, 13), fill(&dst, 13, 16), fill(&dst, 16, 13)}), testing::Each(0));
    const std::string invalid = "Vq User  : CGlimo::RenderFillPath(): Invalid parameter(s)\n";
    EXPECT_THAT(Platform().debugLines,
                ElementsAre("Vq User  : CGlimo::RenderFillPath(): pDstBitmap is NULL\n", invalid, invalid));
}

} // namespace
} // namespace glimo::test
