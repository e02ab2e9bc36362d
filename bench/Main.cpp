// Times every job and its peer, and ends with a table of the ratios. Takes Google Benchmark's options.
#include "Job.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace bench {

using namespace hostsim;

// Jobs keep references to the result. They stay valid because a map does not move its elements
// when it grows, and nothing is erased. The first request for a depth pays for making the band, so
// it belongs in a job's set-up.
const CBitmap& Band(uint16_t bitCount)
{
    static std::map<uint16_t, CBitmap> bands;
    if (!bands.contains(bitCount))
        bands.emplace(bitCount, MakePhotograph(kBandWidth, kBandHeight, bitCount));
    return bands.at(bitCount);
}

namespace {

// Keeps the best time of each benchmark, which is the one least disturbed by the rest of the machine.
class CBestTimes : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the benchmarks run; false would stop them.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also report aggregates such as the mean, which are not times of a single
            // run.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // Starting from HUGE_VAL lets the first run replace it. The key is the registered
            // name, which PrintTable looks up again.
            double& best = milliseconds.try_emplace(run.run_name.function_name, HUGE_VAL).first->second;
            // The time is per iteration and in the unit set by Register, milliseconds.
            best = std::min(best, run.GetAdjustedRealTime());
        }
    }

    std::map<std::string, double> milliseconds;
};

// The benchmark runs later and holds references to module and job, so both must stay in place
// until then. The member pointer picks which half of the Contest is timed.
void Register(const CModule& module, const Job& job, const char* suffix, std::function<void()> Contest::*side)
{
    const auto measure = [&module, &job, side](benchmark::State& state) {
        // Destruction runs in reverse order, so the contest goes before the render object it
        // refers to.
        CRenderHost host;
        const RenderPtr render = module.CreateRender(host);
        const Contest contest = job.setUp(*render, host);
        (contest.*side)(); // touches every page before the clock starts
        while (state.KeepRunning()) {
            (contest.*side)();
            // Makes the compiler assume that memory is read, so it cannot drop the writes of the
            // job.
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark((job.name + suffix).c_str(), measure)->Unit(benchmark::kMillisecond);
}

void PrintTable(const Jobs& jobs, const std::map<std::string, double>& milliseconds)
{
    std::printf("%-52s %-28s %9s %9s %7s %6s\n", "job", "peer", "ours ms", "peer ms", "ratio", "limit");
    for (const Job& job : jobs) {
        const auto ours = milliseconds.find(job.name + "/ours");
        const auto peer = milliseconds.find(job.name + "/peer");
        // A filter on the command line can leave out either side, and then there is no ratio to
        // print.
        if (ours == milliseconds.end() || peer == milliseconds.end())
            continue;
        const double ratio = ours->second / peer->second;
        std::printf("%-52s %-28s %9.3f %9.3f %7.2f", job.name.c_str(), job.peerName.c_str(), ours->second, peer->second,
                    ratio);
        // For example, 3 ms against 4 ms gives 0.75, which misses a limit of 0.6.
        if (job.limit != kNoLimit)
            std::printf(" %6.2f%s", job.limit, ratio > job.limit ? "  missed" : "");
        std::printf("\n");
    }
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    using namespace bench;
    // Removes the options it knows from argv, so whatever is left afterwards is unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const hostsim::CModule module(GLIMO_LIBRARY);
    Jobs jobs;
    AddRasterJobs(jobs);
    AddHalftoneJobs(jobs);
    AddEncoderJobs(jobs);
    // Registered only once the list is complete, since a growing vector would move the jobs that
    // the benchmarks refer to.
    for (const Job& job : jobs) {
        Register(module, job, "/ours", &Contest::ours);
        Register(module, job, "/peer", &Contest::peer);
    }

    CBestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    PrintTable(jobs, times.milliseconds);
    benchmark::Shutdown();
    return 0;
}
