// Fills, transfers and text, against the C library, pixman and Leptonica.
#include "Job.h"
#include "Leptonica.h"

#include <pixman.h>

#include <cstring>

namespace bench {
namespace {

using namespace glimo;
using namespace hostsim;
using Work = std::function<void()>;

// ---- Peers

using PixmanImage = std::shared_ptr<pixman_image_t>;

// Given no buffer, pixman allocates one with rows padded to 32 bits. The single memcpy relies on
// the bitmap having the same stride, and keeps the rows in their order in memory. The shared
// pointer drops the reference when the last user is gone.
PixmanImage ToPixman(const CBitmap& bitmap, pixman_format_code_t format)
{
    pixman_image_t* image = pixman_image_create_bits(format, bitmap.Width(), bitmap.Height(), nullptr, 0);
    std::memcpy(pixman_image_get_data(image), bitmap.bits.data(), bitmap.bits.size());
    return {image, pixman_image_unref};
}

// Fills a private copy, because the shared band is also the input of other jobs.
Work SetRows()
{
    return [band = Band(8)]() mutable {
        for (int32_t y = 0; y < kBandHeight; ++y)
            std::memset(band.Row(y), 0x55, band.Stride());
    };
}

// Copies every row of a band to another, or the same row to all of them.
Work CopyRows(uint16_t bitCount, bool sameRow = false)
{
    // The source is the shared band, which lives until the program ends, while the destination is
    // a copy. With sameRow only row 0 is read, 14880 bytes at 24 bits, so the cost is close to
    // that of a pure fill.
    return [&from = Band(bitCount), to = Band(bitCount), sameRow]() mutable {
        for (int32_t y = 0; y < kBandHeight; ++y)
            std::memcpy(to.Row(y), from.Row(sameRow ? 0 : y), to.Stride());
    };
}

// PIXMAN_OP_SRC replaces the destination and converts between formats on the way. A transform or
// filter set on the source takes effect here too, which is how the stretch reuses this function.
Work PixmanCopy(const PixmanImage& from)
{
    return [from, to = ToPixman(Band(24), PIXMAN_r8g8b8)] {
        pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, 0, 0, 0, 0, 0, kBandWidth,
                                 kBandHeight);
    };
}

Work PixmanStretchBy3()
{
    const PixmanImage from = ToPixman(Band(24), PIXMAN_r8g8b8);
    pixman_transform_t third;
    // Pixman's transform leads from the destination to the source, so a scale of one third
    // enlarges by 3: destination column 3000 reads near source column 1000.
    pixman_transform_init_scale(&third, pixman_fixed_1 / 3, pixman_fixed_1 / 3);
    // Pixman keeps its own copy of the transform, so the local may go out of scope.
    pixman_image_set_transform(from.get(), &third);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    return PixmanCopy(from);
}

Work LeptonicaLuminance()
{
    // The conversion to a PIX happens once, in the capture; each run pays for the luminance and
    // for allocating and freeing its result.
    return [from = ToPix(Band(24))] { Own(pixConvertRGBToLuminance(from.get())); };
}

// ---- Transfers

// A transfer over the whole band, to be varied by each job.
struct Scene {
    // A ROP3 code has its operation index in bits 16 to 23, so 0xCC becomes 0xCC0000. The
    // destination is a copy of the band, which drawing may overwrite.
    Scene(uint16_t bitCount, uint32_t ropIndex) : destination(Band(bitCount)), dwRop(ropIndex << 16) {}

