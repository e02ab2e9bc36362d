// CTest gives each test a process of its own, so these threads are the first to need the ROP table and the trace
// switch.
#include "Operations.h"

#include <atomic>
#include <thread>

namespace glimo::test {
namespace {

Bytes RunEverything(const std::function<void()>& beforeStart)
{
    Workbench bench;
    const RenderPtr render = NewRender(bench.host);
    beforeStart();
    for (const Operation& operation : AllOperations())
        operation.run(*render, bench);
    return bench.Results();
}

TEST(ThreadsTest, SeparateObjectsStartAtOnceWithTheTraceOn)
{
    constexpr int kThreads = 6;
    ResetPlatform(1);
    std::atomic<int> ready = 0;
    const auto waitForTheOthers = [&] {
        for (++ready; ready < kThreads;)
            std::this_thread::yield();
    };

    std::vector<Bytes> results(kThreads);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (Bytes& result : results)
        threads.emplace_back([&] { result = RunEverything(waitForTheOthers); });
    for (std::thread& thread : threads)
        thread.join();
    const size_t lines = Platform().debugLines.size();

    ResetPlatform(1);
    EXPECT_THAT(results, testing::Each(RunEverything([] {})));
    EXPECT_EQ(lines, kThreads * Platform().debugLines.size());
    EXPECT_EQ(Platform().debugLines.at(0), "Vq User  : Enter -->> CGlimo::RenderBitBlt()  \n"); // the depth is 0 again
}

} // namespace
} // namespace glimo::test
