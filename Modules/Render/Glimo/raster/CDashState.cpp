#include "CDashState.h"

#include <utility>

namespace glimo {
namespace {

// The steps that a 32-bit count-down takes to reach 0.
uint64_t StepsOf(uint32_t countDown)
{
    return countDown != 0 ? countDown : uint64_t{1} << 32;
}

} // namespace

CDashState::CDashState(std::vector<uint32_t> lengths)
    : dashLengths(std::move(lengths)), nDashCountDown(dashLengths.front())
{
    for (const uint32_t length : dashLengths)
        nCycle += StepsOf(length);
    // With an odd number of runs, dashes and gaps change places on every second round.
    if (dashLengths.size() % 2 != 0)
        nCycle *= 2;
}

bool CDashState::NextDashState()
{
    if (!dashLengths.empty() && --nDashCountDown == 0)
        BeginNextRun();
    return bDashOn;
}

void CDashState::Skip(uint64_t positions)
{
    if (dashLengths.empty())
        return;
    positions %= nCycle;
    while (positions >= StepsOf(nDashCountDown)) {
        positions -= StepsOf(nDashCountDown);
        BeginNextRun();
    }
    nDashCountDown -= static_cast<uint32_t>(positions);
}

void CDashState::BeginNextRun()
{
    bDashOn = !bDashOn;
    nDashIndex = (nDashIndex + 1) % dashLengths.size();
    nDashCountDown = dashLengths[nDashIndex];
}

} // namespace glimo
