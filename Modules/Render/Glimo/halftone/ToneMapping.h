// The two mappings of contrast and brightness. They differ in precision, rounding and clamping, so neither can stand
// in for the other without changing the output.
#pragma once

#include <array>
#include <cstdint>

namespace glimo {

// The dither screen's mapping: one sum, rounded to the nearest level.
class ToneAdjust {
public:
    void Set(int32_t contrast, int32_t brightness);
    uint8_t Map(uint8_t gray) const;

private:
    float fSlope = 1.0F;
    float fOffset = 0.0F; // in gray levels
};

// The scaled halftone's mapping: contrast and then brightness, each clamped and truncated.
uint8_t AdjustContrastBrightness(uint8_t gray, int32_t brightness, int32_t contrast);

// A mapping for every gray value. No such table ever falls, because the slope is positive at any contrast.
using ToneTable = std::array<uint8_t, 256>;

ToneTable MakeDitherTones(int32_t brightness, int32_t contrast);
ToneTable MakeHalftoneTones(int32_t brightness, int32_t contrast, bool withCurve);

} // namespace glimo
