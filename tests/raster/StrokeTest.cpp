/*
 * Checks lines and stroked paths against a slow reference, against pictures worked out by hand and
 * against the calls the host sees. The reference visits every position of a polyline and plots two
 * pixels at each, so random strokes can be compared byte for byte. Lines too long to walk, dash
 * phase, figure records and refusals have tests of their own. The fixture holds one destination
 * and one pen, which tests replace in place, since the parameters point at them.
 */
#include "RasterSupport.h"

namespace glimo::test {
namespace {

class StrokeTest : public RenderTest {
protected:
    uint8_t Stroke(CPath& path, uint32_t mix = kMixCopyPen, CClip* clip = nullptr, uint32_t mix2 = 0)
    {
        const StrokePathParams params = {&dst, clip, &path, &pen, {}, {}, {}, mix, mix2, {}};
        return render->RenderStrokePath(&params);
    }

    CBitmap dst{12, 5, 8, "dst"};
    CPen pen{0xFFFFFF};
};

CPath Polyline(const Figure& points)
{
    CPath path;
    path.AddRecord(kPathBeginsFigure, points);
    return path;
}

// Takes every step of a polyline, visible or not.
void WalkEveryPosition(CBitmap& bitmap, const Figure& points, const CPen& pen, uint32_t mix,
                       const std::optional<CClip>& clip)
{
    // A mix less one is a truth table of pen and destination. With the pattern held at 0,
    // Rop3ByDefinition looks only at the low four bits of its code, so the table serves as a ROP3.
    // Mixes outside 1 to 16 count as 13, copy pen.
    const uint32_t table = (mix >= 1 && mix <= 16 ? mix : 13) - 1;
    const auto plot = [&](int32_t x, int32_t y) {
        if (x >= 0 && x < bitmap.Width() && y >= 0 && y < bitmap.Height() && Coverage(clip, x, y) != 0)
            bitmap.SetPixel(
                x, y, Rop3ByDefinition(table, 0, InDepth(SwapRedAndBlue(pen.crColor), bitmap), bitmap.Pixel(x, y)));
    };
    // The dash state lives outside the loop over segments, so the pattern runs on round corners.
    // Even runs draw and odd runs are gaps, counted by run and not by entry: with an odd number of
    // dashes, an entry that drew in one cycle is a gap in the next.
    size_t run = 0;
    uint32_t left = pen.dashes.empty() ? 0 : 8 * pen.dashes[0];
    for (size_t i = 1; i < points.size(); ++i) {
        const POINT from = points[i - 1];
        const int32_t dx = points[i].x - from.x;
        const int32_t dy = points[i].y - from.y;
        const int32_t steps = std::max(std::abs(dx), std::abs(dy));
        for (int32_t k = 0; k < steps; ++k) {
            // The count drops before the position is plotted, so the first dash is one short: a
            // length of 2 draws 15 positions, not 16. With no dashes, or a dash of 0, the unsigned
            // count wraps to 2^32 - 1 and the run lasts for the rest of any polyline used here.
            if (--left == 0)
                left = 8 * pen.dashes[++run % pen.dashes.size()];
            if (run % 2 != 0)
                continue;
            // The division truncates towards zero, so both directions of a segment round towards
            // its start. Since k stops short of steps, the end point is left out and a segment of
            // no length draws nothing.
            const POINT at = {from.x + k * dx / steps, from.y + k * dy / steps};
            plot(at.x, at.y);
            // The second pixel lies above a mostly horizontal line and to the left of any other,
            // exact diagonals included. A pixel reached twice is mixed twice, which shows with
            // mixes such as XOR.
            std::abs(dx) > std::abs(dy) ? plot(at.x, at.y - 1) : plot(at.x - 1, at.y);
        }
    }
}

TEST_F(StrokeTest, RandomStrokesMatchAWalkOverEveryPosition)
{
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        CRandom random(seed);
        dst = BitmapUpTo(random, 30, 30, random.Pick<uint16_t>({8, 24}));
        std::optional<CClip> clip = RandomClip(random, dst);
        const uint32_t mix = random.Between(0, 17);
        pen = CPen(random.Bits());
        for (int count = random.Between(0, 3); count > 0; --count)
            pen.dashes.push_back(random.OneIn(12) ? 0 : random.Between(1, 3));
        Figure points(random.Between(1, 7));
        for (POINT& point : points) {
            const int32_t reach = random.Pick({2, 2, 20, 300});
            point = {random.Between(-reach, dst.Width() + reach), random.Between(-reach, dst.Height() + reach)};
        }

        // The copy must be taken before the stroke, because mixes read the old destination.
        CBitmap expected = dst;
        WalkEveryPosition(expected, points, pen, mix, clip);
        CPath path = Polyline(points);
        ASSERT_EQ(Stroke(path, mix, OrNull(clip)), mix == kMixNop ? 0 : 1) << "seed " << seed;
        ASSERT_EQ(dst.bits, expected.bits) << "seed " << seed;
    }
}

TEST_F(StrokeTest, LineToDrawsTwoPixelsWideWithoutItsLastPoint)
{
    CBrush brush = CBrush::Solid(0x0000FF);
    // From (0,1) to (8,4), step 3 lies at y = 1 + 3 * 3 / 8 = 2 and also fills the pixel above, in
    // row 1. The second segment goes up column 8 and stops before (8,0), so row 0 stays empty
    // there.
    const POINT points[] = {{0, 1}, {8, 4}, {8, 0}};
    LineToParams params = {&dst, nullptr, &brush, {}, {}, 3, {}, points, kMixCopyPen, {}};
    EXPECT_EQ(render->RenderLineTo(&params), 1);
    EXPECT_THAT(ToArt(dst), ElementsAre("###.........", //
                                        "######.##...", //
                                        "...######...", //
                                        "......###...", //
                                        ".......##..."));
    EXPECT_EQ(dst.Pixel(0, 0), 79U);

    // Without a brush the same line is drawn in black, which wipes out the first one.
    params.pBrush = nullptr;
    render->RenderLineTo(&params);
    EXPECT_THAT(dst.bits, testing::Each(0));
}

TEST_F(StrokeTest, RecordsContinueBeginAndCloseFigures)
{
    CPath path;
    path.AddRecord(0, {{3, 0}}); // from the origin
    path.AddRecord(kPathBeginsFigure, {{6, 1}, {10, 1}});
    path.AddRecord(kPathClosesFigure, {{10, 4}, {6, 4}});
    path.AddRecord(0, {{2, 4}}); // from the last point, not from where the figure closed
    Stroke(path);
    EXPECT_THAT(ToArt(dst), ElementsAre("###...####..", //
                                        "......#####.", //
                                        ".....##..##.", //
                                        "...########.", //
                                        "...########."));
}

TEST_F(StrokeTest, LinesBetweenTheExtremesKeepTheirPixelsAndDashPhase)
{
    // 2^31 positions come before column 0, which is 8 more than a multiple of the 24 in a cycle.
    pen.dashes = {2, 1};
    // The first dash draws positions 0 to 14 of the cycle. Column 0 is position 8, so seven
    // columns are left before the gap.
    CPath dashed = Polyline({{INT32_MIN, 0}, {INT32_MAX, 0}});
    Stroke(dashed);
    EXPECT_EQ(ToArt(dst)[0], "#######.....");

    dst = CBitmap(12, 5, 8);
    pen.dashes.clear();
    // These are 999 segments of 2^32 - 1 steps each, trillions of positions in all, so the
    // invisible ones have to be skipped by calculation.
    Figure zigzag(1000, {INT32_MIN, INT32_MIN});
    for (size_t i = 1; i < zigzag.size(); i += 2)
        zigzag[i] = {INT32_MAX, INT32_MAX};
    CPath diagonal = Polyline(zigzag);
    Stroke(diagonal);
    EXPECT_THAT(ToArt(dst),
                ElementsAre("#...........", "##..........", ".##.........", "..##........", "...##......."));
}

TEST_F(StrokeTest, AsksTheHostInOrderAndOnlyAboutPixelsInsideTheBitmap)
{
    pen.dashes = {1};
    CClip clip = CClip::FromSpans({});
    // Of the first segment only (0,0) lies inside the bitmap. The second has no length and causes
    // no calls, and the third asks about (0,1) and then the pixel above it.
    CPath path = Polyline({{0, -3}, {0, 1}, {0, 1}, {1, 1}});
    CCallLog log;
    Stroke(path, kMixCopyPen, &clip);
    EXPECT_THAT(log.Take(),
                ElementsAre("pen.GetStyle", "pen.GetColor", "pen.ShouldDrawWhite", "dst.GetInfoHeader", "dst.GetBits",
                            "pen.GetColor", "dst.GetInfoHeader", "clip.IsRectangle", "pen.GetDashCount",
                            "pen.GetDashArray", "path.PrepareRecords", "path.GetFirstRecord", "dst.GetInfoHeader",
                            "dst.GetBits", "clip.IsPointVisible(0,0)", "dst.GetInfoHeader", "dst.GetBits",
                            "clip.IsPointVisible(0,1)", "clip.IsPointVisible(0,0)"));
}

TEST_F(StrokeTest, RefusalsAnswerZeroAndDrawNothing)
{
    CPath path = Polyline({{0, 0}, {9, 0}});
    const StrokePathParams noPath = {&dst, nullptr, nullptr, &pen, {}, {}, {}, kMixCopyPen, 0, {}};
    const StrokePathParams noPen = {&dst, nullptr, &path, nullptr, {}, {}, {}, kMixCopyPen, 0, {}};
    for (const StrokePathParams* params : {&noPath, &noPen, static_cast<const StrokePathParams*>(nullptr)})
        EXPECT_EQ(render->RenderStrokePath(params), 0);
    EXPECT_EQ(Stroke(path, kMixCopyPen, nullptr, kMixNop), 0);
    // The pen is white by default, so clearing this flag is enough to stop it. The grey pen that
    // follows leaves the null style as the only reason to refuse.
    pen.dwDrawWhite = 0;
    EXPECT_EQ(Stroke(path), 0);
    pen = CPen(0x808080);
    pen.dwStyle = kPenStyleNull;
    EXPECT_EQ(Stroke(path), 0);
    EXPECT_THAT(dst.bits, testing::Each(0));

    pen.dwStyle = 0;
    // A destination that cannot supply bits still counts as success, while one of 32 bits per
    // pixel is refused.
    dst.bits.clear();
    dst.bRefusesBits = true;
    EXPECT_EQ(Stroke(path), 1);
    dst = CBitmap(12, 5, 32);
    EXPECT_EQ(Stroke(path), 0);
}

} // namespace
} // namespace glimo::test
