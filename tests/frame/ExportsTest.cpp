#include "support/Allocations.h"
#include "support/RenderTest.h"

namespace glimo::test {
namespace {

using ExportsTest = RenderTest;

TEST_F(ExportsTest, ClassNameIgnoresAsciiCaseAndNothingElse)
{
    for (const char* name : {"CGlimo", "cglimo", "CGLIMO"}) {
        const RenderPtr made(GetClass(name, 14));
        EXPECT_NE(made, nullptr) << name;
        EXPECT_NE(made, render) << name;
    }
    for (const char* name : {"CGlimo ", "CGlim", "", "#Glimo", "\xC3Glimo"})
        EXPECT_EQ(RenderPtr(GetClass(name, 14)), nullptr) << name;
    EXPECT_THAT(Platform().errorBoxes, IsEmpty());
}

TEST_F(ExportsTest, WrongVersionTellsTheUserBeforeTheNameIsLookedAt)
{
    for (const uint32_t version : {13U, 0xFFFFFFFFU})
        EXPECT_EQ(RenderPtr(GetClass(nullptr, version)), nullptr);
    EXPECT_THAT(Platform().errorBoxes,
                ElementsAre("Driver version mismatch!|Driver Version:\t0.13\nModule Version:\t0.14",
                            "Driver version mismatch!|Driver Version:\t42949672.00\nModule Version:\t0.14"));
}

TEST_F(ExportsTest, ExhaustedMemoryIsReportedEvenWithTheTraceOff)
{
    RenderPtr made;
    {
        const CAllocationWatch watch(0);
        made.reset(GetClass("CGlimo", 14));
    }
    EXPECT_EQ(made, nullptr);
    EXPECT_THAT(Platform().debugLines, ElementsAre("Glimo.dll Caught any exception!"));
}

TEST_F(ExportsTest, OnlyProcessAttachKeepsTheHandle)
{
    int attached = 0;
    int other = 0;
    EXPECT_EQ(DllMain(&attached, 1, nullptr), 1);
    for (const uint32_t reason : {0, 2, 3})
        EXPECT_EQ(DllMain(&other, reason, nullptr), 1);

    CInstallHost installHost;
    ::InstallModule(&installHost, 0);
    EXPECT_EQ(Platform().pLastModule, &attached);
}

} // namespace
} // namespace glimo::test
