// Seeded random transfers, drawn three times: with the kernels; on the general path; and by a model
// that works out each destination pixel on its own and shares no code with either.
#include "RasterSupport.h"
#include "raster/CBitBlt.h"
#include "raster/CStretchBlt.h"

#include <cstring>

namespace glimo::test {
namespace {

// A seed fixes a whole scene, so the number in a failure message is enough to repeat it.
constexpr uint32_t kSeeds = 4000;

CBitmap RandomOperand(CRandom& random, int32_t largestWidth)
{
    const auto bitCount = random.Pick<uint16_t>({1, 1, 4, 8, 8, 16, 24, 24, 32});
    CBitmap bitmap = BitmapUpTo(random, largestWidth, 9, bitCount);
    if ((bitCount == 16 || bitCount == 32) && random.OneIn(2)) {
        uint32_t masks[3];
        for (uint32_t& mask : masks) {
            const int32_t width = random.Between(0, 11);
            // The shift keeps the field inside the pixel: five bits in a 16-bit pixel move by at
            // most 11, giving 0xF800. A width of 0 gives an empty mask, and counting it as 1 keeps
            // the shift below the bit count. The three masks are drawn separately and may overlap.
            mask = ((1U << width) - 1) << random.Between(0, bitCount - std::max(width, 1));
        }
        bitmap.SetMasks(masks[0], masks[1], masks[2]);
    }
    return bitmap;
}

CBrush RandomBrush(CRandom& random)
{
    // The pattern is made for every style, so that a brush of another style carries one that must
    // be ignored.
    CBrush brush = CBrush::Pattern(RandomOperand(random, 9));
    brush.style = random.Pick({CBrush::Style::Hollow, CBrush::Style::Solid, CBrush::Style::Hatch,
                               CBrush::Style::Pattern, CBrush::Style::Pattern});
    brush.info.crColor = random.Bits();
    return brush;
}

// Mostly near the bitmap, now and then anywhere.
int32_t RandomOffset(CRandom& random)
{
    return random.OneIn(8) ? random.Pick<int32_t>({INT32_MIN, INT32_MAX, static_cast<int32_t>(random.Bits())})
                           : random.Between(-12, 12);
}

// A start and an extent that usually reach into the bitmap, from near or from very far.
std::pair<int32_t, int32_t> RandomRange(CRandom& random, int32_t size, bool mayMirror)
{
    const int32_t low = random.OneIn(10) ? random.Between(100 - INT32_MAX, 0) : random.Between(-6, size / 2);
    // The ends may meet or cross: for a size of 20, low can be 10 and high 9, an extent of -1.
    const int32_t high = random.Between(size / 2 - 1, size + 6);
    // A mirrored range starts at its high end and runs back: 2 to 10 becomes start 10 with extent
    // -8.
    if (mayMirror && random.OneIn(3))
        return {high, low - high};
    // With a start above 0, the largest extent ends beyond the 32-bit range.
    return {low, random.OneIn(10) ? INT32_MAX : high - low};
}

// A bit-block transfer is the case in which source and destination have the same extents.
struct Scene {
    // The members with initializers below have already drawn their random values when this body
    // runs. Any change in the order of draws gives every seed another scene.
    Scene(uint32_t seed, bool isStretched) : random(seed), stretched(isStretched)
    {
        if (!random.OneIn(3))
            mask = RandomOperand(random, 70);
        if (!stretched && random.OneIn(4))
            path.emplace().spans = RandomSpans(random, destination);
        brush.ptOrigin = {RandomOffset(random), RandomOffset(random)};

        for (int32_t* corner : {&p.xSrc, &p.ySrc, &p.xMask, &p.yMask})
            *corner = RandomOffset(random);
        std::tie(p.xDst, p.cxDst) = RandomRange(random, destination.Width(), stretched);
        std::tie(p.yDst, p.cyDst) = RandomRange(random, destination.Height(), stretched);
        // Equal extents give a stretch that does not scale. The offset can also be 0, negative or
        // extreme. A bit-block transfer must copy the destination's extents here, because the
        // model always scales by them.
        p.cxSrc = stretched ? random.Pick({p.cxDst, RandomOffset(random), random.Between(1, 150)}) : p.cxDst;
        p.cySrc = stretched ? RandomOffset(random) : p.cyDst;
        // The raster operation is the byte in bits 16 to 23. The first two codes are SRCCOPY and
        // PATCOPY.
        p.dwRop3Fg = random.Pick<uint32_t>({0xCC0020, 0xF00021, 0xE20746, random.Bits(), random.Bits()});
        // With the same code on both sides the mask makes no difference; 0xAA leaves the
        // destination as it is.
        p.dwRop3Bg = random.Pick<uint32_t>({p.dwRop3Fg, 0xAA0029, random.Bits()});
        // The model gives only the exact value 1 a meaning. The other value sets all the remaining
        // bits, which must change nothing.
        p.dwFlags = random.OneIn(20) ? 1 : 0xFFFFFFFE;

        // These pointers lead to members of this very scene, so a copy of it would draw into the
        // original.
        p.pDstBitmap = &destination;
        p.pSrcBitmap = &source;
        p.pMaskBitmap = OrNull(mask);
        p.pBrush = &brush;
        p.pClip = OrNull(clip);
    }

