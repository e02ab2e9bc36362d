// The scaled halftone, through its four slots.
#include "halftone/Halftone.h"
#include "RandomCases.h"
#include "halftone/HalftoneTables.h"
#include "halftone/ToneMapping.h"
#include "support/Allocations.h"
#include "support/RenderTest.h"

#include <cmath>

namespace glimo::test {
namespace {

// ---- A model that works out one dot at a time

uint32_t ModelGray(const CBitmap& source, int32_t x, int32_t y)
{
    const uint32_t p = source.Pixel(x, y);
    const bool hasMasks = source.header.biCompression == kBiBitFields;
    const auto gray = [](uint32_t r, uint32_t g, uint32_t b) { return (5 * r + 9 * g + 2 * b) / 16; };
    const auto field = [p](int shift, uint32_t max) { return (p >> shift & max) * 255 / max; };
    if (source.header.biBitCount <= 8)
        return gray(source.colors[p].rgbRed, source.colors[p].rgbGreen, source.colors[p].rgbBlue);
    if (source.header.biBitCount == 16)
        return hasMasks ? gray(field(11, 31), field(5, 63), field(0, 31))
                        : gray(field(10, 31), field(5, 31), field(0, 31));
    return gray(field(hasMasks ? 0 : 16, 255), field(8, 255), field(hasMasks ? 16 : 0, 255));
}

// The pixel of sample i behind the skipped ones, counted from the left or from the bottom of the source rectangle.
int32_t ModelSample(int32_t srcExtent, int32_t dstExtent, int64_t skipped, int32_t i, int32_t origin)
{
    const auto fixed = [](double value) { return static_cast<int64_t>(std::trunc(std::ldexp(value, 32) + 0.5)); };
    const double step = 1.0 * srcExtent / dstExtent;
    const double start = dstExtent > 0 ? origin + static_cast<float>(skipped) * step : origin + srcExtent + step;
    return std::clamp(static_cast<int32_t>((fixed(start) + i * fixed(step)) >> 32) - origin, 0, srcExtent - 1);
}

bool ModelDot(uint32_t gray, int64_t x, int64_t y, const HalftoneTone& tone, int16_t quality)
{
    constexpr int64_t kPeriods = int64_t{48} << 32; // keeps the remainders positive
    const uint8_t level = AdjustContrastBrightness(static_cast<uint8_t>(gray), tone.nBrightness, tone.nContrast);
    if (quality == 1200)
        return level > HalftoneMatrix1200[(x + kPeriods) % 24][(y + kPeriods) % 16];
    return (tone.bToneCurve ? HalftoneToneCurve[level] : level) >
           HalftoneMatrix16[(x + kPeriods) % 16][(y + kPeriods) % 16];
}

// ---- The tests

class HalftoneTest : public RenderTest {
protected:
    void Image(const HalftoneRect& to, CBitmap& mono, POINT phase = {})
    {
        EXPECT_EQ(render->HalftoneImageEx(source.GetBits(), mono.bits.data(), from.x, from.y, to.x, to.y, from.cx,
                                          from.cy, to.cx, to.cy, source.GetStride(), mono.GetStride(),
                                          source.GetColorTable(), source.header.biBitCount, phase.x, phase.y,
                                          source.Height(), mono.Height(), source.header.biCompression,
                                          AsByte(tone.bToneCurve), tone.nBrightness, tone.nContrast),
                  1U);
    }

    void Bitmap(const HalftoneRect& to, const RECT* clip, CBitmap& mono)
    {
        EXPECT_EQ(render->HalftoneBitmapEx(&source, from.x, from.y, from.cx, from.cy, to.x, to.y, to.cx, to.cy, clip,
                                           mono.bits.data(), static_cast<int32_t>(mono.Stride()),
                                           AsByte(tone.bToneCurve), tone.nBrightness, tone.nContrast),
                  1U);
    }

