#include "CSampleAxis.h"

#include "common/Arithmetic.h"

namespace glimo {
namespace {

// No bitmap has pixels outside this range, and within it no position overflows.
template <class T>
T ClampToBitmapRange(T coordinate)
{
    return std::clamp<T>(coordinate, 0, INT32_MAX);
}

// Truncation leaves a negative value one unit nearer to zero than rounding would. Mirrored images depend on that.
int64_t ToFixed(double value)
{
    const double roundedUp = value * CSampleAxis::kOnePixel + 0.5;
    return static_cast<int64_t>(roundedUp);
}

} // namespace

CSampleAxis::CSampleAxis(double start, double step, int64_t low, int64_t high)
    : nStart(ToFixed(ClampToBitmapRange(start))), nStep(ToFixed(step)), nHigh(ClampToBitmapRange(high)),
      nClamp(nStep > 0 ? nHigh : ClampToBitmapRange(low))
{
    const int64_t clampStart = static_cast<int64_t>(nClamp) * kOnePixel;
    const int64_t room = nStep > 0 ? clampStart + (kOnePixel - 1) - nStart : nStart - clampStart;
    nUnclamped = room < 0 ? 0 : static_cast<size_t>(room / Magnitude(nStep)) + 1;
}

} // namespace glimo