    // Built at the time of drawing, so it picks up pointers that a test has changed since
    // construction. The source extents are left out, being equal to those of the destination.
    BitBltParams AsBitBlt() const
    {
        return {p.pDstBitmap, p.pSrcBitmap, p.pMaskBitmap, p.pBrush,  p.pClip, p.xDst,
                p.yDst,       p.cxDst,      p.cyDst,       p.xSrc,    p.ySrc,  p.xMask,
                p.yMask,      p.dwRop3Fg,   p.dwRop3Bg,    p.dwFlags, {}};
    }

    // Answers the calls to the host.
    std::vector<std::string> Draw(bool general)
    {
        CCallLog log;
        const auto draw = [&](auto&& transfer) {
            // When Prepare declines, nothing is drawn, but the calls made so far still count in
            // the comparison.
            if (transfer.Prepare())
                general ? transfer.DrawGeneral() : transfer.Draw();
        };
        if (stretched)
            draw(CStretchBlt(p, enlarge));
        else
            draw(CBitBlt(AsBitBlt(), OrNull(path), enlarge));
        return log.Take();
    }

    // Must remain the first member, since the initializers below draw from it in order of
    // declaration.
    CRandom random;
    bool stretched;
    uint16_t enlarge = random.Pick<uint16_t>({1, 2, 4});
    int32_t widening = random.OneIn(10) ? 10 : 1; // long spans are combined in pieces
    // Only 8 and 24 bits occur as destination depths, the two that InDepth tells apart.
    CBitmap destination = BitmapUpTo(random, 70 * widening, 12, random.Pick<uint16_t>({8, 24}));
    CBitmap source = RandomOperand(random, 100 * widening);
    CBrush brush = RandomBrush(random);
    std::optional<CClip> clip = RandomClip(random, destination);
    std::optional<CBitmap> mask;
    std::optional<CPath> path;
    StretchBltParams p{};
};

// ---- The model

uint32_t FieldOf(uint32_t raw, uint32_t mask)
{
    // Moves the top bit of the mask to bit 31, so that the shift by 24 keeps the field's eight
    // highest bits. A full field under 0x7C00 moves by 17 and gives 0xF8, not 0xFF, as the missing
    // low bits stay 0.
    const int spare = mask != 0 ? std::countl_zero(mask) : 0;
    return (raw & mask) << spare >> 24;
}

uint32_t ColorAt(const CBitmap& bitmap, int64_t x, int64_t y)
{
    // Bitmaps repeat in both directions. The second remainder handles negative positions: for a
    // size of 8, -1 becomes 7.
    const auto wrap = [](int64_t value, int32_t size) { return static_cast<int32_t>((value % size + size) % size); };
    const uint32_t raw = bitmap.Pixel(wrap(x, bitmap.Width()), wrap(y, bitmap.Height()));
    if (bitmap.header.biBitCount <= 8)
        return bitmap.colors[raw].rgbRed << 16 | bitmap.colors[raw].rgbGreen << 8 | bitmap.colors[raw].rgbBlue;

    // Five bits per color, for 16-bit pixels without masks of their own.
    uint32_t masks[] = {0x7C00, 0x03E0, 0x001F};
    // The masks are stored where a color table would be.
    if (bitmap.header.biCompression == kBiBitFields)
        std::memcpy(masks, bitmap.colors.data(), sizeof masks);
    else if (bitmap.header.biBitCount != 16)
        return raw & 0xFFFFFF;
    return FieldOf(raw, masks[0]) << 16 | FieldOf(raw, masks[1]) << 8 | FieldOf(raw, masks[2]);
}

uint32_t BrushAt(const Scene& scene, int32_t x, int32_t y)
{
    const CBrush& brush = scene.brush;
    // A solid color has red in its low byte, while the model works with blue there. A hollow brush
    // counts as 0.
    if (brush.style == CBrush::Style::Hollow || brush.style == CBrush::Style::Solid)
        return brush.style == CBrush::Style::Solid ? SwapRedAndBlue(brush.info.crColor) : 0;
    // A stretch counts columns from its own start in either direction and ignores the brush
    // origin; rows use the origin in both cases.
    const int64_t column = scene.stretched ? std::abs(int64_t{x} - scene.p.xDst) : int64_t{x} - brush.ptOrigin.x;
    // Half of 1, 2 or 4 is 0, 1 or 2, just the shift that divides by it. The shift rounds down but
    // the division rounds towards 0: at an enlargement of 2, column -1 stays -1 while row -1
    // becomes 0.
    return ColorAt(brush.pattern, column >> scene.enlarge / 2, (int64_t{y} - brush.ptOrigin.y) / scene.enlarge);
}

uint32_t ModelPixel(const Scene& scene, int32_t x, int32_t y, uint32_t pixel)
{
    const StretchBltParams& p = scene.p;
    const bool mayMirror = scene.stretched;
    // The step from the start of the transfer. A mirrored one includes its start: xDst 10 with
    // cxDst -3 covers 10, 9 and 8 as steps 0, 1 and 2.
    const int64_t i = mayMirror && p.cxDst < 0 ? int64_t{p.xDst} - x : int64_t{x} - p.xDst;
    const int64_t j = mayMirror && p.cyDst < 0 ? int64_t{p.yDst} - y : int64_t{y} - p.yDst;
    // Without stretching a negative extent stays negative, so the test below rejects every pixel.
    const int64_t width = mayMirror ? std::abs(int64_t{p.cxDst}) : p.cxDst;
    const int64_t height = mayMirror ? std::abs(int64_t{p.cyDst}) : p.cyDst;
    if (i < 0 || i >= width || j < 0 || j >= height || p.cxSrc == 0 || p.cySrc == 0)
        return pixel;

    const auto sample = [&](const CBitmap& bitmap, int32_t left, int32_t top) {
        // Multiplies before dividing, in 64 bits: 3 source columns over 6 give 0, 0, 1, 1, 2, 2.
        // The mask is scaled by the source's extents too.
        return InDepth(ColorAt(bitmap, left + i * p.cxSrc / width, top + j * p.cySrc / height), scene.destination);
    };
    const uint32_t source = sample(scene.source, p.xSrc, p.ySrc);
    // No mask acts as one of all ones, which selects the foreground code everywhere.
    const uint32_t mask = scene.mask ? sample(*scene.mask, p.xMask, p.yMask) : 0xFFFFFF;
    const uint32_t pattern = InDepth(BrushAt(scene, x, y), scene.destination);
    const auto apply = [&](uint32_t code) {
        // 0x88 is source AND destination; it replaces both codes when the flags are 1.
        return Rop3ByDefinition(p.dwFlags == 1 ? 0x88 : code >> 16 & 0xFF, pattern, source, pixel);
    };
    // Where spans overlap, the pixel is drawn again.
    for (int n = Coverage(scene.clip, x, y) * (scene.path ? Coverage(scene.path->spans, x, y) : 1); n > 0; --n)
        pixel = (apply(p.dwRop3Fg) & mask) | (apply(p.dwRop3Bg) & ~mask);
    return pixel;
}

void CheckSeeds(bool stretched)
{
    uint32_t changed = 0;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        Scene fast(seed, stretched);
        Scene general(seed, stretched);
        // Copied before anything is drawn, because the model starts from the untouched pixels.
        CBitmap expected = fast.destination;
        // Both paths must also make the same calls to the host, not just the same picture.
        ASSERT_EQ(fast.Draw(false), general.Draw(true)) << "seed " << seed;
        ASSERT_EQ(fast.destination.bits, general.destination.bits) << "seed " << seed;
        changed += fast.destination.bits != expected.bits ? 1 : 0;

        for (int32_t y = 0; y < expected.Height(); ++y) {
            for (int32_t x = 0; x < expected.Width(); ++x)
                expected.SetPixel(x, y, ModelPixel(general, x, y, expected.Pixel(x, y)));
        }
        ASSERT_EQ(general.destination.bits, expected.bits) << "seed " << seed;
    }
    // Guards against scenes that mostly miss the bitmap, with which the comparisons would pass
    // without testing much.
    EXPECT_GT(changed, kSeeds / 2) << "too few of the cases draw anything";
}

TEST(RandomTransferTest, BitBlt)
{
    CheckSeeds(false);
}

TEST(RandomTransferTest, StretchBlt)
{
    CheckSeeds(true);
}

// Here the order of the work shows in the result, so the model has nothing to say.
TEST(RandomTransferTest, WithinOneBitmap)
{
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        // Odd seeds stretch and even ones do not.
        Scene fast(seed, seed % 2 != 0);
        Scene general(seed, seed % 2 != 0);
        for (Scene* scene : {&fast, &general}) {
            (seed % 3 != 0 ? scene->p.pSrcBitmap : scene->p.pMaskBitmap) = &scene->destination;
            // These seeds are all odd, so this adds stretches that keep the height while the width
            // may still change.
            if (seed % 4 == 1)
                scene->p.cySrc = scene->p.cyDst;
            scene->Draw(scene == &general);
        }
        ASSERT_EQ(fast.destination.bits, general.destination.bits) << "seed " << seed;
    }
}

} // namespace
} // namespace glimo::test
