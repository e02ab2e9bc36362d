#include "frame/Trace.h"
#include "support/RenderTest.h"

namespace glimo::test {
namespace {

using TraceTest = RenderTest;

TEST_F(TraceTest, ScopesNestAndCloseUnderAnException)
{
    ResetPlatform(1);
    try {
        const CTraceScope outer("Outer");
        const CTraceScope silent(nullptr);
        const CTraceScope inner("100%s", "x=%d", 7);
        throw HostFailure{};
    } catch (const HostFailure&) {
        EXPECT_EQ(render->RenderScanLines(nullptr), 1);
        EXPECT_EQ(render->RenderStrokeAndFillPath(nullptr), 1);
    }
    EXPECT_THAT(Platform().debugLines,
                ElementsAre("Vq User  : Enter -->> Outer  \n", "Vq User  : Enter   -->> 100%s  x=7\n",
                            "Vq User  : Leave   <<-- 100%s \n", "Vq User  : Leave <<-- Outer \n",
                            "Vq User  : Enter -->> CGlimo::RenderScanLines (Not implemented!)  \n",
                            "Vq User  : Leave <<-- CGlimo::RenderScanLines (Not implemented!) \n",
                            "Vq User  : Enter -->> CGlimo::RenderStrokeAndFillPath (Not implemented!)  \n",
                            "Vq User  : Leave <<-- CGlimo::RenderStrokeAndFillPath (Not implemented!) \n"));
}

TEST_F(TraceTest, EachGroupReadsTheSettingOnceAndOnlyOneIsOn)
{
    Platform().dwDebugSetting = 2;
    render->RenderScanLines(nullptr);
    Platform().dwDebugSetting = 1;
    render->RenderScanLines(nullptr);
    DebugTrace(g_renderTrace, "first\n");
    Platform().dwDebugSetting = 0;
    DebugTrace(g_renderTrace, "second\n");
    DebugTrace(g_commandTrace, "third\n");

    EXPECT_THAT(Platform().debugLines, ElementsAre("Vq User  : first\n", "Vq User  : second\n"));
    EXPECT_EQ(Platform().nSettingReads, 3);
}

TEST_F(TraceTest, LongTextsAreCut)
{
    ResetPlatform(1);
    const std::string text(600, 'x');
    DebugTrace(g_renderTrace, "%s\n", text.c_str());
    {
        const CTraceScope scope(text.c_str(), "%s", text.c_str());
    }
    const std::string name = text.substr(0, 254);
    EXPECT_THAT(Platform().debugLines, ElementsAre("Vq User  : " + text.substr(0, 500),
                                                   "Vq User  : Enter -->> " + name + "  " + text.substr(0, 233),
                                                   "Vq User  : Leave <<-- " + name + " \n"));
}

} // namespace
} // namespace glimo::test