    CBitmap destination;
    uint32_t dwRop;
    CBitmap source = Band(24);
    // With red in the low byte, as in a COLORREF, this is the colour that the pixman peers of the
    // text and the small fills use: red 0xC0, green 0x70, blue 0x30.
    CBrush brush = CBrush::Solid(0x3070C0);
    std::optional<CBitmap> mask;
    std::optional<CClip> clip;
    // While this is empty, Draw makes a plain transfer of the band's size. Only the sign of x is
    // looked at.
    std::optional<POINT> stretchedFrom; // the size of the source; negative mirrors
};

// Serves both kinds of transfer, since their records share these field names. The record points
// into the scene, so it is built afresh for each draw: scenes are copied into closures, and older
// pointers would refer to the original.
template <class Params>
Params MakeRecord(Scene& scene)
{
    // Value initialization zeroes the rest, so origins that Draw does not set stay at 0.
    Params params{};
    params.pDstBitmap = &scene.destination;
    params.pSrcBitmap = &scene.source;
    params.pMaskBitmap = scene.mask ? &*scene.mask : nullptr;
    params.pBrush = &scene.brush;
    params.pClip = scene.clip ? &*scene.clip : nullptr;
    params.dwRop3Fg = scene.dwRop;
    // Index 0xAA is the operation that yields the destination itself, so the background operation
    // changes nothing.
    params.dwRop3Bg = 0xAA << 16;
    return params;
}

void Draw(CApiRender& render, Scene& scene)
{
    if (!scene.stretchedFrom) {
        auto params = MakeRecord<BitBltParams>(scene);
        params.cx = kBandWidth;
        params.cy = kBandHeight;
        render.RenderBitBlt(&params, 0);
        return;
    }
    const bool mirrored = scene.stretchedFrom->x < 0;
    auto params = MakeRecord<StretchBltParams>(scene);
    params.cxSrc = std::abs(scene.stretchedFrom->x);
    params.cySrc = scene.stretchedFrom->y;
    // A mirrored transfer starts at the last column and runs left: from 4959 over a width of -4960
    // down to column 0.
    params.xDst = mirrored ? kBandWidth - 1 : 0;
    params.cxDst = mirrored ? -kBandWidth : kBandWidth;
    params.cyDst = kBandHeight;
    render.RenderStretchBlt(&params, 0);
}

// The band's gray levels, cut down or spread out to another depth.
CBitmap BandAs(uint16_t bitCount)
{
    CBitmap bitmap(kBandWidth, kBandHeight, bitCount);
    // Multiplying by 257 repeats the gray byte, so 200 becomes 0xC8C8 at 16 bits. At lower depths
    // the mask keeps the lowest bits, so at 4 bits the same 200 becomes 8, and at 1 bit only odd
    // levels are set.
    for (int32_t y = 0; y < kBandHeight; ++y) {
        for (int32_t x = 0; x < kBandWidth; ++x)
            bitmap.SetPixel(x, y, Band(8).Pixel(x, y) * 257 & ((1U << bitCount) - 1));
    }
    return bitmap;
}

CClip Stripes()
{
    CSpanRows spans;
    for (int32_t y = 0; y < kBandHeight; ++y) {
        // Each row starts one column further right than the last, which makes the stripes
        // diagonal: 70 columns in, 30 out. Starting left of the band fills its left edge: row 50
        // begins at -50, and that span covers columns 0 to 19. Spans can also run past the right
        // edge.
        for (int32_t x = y % 100 - 100; x < kBandWidth; x += 100)
            spans.Add(y, x, 70);
    }
    return CClip::FromSpans(spans);
}

// ---- Text and small fills

constexpr int32_t kGlyphSize = 64;

CBitmap Ring()
{
    // A negative height is the DIB convention for rows stored from the top down.
    CBitmap ring(kGlyphSize, -kGlyphSize, 1);
    for (int32_t y = 0; y < kGlyphSize; ++y) {
        for (int32_t x = 0; x < kGlyphSize; ++x) {
            // Squared distances avoid a root. A pixel 25 to the right of the centre gives 625,
            // between 400 and 900, so it is set; the centre gives 0 and stays clear.
            const int32_t square = (x - 32) * (x - 32) + (y - 32) * (y - 32);
            ring.SetPixel(x, y, square > 20 * 20 && square < 30 * 30 ? 1 : 0);
        }
    }
    return ring;
}

// Keeps only cells that fit entirely. A pitch of 64 gives 77 columns and 8 rows, 616 corners; a
// pitch of 16 gives 310 by 32, or 9920.
std::vector<POINT> Grid(int32_t pitch)
{
    std::vector<POINT> corners;
    for (int32_t y = 0; y + pitch <= kBandHeight; y += pitch) {
        for (int32_t x = 0; x + pitch <= kBandWidth; x += pitch)
            corners.push_back({x, y});
    }
    return corners;
}

Contest Text(CApiRender& render, CRenderHost& host)
{
    // The glyph has to be in the host before the first draw, as every character of the text is
    // glyph 1.
    host.glyphs.emplace(1, Ring());
    const std::vector<POINT> positions = Grid(kGlyphSize);
    // The closure owns the positions, text, font and scene, and the record inside takes their
    // addresses on each call. All the glyphs go out in one call, while the peer composites them
    // one by one.
    const auto ours = [&render, positions, text = std::vector<uint16_t>(positions.size(), 1), font = CFont(1),
                       scene = Scene(24, 0)]() mutable {
        const auto count = static_cast<int32_t>(text.size());
        const TextOutParams params = {.pDstBitmap = &scene.destination,
                                      .pFont = &font,
                                      .pBrush = &scene.brush,
                                      .pText = text.data(),
                                      .nChars = count,
                                      .pPositions = positions.data(),
                                      .dwMix = kMixCopyPen};
        render.RenderTextOut(&params);
    };

    // Pixman's channels have 16 bits, so each 8-bit value of the brush goes into the high byte.
    const pixman_color_t color = {0xC000, 0x7000, 0x3000, 0xFFFF};
    const auto peer = [positions, ink = PixmanImage(pixman_image_create_solid_fill(&color), pixman_image_unref),
                       mask = ToPixman(Ring(), PIXMAN_a1), to = ToPixman(Band(24), PIXMAN_r8g8b8)] {
        for (const POINT& at : positions) {
            pixman_image_composite32(PIXMAN_OP_OVER, ink.get(), mask.get(), to.get(), 0, 0, 0, 0, at.x, at.y,
                                     kGlyphSize, kGlyphSize);
        }
    };
    return {ours, peer};
}

// Both sides make one call per square, 9920 in a run, so the cost of starting a call counts as
// much as the filling.
Contest SmallFills(CApiRender& render, CRenderHost& /*host*/)
{
    constexpr int32_t kSize = 16;
    const auto ours = [&render, corners = Grid(kSize), scene = Scene(24, 0)]() mutable {
        for (const POINT& at : corners) {
            const PatBltParams params = {.pDstBitmap = &scene.destination,
                                         .pBrush = &scene.brush,
                                         .rcDst = {at.x, at.y, at.x + kSize, at.y + kSize},
                                         .dwRop3Fg = kRopPatCopy};
            render.RenderPatBlt(&params);
        }
    };
    const auto peer = [corners = Grid(kSize), to = ToPixman(Band(24), PIXMAN_r8g8b8)] {
        const pixman_color_t color = {0xC000, 0x7000, 0x3000, 0xFFFF};
        for (const POINT& at : corners) {
            // The right and bottom edges are exclusive, so neighbouring squares touch without
            // overlapping.
            const pixman_box32_t box = {at.x, at.y, at.x + kSize, at.y + kSize};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, to.get(), &color, 1, &box);
        }
    };
    return {ours, peer};
}