    void DrawCase(CRandom& random)
    {
        from = {random.Between(0, 9), random.Between(0, 3), random.Between(1, random.Pick({6, 120})),
                random.Between(1, 12)};
        const POINT margin{random.Between(0, 1), random.Between(0, 2)};
        source = RandomSource(random, from.x + from.cx + margin.x, from.y + from.cy + margin.y);
        tone = {random.OneIn(2), RandomAdjustment(random), RandomAdjustment(random)};
        quality = random.Pick<int16_t>({600, 1200, -4});
    }

    // The model's gray value for column i and row j, from the bottom, of the pixels that are made.
    uint32_t SampledGray(const HalftoneRect& to, POINT skipped, int32_t i, int32_t j) const
    {
        const int32_t rowsBelow = source.Height() - from.y - from.cy;
        return ModelGray(source, from.x + ModelSample(from.cx, to.cx, skipped.x, i, from.x),
                         from.y + from.cy - 1 - ModelSample(from.cy, to.cy, skipped.y, j, rowsBelow));
    }

    CBitmap source{1, 1, 8, "source"};
    HalftoneRect from{0, 0, 1, 1};
    HalftoneTone tone{};
    int16_t& quality = host.device.devmode.dmPrintQuality;
};

TEST_F(HalftoneTest, SamplesAreSteppedFromTheLeftAndFromTheBottom)
{
    // A third is rounded down, and so falls short after three steps.
    const struct {
        int32_t srcExtent, dstExtent;
        std::vector<int32_t> samples;
    } cases[] = {{10, 5, {0, 2, 4, 6, 8}},   {10, -5, {8, 6, 4, 2, 0}},  {3, 6, {0, 0, 1, 1, 2, 2}}, {3, -3, {2, 1, 0}},
                 {2, 6, {0, 0, 0, 0, 1, 1}}, {4, 6, {0, 0, 1, 2, 2, 3}}, {2, -6, {1, 1, 1, 0, 0, 0}}};
    for (const auto& [srcExtent, dstExtent, samples] : cases) {
        const int32_t size = std::abs(dstExtent);
        from = {0, 0, srcExtent, srcExtent};
        for (int32_t white = 0; white < srcExtent; ++white) {
            source = CBitmap(srcExtent, srcExtent, 1);
            source.SetPixel(white, srcExtent - 1 - white, 1);
            CBitmap mono(size, size, 1);
            Image({0, 0, dstExtent, dstExtent}, mono);
            for (int32_t i = 0; i < size; ++i)
                EXPECT_EQ(mono.Pixel(i, size - 1 - i), samples[i] == white) << srcExtent << " to " << dstExtent;
        }
    }
}

TEST_F(HalftoneTest, MatricesAreReadColumnFirst)
{
    const struct {
        int16_t quality;
        RECT clip;
        uint8_t threshold;
    } cases[] = {{600, {21, 5, 22, 6}, 244},
                 {600, {1, 0, 2, 1}, 193},
                 {600, {-1, -2, 0, -1}, 213},
                 {1200, {21, 5, 22, 6}, 255},
                 {1200, {-1, 1, 0, 2}, 41}};
    for (const auto& c : cases) {
        quality = c.quality;
        for (uint32_t gray = 0; gray < 256; ++gray) {
            source.SetPixel(0, 0, gray);
            CBitmap mono(1, 1, 1);
            Bitmap({-50, -50, 100, 100}, &c.clip, mono);
            ASSERT_EQ(mono.Pixel(0, 0), gray > c.threshold) << int{c.threshold};
        }
    }
}

TEST_F(HalftoneTest, ImageAgreesWithTheModel)
{
    for (uint32_t seed = 0; seed < 600; ++seed) {
        CRandom random(seed);
        DrawCase(random);
        const POINT size{random.Pick({from.cx, random.Between(1, 300)}), random.Between(1, 20)};
        const HalftoneRect to{random.Between(0, 20), random.Between(0, 2), random.Pick({size.x, -size.x}),
                              random.Pick({size.y, -size.y})};
        const POINT phase{random.Pick({0, INT32_MAX, random.Between(INT32_MIN, 99)}),
                          random.Between(INT32_MIN, INT32_MAX)};
        CBitmap mono = RandomBitmap(random, to.x + size.x, to.y + size.y + static_cast<int32_t>(seed % 2), 1);
        TrimLastRow(mono);

        CBitmap expected = mono;
        for (int32_t j = 0; j < size.y; ++j) {
            for (int32_t i = 0; i < size.x; ++i) {
                const POINT at{to.x + i, to.y + size.y - 1 - j};
                expected.SetPixel(at.x, at.y,
                                  ModelDot(SampledGray(to, {}, i, j), int64_t{at.x} + phase.x, int64_t{at.y} + phase.y,
                                           tone, quality));
            }
        }
        Image(to, mono, phase);
        ASSERT_EQ(mono.bits, expected.bits) << "seed " << seed;
    }
}

TEST_F(HalftoneTest, BitmapAgreesWithTheModelUpToTheLargestExtents)
{
    for (uint32_t seed = 0; seed < 600; ++seed) {
        CRandom random(seed);
        DrawCase(random);
        const int32_t limit = random.Pick({200, INT32_MAX});
        const HalftoneRect to{random.Between(-limit, 0), random.Between(-limit, 0), random.Between(1, limit),
                              random.Between(1, limit)};
        const POINT size{random.Between(1, std::min(to.cx, 100)), random.Between(1, std::min(to.cy, 20))};
        const POINT room{to.cx - size.x, to.cy - size.y};
        const POINT skipped{random.Pick({room.x, room.x / 2, random.Between(0, room.x)}),
                            random.Pick({room.y, random.Between(0, room.y)})};
        const POINT corner{to.x + skipped.x, to.y + room.y - skipped.y};
        const RECT clip{corner.x, corner.y, corner.x + size.x, corner.y + size.y};
        CBitmap mono = RandomBitmap(random, size.x, size.y, 1);
        TrimLastRow(mono);

        CBitmap expected = mono;
        for (int32_t j = 0; j < size.y; ++j) {
            for (int32_t i = 0; i < size.x; ++i)
                expected.SetPixel(
                    i, size.y - 1 - j,
                    ModelDot(SampledGray(to, skipped, i, j), clip.left + i, clip.bottom - 1 - j, tone, quality));
        }
        const CAllocationWatch watch;
        Bitmap(to, &clip, mono);
        ASSERT_EQ(mono.bits, expected.bits) << "seed " << seed;
        ASSERT_LT(watch.nLargest, 10'000U) << "seed " << seed;
    }
}

TEST_F(HalftoneTest, ClipBeyondTheDestinationRepeatsTheEdge)
{
    source = CBitmap(2, 1, 1);
    source.SetPixel(1, 0, 1);
    from = {0, 0, 2, 1};
    const RECT clip{0, 0, 40, 1};
    CBitmap mono(40, 1, 1);
    Bitmap({0, 0, 2, 1}, &clip, mono);
    EXPECT_THAT(mono.bits, ElementsAre(0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0));
}

TEST_F(HalftoneTest, ReadsOnlyThePaletteEntriesOfSampledPixels)
{
    source = CBitmap(80, 1, 8);
    source.colors = std::vector<RGBQUAD>{{255, 255, 255, 0}};
    for (int32_t x = 1; x < 80; x += 2)
        source.SetPixel(x, 0, 1); // beyond the palette, but skipped
    from = {0, 0, 80, 1};
    CBitmap mono(40, 1, 1);
    Image({0, 0, 40, 1}, mono);
    EXPECT_THAT(mono.bits, ElementsAre(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0));
}

TEST_F(HalftoneTest, UnreadableSourceIsBlackBeforeItIsAdjusted)
{
    const auto white = [](uint16_t depth, size_t tableSize) {
        CBitmap bitmap(1, 1, depth);
        bitmap.bits.assign(4, 0xFF);
        bitmap.colors.assign(tableSize, {255, 255, 255, 0});
        return bitmap;
    };
    CBitmap unreadable[] = {white(24, 0), white(16, 0), white(32, 0), white(16, 0),
                            white(32, 0), white(8, 0),  white(2, 4)};
    unreadable[0].bits.clear();
    unreadable[1].SetMasks(0x0F00, 0x00F0, 0x000F);
    unreadable[2].SetMasks(0xFF00, 0x00FF, 0xFF0000);

    tone.nBrightness = 100;
    CBitmap black(40, 2, 1);
    Image({0, 0, 40, 2}, black);
    for (const CBitmap& bitmap : unreadable) {
        source = bitmap;
        CBitmap mono(40, 2, 1);
        Image({0, 0, 40, 2}, mono);
        EXPECT_EQ(mono.bits, black.bits) << "case " << &bitmap - unreadable;
    }
    EXPECT_NE(black.bits, Bytes(black.bits.size()));
}

TEST_F(HalftoneTest, NothingToDoWritesNothing)
{
    const RECT whole{0, 0, 8, 1};
    const RECT empty[] = {{4, 0, 4, 1}, {INT32_MAX, 0, INT32_MIN, 1}, {0, 1, 8, 0}};
    CBitmap mono(8, 1, 1);
    source.SetPixel(0, 0, 255);
    for (const HalftoneRect& to : {HalftoneRect{0, 0, 0, 1}, {0, 0, 8, 0}})
        Image(to, mono);
    for (const RECT& clip : empty)
        Bitmap({0, 0, 8, 1}, &clip, mono);

    CCallLog log;
    Bitmap({0, 0, 8, 1}, nullptr, mono);
    for (const HalftoneRect& to : {HalftoneRect{0, 0, 0, 1}, {0, 0, 8, 0}, {0, 0, -1, 1}, {0, 0, 8, -1}})
        Bitmap(to, &whole, mono);
    EXPECT_THAT(log.Take(), testing::Not(testing::Contains("host.GetDeviceSettings")));

    struct Headless : CBitmap {
        using CBitmap::CBitmap;
        BITMAPINFOHEADER* GetInfoHeader() override { return nullptr; }
    } headless(1, 1, 8);
    EXPECT_EQ(render->HalftoneBitmapEx(&headless, 0, 0, 1, 1, 0, 0, 8, 1, &whole, mono.bits.data(), 4, 0, 0, 0), 1U);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(mono.bits, Bytes(4));
}

TEST_F(HalftoneTest, ShortSlotsFirstAskTheHostForTheAdjustments)
{
    source.SetPixel(0, 0, 60);
    tone = {true, -5, 70};
    CBitmap expected(32, 16, 1);
    Image({0, 0, 32, 16}, expected);
    host.device.privateSettings.nBrightness = -5;
    host.device.privateSettings.nContrast = 70;

    CCallLog log;
    Bytes mono(expected.bits.size());
    EXPECT_EQ(render->HalftoneImage(source.bits.data(), mono.data(), 0, 0, 0, 0, 1, 1, 32, 16, 4, 4,
                                    source.colors.data(), 8, 0, 0, 1, 16, kBiRgb, 1),
              1U);
    EXPECT_EQ(mono, expected.bits);
    EXPECT_THAT(log.Take(), ElementsAre("host.GetDeviceSettings", "device.GetPrivateSettings", "host.GetDeviceSettings",
                                        "device.GetDevmode"));

    const RECT clip{0, 0, 32, 16};
    mono.assign(mono.size(), 0);
    EXPECT_EQ(render->HalftoneBitmap(&source, 0, 0, 1, 1, 0, 0, 32, 16, &clip, mono.data(), 4, 1), 1U);
    EXPECT_EQ(mono, expected.bits);
    EXPECT_THAT(log.Take(), ElementsAre("host.GetDeviceSettings", "device.GetPrivateSettings", "source.GetInfoHeader",
                                        "source.GetBits", "source.GetStride", "source.GetColorTable",
                                        "host.GetDeviceSettings", "device.GetDevmode"));
}

} // namespace
} // namespace glimo::test
