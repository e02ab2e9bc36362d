// The dash pattern of a stroke. It runs on through all segments, one step for each position, visible or not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimo {

class CDashState {
public:
    // A solid line.
    CDashState() = default;

    // One or more runs of so many positions, drawn and left out in turn. The very first is one position short, and a
    // length of 0 stands for 2^32; both are deliberate, and changing either would change the output.
    explicit CDashState(std::vector<uint32_t> lengths);

    // Steps to the next position, and answers whether it is drawn.
    bool NextDashState();

    // As so many steps, but in a time that does not grow with their number.
    void Skip(uint64_t positions);

private:
    void BeginNextRun();

    std::vector<uint32_t> dashLengths;
    uint64_t nCycle = 0; // positions after which the state repeats
    uint32_t nDashCountDown = 0;
    size_t nDashIndex = 0;
    bool bDashOn = true;
};

} // namespace glimo