// The set-up is separate from the work it returns, so converting images for the peer stays out of
// the timed part.
struct Peer {
    const char* name;
    std::function<Work()> setUp;
};

Job Transfer(
    const char* name, const Peer& peer, double limit, uint16_t bitCount, uint32_t ropIndex,
    const std::function<void(Scene&)>& vary = [](Scene&) {})
{
    // Captures by value, because peer and vary are references that may be bound to temporaries,
    // and the job is set up long after this call.
    return {name, peer.name, limit, [=](CApiRender& render, CRenderHost&) {
                Scene scene(bitCount, ropIndex);
                vary(scene);
                // The scene is copied here, so it must have been varied before. Every run then
                // draws over the result of the last one.
                return Contest{[&render, scene]() mutable { Draw(render, scene); }, peer.setUp()};
            }};
}

} // namespace

void AddRasterJobs(Jobs& jobs)
{
    const Peer setRows = {"memset of each row", SetRows};
    const Peer copyRow = {"memcpy of each row", [] { return CopyRows(24, true); }};
    const Peer copy8 = {"memcpy", [] { return CopyRows(8); }};
    const Peer copy24 = {"memcpy", [] { return CopyRows(24); }};
    const Peer convert = {"pixman", [] { return PixmanCopy(ToPixman(Band(32), PIXMAN_x8r8g8b8)); }};
    const Peer luminance = {"Leptonica luminance", LeptonicaLuminance};
    const Peer stretch = {"pixman, nearest", PixmanStretchBy3};

    const auto pattern = [](Scene& s) { s.brush = CBrush::Pattern(MakePhotograph(8, 8, 24)); };
    // Returns a function that changes the scene, so the band is copied only when the job is set
    // up.
    const auto from = [](uint16_t bitCount) { return [=](Scene& s) { s.source = Band(bitCount); }; };
    const auto sized = [](int32_t cx, int32_t cy) { return [=](Scene& s) { s.stretchedFrom = {cx, cy}; }; };
    // The assignment yields the scene's source, so the masks are set on that and not on a
    // temporary. They split 0xC8C8 into red 25, green 6 and blue 8.
    const auto from565 = [](Scene& s) { (s.source = BandAs(16)).SetMasks(0xF800, 0x07E0, 0x001F); };

    // Entries after the text job have no limit and are there to be watched. Some borrow a peer
    // that does different work: the mirror and the reduction are both set against pixman's stretch
    // by 3.
    jobs.insert(
        jobs.end(),
        {
            Transfer("solid fill, 8 bits", setRows, 1.5, 8, 0xF0),
            Transfer("solid fill, 24 bits", copyRow, 1.5, 24, 0xF0),
            Transfer("8 x 8 pattern fill, enlargement 4, 24 bits", copy24, 2, 24, 0xF0, pattern),
            Transfer("SRCCOPY, 24 to 24 bits", copy24, 1.5, 24, 0xCC),
            Transfer("SRCCOPY, 8 bits gray to 8 bits", copy8, 2, 8, 0xCC, from(8)),
            Transfer("SRCCOPY, 32 to 24 bits", convert, 0.8, 24, 0xCC, from(32)),
            Transfer("SRCCOPY, 24 to 8 bits", luminance, 0.8, 8, 0xCC),
            Transfer("ROP3 0xB8, 24 bits", copy24, 4, 24, 0xB8, pattern),
            Transfer("stretch by 3, 24 bits", stretch, 0.5, 24, 0xCC, sized(kBandWidth / 3, kBandHeight / 3)),
            {"text, 64 x 64 glyphs, 24 bits", "pixman, a1 mask", 0.5, Text},

            Transfer("ROP3 0x01, the longest formula, 24 bits", copy24, kNoLimit, 24, 0x01, pattern),
            Transfer("SRCCOPY, 1 to 24 bits", copy24, kNoLimit, 24, 0xCC, [](Scene& s) { s.source = BandAs(1); }),
            Transfer("SRCCOPY, 4 to 8 bits", copy24, kNoLimit, 8, 0xCC, [](Scene& s) { s.source = BandAs(4); }),
            Transfer("SRCCOPY, 8 to 24 bits", copy24, kNoLimit, 24, 0xCC, from(8)),
            Transfer("SRCCOPY, 5-6-5 to 24 bits", copy24, kNoLimit, 24, 0xCC, from565),
            Transfer("SRCCOPY through a mask", copy24, kNoLimit, 24, 0xCC, [](Scene& s) { s.mask = BandAs(1); }),
            Transfer("SRCCOPY through a span clip", copy24, kNoLimit, 24, 0xCC, [](Scene& s) { s.clip = Stripes(); }),
            Transfer("SRCCOPY of a source that wraps", copy24, kNoLimit, 24, 0xCC,
                     [](Scene& s) { s.source = MakePhotograph(301, 200, 24); }),
            Transfer("mirror, 24 bits", stretch, kNoLimit, 24, 0xCC, sized(-kBandWidth, kBandHeight)),
            Transfer("reduction by 2, 24 to 8 bits", stretch, kNoLimit, 8, 0xCC,
                     sized(2 * kBandWidth, 2 * kBandHeight)),
            {"16 x 16 fills, 24 bits", "pixman", kNoLimit, SmallFills},
        });
}

} // namespace bench
