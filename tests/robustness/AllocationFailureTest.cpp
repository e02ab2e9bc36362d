// Fails the first allocation of each operation, then the second, and so on until it gets through.
#include "Operations.h"
#include "support/Allocations.h"

#include <new>

namespace glimo::test {
namespace {

using AllocationFailureTest = testing::TestWithParam<Operation>;

// Decides when the loop in the test stops: a run that returns normally gives false. Exceptions
// other than std::bad_alloc pass through to the test.
bool RunsOutOfMemory(const Operation& operation, CApiRender& render, Workbench& bench)
{
    try {
        operation.run(render, bench);
        return false;
    } catch (const std::bad_alloc&) {
        return true;
    }
}

size_t CountTraceLines(std::string_view word)
{
    return std::count_if(Platform().debugLines.begin(), Platform().debugLines.end(),
                         [&](const std::string& line) { return line.find(word) != std::string::npos; });
}

TEST_P(AllocationFailureTest, LeaksNothingAndLeavesTheObjectUsable)
{
    const Operation& operation = GetParam();
    Workbench undisturbed;
    operation.run(*NewRender(undisturbed.host), undisturbed);
    // An operation that left no mark on its workbench would pass the last comparison without
    // proving anything.
    ASSERT_NE(undisturbed.Results(), Workbench().Results());

    bool failed = true;
    for (int failAt = 1; failed; ++failAt) { // allocation 0 is the render object
        ResetPlatform(1);
        Workbench bench;
        Workbench afterwards;
        int leakedBlocks = 0;
        {
            CAllocationWatch watch(failAt);
            RenderPtr render = NewRender(bench.host);
            failed = RunsOutOfMemory(operation, *render, bench);
            // In the last round the number has not come up yet. If the operation gets through with
            // requests 0 to 4 and failAt is 5, the second run would hit it, outside
            // RunsOutOfMemory.
            watch.nFailAt = CAllocationWatch::kNever;
            // The failed run may have left bench half drawn, so the second run needs a fresh one
            // to compare.
            render->SetHost(&afterwards.host);
            operation.run(*render, afterwards);
            // The render object has to go before the count is read, or its own blocks would still
            // be live.
            render.reset();
            leakedBlocks = watch.nLive;
        }
        SCOPED_TRACE(testing::Message() << "allocation " << failAt);
        EXPECT_EQ(leakedBlocks, 0);
        EXPECT_EQ(bench.host.nLiveBitmaps, 0);
        EXPECT_EQ(CountTraceLines("Enter"), CountTraceLines("Leave"));
        ASSERT_EQ(afterwards.Results(), undisturbed.Results());
    }
}

INSTANTIATE_TEST_SUITE_P(All, AllocationFailureTest, testing::ValuesIn(AllOperations().begin(), AllOperations().end()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace glimo::test
