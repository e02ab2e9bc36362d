// A job of the benchmark: the same work on one band, done by the built library and by a peer.
#pragma once

#include "hostsim/HostSim.h"

#include <functional>
#include <string>

namespace bench {

inline constexpr int32_t kBandWidth = 4960;
inline constexpr int32_t kBandHeight = 512;

// Each does the work once, and owns or shares the data that it works on.
struct Contest {
    std::function<void()> ours;
    std::function<void()> peer;
};

inline constexpr double kNoLimit = 0;

struct Job {
    std::string name;
    std::string peerName;
    double limit; // for our time divided by the peer's
    std::function<Contest(glimo::CApiRender&, hostsim::CRenderHost&)> setUp;
};

using Jobs = std::vector<Job>;

void AddRasterJobs(Jobs& jobs);
void AddHalftoneJobs(Jobs& jobs);
void AddEncoderJobs(Jobs& jobs);

// A band of photograph-like data at 8, 24 or 32 bits, made once.
const hostsim::CBitmap& Band(uint16_t bitCount);

} // namespace bench
