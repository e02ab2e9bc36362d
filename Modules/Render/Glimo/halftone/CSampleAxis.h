// Which source column, or row, each destination pixel takes: nearest-sample stepping in 32.32 fixed point.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace glimo {

class CSampleAxis {
public:
    static constexpr int kFractionBits = 32;
    static constexpr int64_t kOnePixel = int64_t{1} << kFractionBits;

    // Samples from start on, over the source pixels low to high. The step is a quotient of two 32-bit extents, neither
    // of them 0, and is negative when it mirrors.
    CSampleAxis(double start, double step, int64_t low, int64_t high);

    // The source pixel of a sample. Rounding can carry the last samples past the far edge, and at huge enlargements it
    // can leave a mirrored start on the pixel above the highest. Such samples take the pixel at the edge.
    size_t At(size_t sample) const { return sample < nUnclamped ? std::min(Unclamped(sample), nHigh) : nClamp; }

    // Whether the first count samples need none of that clamping.
    bool StaysInside(size_t count) const { return count <= nUnclamped && Unclamped(0) <= nHigh; }

    int64_t Start() const { return nStart; }
    int64_t Step() const { return nStep; }

private:
    size_t Unclamped(size_t sample) const { return (nStart + static_cast<int64_t>(sample) * nStep) >> kFractionBits; }

    int64_t nStart;
    int64_t nStep;
    size_t nHigh;
    size_t nClamp;     // the pixel at the far edge
    size_t nUnclamped; // the number of samples before the position passes it
};

} // namespace glimo
