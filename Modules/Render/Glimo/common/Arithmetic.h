// Integer arithmetic that is defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace glimo {

// The remainder from 0 to divisor - 1, also of a negative value. The divisor is positive.
constexpr int64_t FloorMod(int64_t value, int64_t divisor)
{
    if (value >= 0 && value < divisor)
        return value; // the usual case, which a division would only slow down
    const int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// Division that rounds up. The value is not negative and the divisor is positive.
template <class T>
constexpr T CeilDiv(T value, T divisor)
{
    return (value + divisor - 1) / divisor;
}

// The magnitude of any 32-bit value, the most negative one included.
constexpr int64_t Magnitude(int64_t value)
{
    return value < 0 ? -value : value;
}

constexpr int32_t SaturateToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Truncates toward zero into the range from low to high. What is not a number counts as 0.
inline int32_t TruncateInto(double value, int32_t low, int32_t high)
{
    return static_cast<int32_t>(std::clamp<double>(std::isnan(value) ? 0.0 : value, low, high));
}

} // namespace glimo
