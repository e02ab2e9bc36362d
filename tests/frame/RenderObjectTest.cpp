// The render object's own state: host value and flag, the clip list and the substitute bitmap.
#include "support/Allocations.h"
#include "support/RenderTest.h"

#include <array>

namespace glimo::test {
namespace {

using Edges = std::array<int32_t, 4>;

class RenderObjectTest : public RenderTest {
protected:
    std::vector<Edges> ClipRects(CApiObjClip& clip)
    {
        const RECT* rects = nullptr;
        std::vector<Edges> edges(render->GetClipRects(&clip, &rects));
        for (size_t i = 0; i < edges.size(); ++i)
            edges[i] = {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
        return edges;
    }
};

CClip TwoRowClip()
{
    CSpanRows spans;
    spans.Add(5, 10, 3);
    spans.Add(5, 20, 0);
    spans.Add(6, 1, INT32_MAX);
    return CClip::FromSpans(spans);
}

TEST_F(RenderObjectTest, StartsWithoutHostValueOrFlag)
{
    const RenderPtr unbound(GetClass("CGlimo", 14));
    unbound->UpdateDeviceSettings();
    EXPECT_EQ(unbound->GetHostValue(), 0U);
    EXPECT_EQ(unbound->TestAndClearHostFlag(), 0U);
}

TEST_F(RenderObjectTest, DestructorWithoutTheFlagKeepsOnlyTheObjectsMemory)
{
    CClip clip = TwoRowClip();
    const CAllocationWatch watch;
    CApiRender* object = GetClass("CGlimo", 14);
    object->SetClipRegion(&clip, nullptr);
    void* memory = object->DeletingDestructor(0);
    EXPECT_EQ(memory, object);
    EXPECT_EQ(watch.nLive, 1);
    ::operator delete(memory);
}

TEST_F(RenderObjectTest, SpanClipBecomesOneRectanglePerSpanUntilItIsDropped)
{
    CClip clip = TwoRowClip();
    CClip rectangle = CClip::FromRect({1, 2, 3, 4});
    const std::pair<CClip*, uint32_t> droppers[] = {{nullptr, 0}, {&rectangle, 1}};
    for (const auto& [other, answer] : droppers) {
        EXPECT_EQ(render->SetClipRegion(&clip, nullptr), 1U);
        EXPECT_THAT(ClipRects(clip), ElementsAre(Edges{10, 5, 13, 6}, Edges{1, 6, INT32_MAX, 7}));
        EXPECT_EQ(render->SetClipRegion(other, nullptr), answer);
        EXPECT_THAT(ClipRects(clip), IsEmpty());
    }
}

TEST_F(RenderObjectTest, ClipThatChangesBetweenThePassesYieldsOnlyWhatWasStored)
{
    // Answers a span for the calls whose bit is set.
    struct FickleClip : CClip {
        explicit FickleClip(uint32_t answers) : CClip(TwoRowClip()), dwAnswers(answers) {}
        const Span* GetSpans(int32_t y) override
        {
            return (std::exchange(dwAnswers, dwAnswers >> 1) & 1) != 0 ? CClip::GetSpans(y) : nullptr;
        }
        uint32_t dwAnswers;
    };
    for (const uint32_t answers : {0b01'11, 0b11'01}) {
        FickleClip clip(answers);
        render->SetClipRegion(&clip, nullptr);
        EXPECT_THAT(ClipRects(clip), ElementsAre(Edges{10, 5, 13, 6}));
    }
}

TEST_F(RenderObjectTest, OtherClipsHandOutTheirOwnRectangles)
{
    CClip rectangle = CClip::FromRect({1, 2, 3, 4});
    CClip region = CClip::FromRegion({{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_THAT(ClipRects(rectangle), ElementsAre(Edges{1, 2, 3, 4}));
    EXPECT_THAT(ClipRects(region), ElementsAre(Edges{1, 2, 3, 4}, Edges{5, 6, 7, 8}));

    const RECT untouched{};
    const RECT* rects = &untouched;
    CClip unknown = CClip::FromRegion({{1, 2, 3, 4}}, 2);
    CClip noRegion;
    for (CClip* clip : {&unknown, &noRegion, static_cast<CClip*>(nullptr)})
        EXPECT_EQ(render->GetClipRects(clip, &rects), 0U);
    EXPECT_EQ(rects, &untouched);

    rectangle.rect.reset();
    EXPECT_EQ(render->GetClipRects(&rectangle, &rects), 0xFFFFFFFFU);
}

TEST_F(RenderObjectTest, SubstituteIsLentUnlessTheBitmapIsLargerAndHasBits)
{
    const struct {
        int32_t bitmapHeight;
        bool hasBits;
        int32_t width, height, substituteWidth;
    } cases[] = {{50, true, 100, 49, 128}, {50, true, 33, 50, 64},   {50, false, 32, 49, 32},
                 {-50, true, 0, 1, 0},     {50, true, -64, 50, -32}, {50, true, INT32_MAX, 1, 0x7FFFFFE0}};
    for (const auto& c : cases) {
        CBitmap bitmap(100, c.bitmapHeight, 24);
        if (!c.hasBits)
            bitmap.bits.clear();
        CApiObjBitmap* substitute = render->GetRenderBitmap(&bitmap, c.width, c.height);
        ASSERT_NE(substitute, nullptr) << c.width;
        EXPECT_EQ(substitute->GetInfoHeader()->biWidth, c.substituteWidth);
        EXPECT_EQ(substitute->GetInfoHeader()->biHeight, c.height);
        EXPECT_EQ(substitute->GetInfoHeader()->biBitCount, 1);

        EXPECT_EQ(render->ReleaseRenderBitmap(nullptr), &bitmap);
        EXPECT_EQ(render->ReleaseRenderBitmap(substitute), &bitmap);
        EXPECT_EQ(host.nLiveBitmaps, 0);
        EXPECT_EQ(render->ReleaseRenderBitmap(&bitmap), nullptr);
    }
    CBitmap bitmap(100, 50, 24);
    EXPECT_EQ(render->GetRenderBitmap(&bitmap, 99, 49), nullptr);
}

TEST_F(RenderObjectTest, HostFailureLeavesNoSubstituteBehind)
{
    CBitmap bitmap(8, 8, 24);
    CCallLog log;
    log.FailAt("made.UpdateFromHeader");
    EXPECT_THROW(render->GetRenderBitmap(&bitmap, 8, 8), HostFailure);
    EXPECT_THAT(log.Take(), ElementsAre("bitmap.GetInfoHeader", "host.CreateBitmap(0)", "made.GetInfoHeader",
                                        "made.CopyFormatFrom", "made.UpdateFromHeader", "made.DeletingDestructor(1)"));
    EXPECT_EQ(render->ReleaseRenderBitmap(nullptr), nullptr);
}

} // namespace
} // namespace glimo::test
