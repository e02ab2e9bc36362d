// Every product and sum here is rounded on its own, in the order and the precision in which it is written. The build
// keeps the compiler from fusing them.
#include "ToneMapping.h"

#include "HalftoneTables.h"
#include "common/Arithmetic.h"

namespace glimo {
namespace {

// The slope is a parabola through 0.5, 1 and 2 at the contrasts -100, 0 and 100.
constexpr float kSlopeSquareTerm = 2.5e-5F;
constexpr double kSlopeLinearTerm = 0.0075;

constexpr float kBrightnessUnit = 0.005F; // of the way from black to white
constexpr int32_t kMiddleGray = 128;
constexpr int32_t kWhite = 255;

float BrightnessOffset(int32_t brightness)
{
    return static_cast<float>(brightness) * kBrightnessUnit * float{kWhite};
}

float SpreadFromMiddle(uint8_t gray, float slope)
{
    return static_cast<float>(gray - kMiddleGray) * slope + float{kMiddleGray};
}

uint8_t TruncateToGray(double level)
{
    return static_cast<uint8_t>(TruncateInto(level, 0, kWhite));
}

} // namespace

void ToneAdjust::Set(int32_t contrast, int32_t brightness)
{
    const auto c = static_cast<float>(contrast);
    fSlope = kSlopeSquareTerm * c * c + static_cast<float>(kSlopeLinearTerm) * c + 1.0F;
    fOffset = BrightnessOffset(brightness);
}

uint8_t ToneAdjust::Map(uint8_t gray) const
{
    const float level = SpreadFromMiddle(gray, fSlope) + fOffset;
    return TruncateToGray(double{level} + 0.5);
}

uint8_t AdjustContrastBrightness(uint8_t gray, int32_t brightness, int32_t contrast)
{
    if (contrast != 0) {
        const auto c = static_cast<float>(contrast);
        const float square = kSlopeSquareTerm * c * c;
        const auto slope = static_cast<float>(double{square} + kSlopeLinearTerm * contrast + 1.0);
        gray = TruncateToGray(SpreadFromMiddle(gray, slope));
    }
    if (brightness != 0)
        gray = TruncateToGray(static_cast<float>(gray) + BrightnessOffset(brightness));
    return gray;
}

ToneTable MakeDitherTones(int32_t brightness, int32_t contrast)
{
    ToneAdjust adjust;
    adjust.Set(contrast, brightness);
    ToneTable tones;
    for (size_t gray = 0; gray < tones.size(); ++gray)
        tones[gray] = adjust.Map(static_cast<uint8_t>(gray));
    return tones;
}

ToneTable MakeHalftoneTones(int32_t brightness, int32_t contrast, bool withCurve)
{
    ToneTable tones;
    for (size_t gray = 0; gray < tones.size(); ++gray) {
        const uint8_t adjusted = AdjustContrastBrightness(static_cast<uint8_t>(gray), brightness, contrast);
        tones[gray] = withCurve ? HalftoneToneCurve[adjusted] : adjusted;
    }
    return tones;
}

} // namespace glimo
