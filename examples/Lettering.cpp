// Each letter is a few lines and arcs, traced with a round pen. The unit is the radius of an 'o', and y points up.
#include "Lettering.h"

#include <cmath>
#include <numbers>

using namespace hostsim;

namespace {

// An 'o' is two units across, so its centre line spans 260 pixels.
constexpr double kPixelsPerUnit = 130;
constexpr int32_t kPenRadius = 24;
// Must exceed the pen radius, or the outermost dabs would leave the image; a stroke at x = 0
// reaches 23 columns to its left.
constexpr int32_t kSideBearing = 52;
// Room for the tallest strokes: 3.2 units are 416 pixels, and the pen adds 23. Below the baseline,
// 1.1 units and the pen take 166 of the 180 rows.
constexpr int32_t kAscent = 460;
constexpr int32_t kDescent = 180;

// Points close enough together for the pen to leave a smooth line.
using Stroke = std::vector<std::pair<double, double>>;
// The longest stroke, the arc of the 'G', is about 1144 pixels, so its points lie less than 4
// pixels apart.
constexpr int kSteps = 300;

// Both ends are included. Equal ends are allowed and give a single dot, as on the 'i'.
Stroke Line(double x0, double y0, double x1, double y1)
{
    Stroke points;
    for (int step = 0; step <= kSteps; ++step)
        points.emplace_back(x0 + (x1 - x0) * step / kSteps, y0 + (y1 - y0) * step / kSteps);
    return points;
}

// Angles run counterclockwise from the right, because y points up: 180 to 280 passes through the
// lowest point.
Stroke Arc(double x, double y, double radius, double fromDegrees, double toDegrees)
{
    Stroke points;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * step / kSteps) * std::numbers::pi / 180;
        points.emplace_back(x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    return points;
}

// Only sets pixels, so overlapping dabs do no harm. Bounds are not checked here; Trace's margins
// keep the pen inside.
void Dab(CBitmap& image, int32_t x, int32_t y)
{
    for (int32_t dy = -kPenRadius; dy <= kPenRadius; ++dy) {
        for (int32_t dx = -kPenRadius; dx <= kPenRadius; ++dx) {
            if (dx * dx + dy * dy < kPenRadius * kPenRadius)
                image.SetPixel(x + dx, y + dy, 1);
        }
    }
}

CGlyph Trace(double width, const std::vector<Stroke>& strokes)
{
    const auto pixels = [](double units) { return static_cast<int32_t>(std::lround(units * kPixelsPerUnit)); };
    CBitmap image(pixels(width) + 2 * kSideBearing, kAscent + kDescent, 1);
    for (const Stroke& stroke : strokes) {
        // Rows count downwards, so y is subtracted from the baseline at row 460: a descender at
        // -1.1 lands on row 603.
        for (const auto& [x, y] : stroke)
            Dab(image, kSideBearing + pixels(x), kAscent - pixels(y));
    }
    // The offset puts the top of the image 460 pixels above the baseline, so all letters line up.
    return CGlyph(image, {0, -kAscent});
}

} // namespace

std::map<uint16_t, CGlyph> MakeGlyphs()
{
    const auto stem = [](double x, double bottom, double top) { return Line(x, bottom, x, top); };
    // Shared by the round letters; a stem at x = 0 or x = 2 touches its side.
    const Stroke bowl = Arc(1, 1, 1, 0, 360);
    // A width of 0 still gives an image of 104 columns, the two side bearings. The space has no
    // strokes and stays blank.
    return {
        {' ', Trace(0.6, {})},
        {',', Trace(0.2, {Line(0.2, 0.1, 0, -0.4)})},
        {'G', Trace(3.2, {Arc(1.6, 1.6, 1.6, 45, 360), Line(1.8, 1.6, 3.2, 1.6)})},
        {'a', Trace(2, {bowl, stem(2, 0, 2)})},
        {'b', Trace(2, {bowl, stem(0, 0, 3.2)})},
        {'d', Trace(2, {bowl, stem(2, 0, 3.2)})},
        {'e', Trace(2, {Arc(1, 1, 1, 0, 315), Line(0, 1, 2, 1)})},
        {'f', Trace(1, {stem(0.3, 0, 2.5), Arc(1, 2.5, 0.7, 80, 180), Line(0, 2, 1, 2)})},
        {'g', Trace(2, {bowl, stem(2, -0.1, 2), Arc(1, -0.1, 1, 215, 360)})},
        {'i', Trace(0, {stem(0, 0, 2), stem(0, 2.8, 2.8)})},
        {'l', Trace(0, {stem(0, 0, 3.2)})},
        {'m', Trace(2.8, {stem(0, 0, 2), Arc(0.7, 1.3, 0.7, 0, 180), stem(1.4, 0, 1.3), Arc(2.1, 1.3, 0.7, 0, 180),
                          stem(2.8, 0, 1.3)})},
        {'n', Trace(1.7, {stem(0, 0, 2), Arc(0.85, 1.15, 0.85, 0, 180), stem(1.7, 0, 1.15)})},
        {'o', Trace(2, {bowl})},
        {'p', Trace(2, {bowl, stem(0, -1.1, 2)})},
        {'r', Trace(1, {stem(0, 0, 2), Arc(0.85, 1.15, 0.85, 80, 180)})},
        {'t', Trace(1, {stem(0.3, 0.6, 2.8), Arc(0.9, 0.6, 0.6, 180, 280), Line(0, 2, 1, 2)})},
    };
}
