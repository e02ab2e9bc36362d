/*
 * Lists the sample operations, each a name with a function that makes the render calls. The
 * functions capture nothing: they work on the render object and the Workbench passed in, and leave
 * their outcome in its page, dots or output, which Results joins for comparison.
 * AllocationFailureTest runs one entry per test, while ThreadsTest runs the whole table in order
 * on one object and one bench, so an entry must also work after those before it.
 */
#include "Operations.h"

namespace glimo::test {
namespace {

// Bits 16 to 23 of a raster operation code hold its truth table. 0xB8 keeps the destination where
// the source bit is 1 and takes the pattern where it is 0, so the result depends on all three.
constexpr uint32_t kRopOfAllThree = 0xB8 << 16;
constexpr RECT kWholePage = {0, 0, 64, 48};

// Source and destination begin in the same row, so that a transfer within the page takes the general path.
template <class Params>
Params MaskedTransfer(Workbench& b, CBitmap& source)
{
    Params params{};
    params.pDstBitmap = &b.page;
    params.pSrcBitmap = &source;
    params.pMaskBitmap = &b.gray;
    params.pBrush = &b.brush;
    params.pClip = &b.clip;
    // With the 60 columns of BitBlt, a page copied onto itself is read at 0 to 59 and written at 3
    // to 62, so the two areas overlap.
    params.xDst = 3;
    params.dwRop3Fg = kRopOfAllThree;
    params.dwRop3Bg = kRopSrcCopy;
    return params;
}

void BitBlt(CApiRender& render, Workbench& b, CBitmap& source)
{
    auto params = MaskedTransfer<BitBltParams>(b, source);
    params.cx = 60;
    params.cy = 6;
    render.RenderBitBlt(&params, 0);
}

void StretchBlt(CApiRender& render, Workbench& b, CBitmap& source)
{
    auto params = MaskedTransfer<StretchBltParams>(b, source);
    params.cxSrc = 20;
    params.cySrc = 3;
    // Counted from xDst 3, 64 columns would end at 66, beyond the page's last column, 63, so the
    // transfer also has to be cut at the edge.
    params.cxDst = 64;
    params.cyDst = 5;
    render.RenderStretchBlt(&params, 0);
}

void TextOut(CApiRender& render, Workbench& b, CFont& font, float scale)
{
    const uint16_t text[] = {'A', 'A'};
    const POINT positions[] = {{5, 20}, {30, 25}};
    b.host.textScale = {kTextScaleValid, scale};
    const TextOutParams params = {&b.page, &font, nullptr, &b.brush, {}, text, 2, {}, positions, {}, kMixCopyPen};
    render.RenderTextOut(&params);
}

void Dither(CApiRender& render, Workbench& b)
{
    const DitherParams params = {b.gray.bits.data(), b.dots.bits.data(), {}, 40, 30, 10, -10};
    render.DitherGrayToMono(&params);
}

// The order counts: ThreadsTest expects the first trace line to come from RenderBitBlt.
constexpr Operation kOperations[] = {
    {"BitBltOntoItself", [](CApiRender& render, Workbench& b) { BitBlt(render, b, b.page); }},
    {"BitBlt", [](CApiRender& render, Workbench& b) { BitBlt(render, b, b.photograph); }},
    {"StretchBlt", [](CApiRender& render, Workbench& b) { StretchBlt(render, b, b.photograph); }},
    {"StretchBltOntoItself", [](CApiRender& render, Workbench& b) { StretchBlt(render, b, b.page); }},
    {"FillRect",
     [](CApiRender& render, Workbench& b) {
         const RECT rects[] = {{1, 30, 9, 40}, {50, 30, 60, 40}};
         const FillRectParams params = {&b.page, &b.brush, nullptr, {}, rects, 2, {}};
         render.RenderFillRect(&params);
     }},
    {"FillPath",
     [](CApiRender& render, Workbench& b) {
         const FillPathParams params = {&b.page, &b.brush, &b.clip, &b.triangle, kWholePage, 7, 7, 0, {}};
         render.RenderFillPath(&params);
     }},
    {"StrokePath",
     [](CApiRender& render, Workbench& b) {
         const StrokePathParams params = {&b.page, nullptr, &b.triangle, &b.pen, {}, {}, {}, kMixCopyPen, 0, {}};
         render.RenderStrokePath(&params);
     }},
    {"Glyphs", [](CApiRender& render, Workbench& b) { TextOut(render, b, b.glyphFont, 1.5F); }},
    {"HugeGlyphs", [](CApiRender& render, Workbench& b) { TextOut(render, b, b.glyphFont, 500); }},
    {"CharacterImages", [](CApiRender& render, Workbench& b) { TextOut(render, b, b.rasterFont, 1); }},
    {"ClipRegion",
     [](CApiRender& render, Workbench& b) {
         const RECT* rects = nullptr;
         render.SetClipRegion(&b.clip, nullptr);
         // This entry has slot 0 of output, the next has slot 1 and DCTEncode writes from 2 on, so
         // they keep out of each other's way on a shared bench.
         b.output[0] = static_cast<uint8_t>(render.GetClipRects(&b.clip, &rects));
     }},
    {"RenderBitmap",
     [](CApiRender& render, Workbench& b) {
         b.output[1] = render.ReleaseRenderBitmap(render.GetRenderBitmap(&b.gray, 99, 99)) == &b.gray ? 1 : 0;
     }},
    {"DitherWithBuiltInMatrix", Dither},
    {"DitherWithOwnMatrix",
     [](CApiRender& render, Workbench& b) {
         // The matrix is set on the render object, so the entry for the built-in one stands
         // earlier in the table.
         render.SetDitherMatrix(b.gray.bits.data(), 5, 3);
         Dither(render, b);
     }},
    {"HalftoneImage",
     [](CApiRender& render, Workbench& b) {
         render.HalftoneImage(b.gray.bits.data(), b.dots.bits.data(), 0, 0, 3, 0, 40, 30, -61, 48, 40, 8,
                              b.gray.colors.data(), 8, 0, 0, 30, 48, kBiRgb, 1);
     }},
    {"HalftoneBitmap",
     [](CApiRender& render, Workbench& b) {
         render.HalftoneBitmap(&b.page, 0, 0, 64, 48, 0, 0, 99, 99, &kWholePage, b.dots.bits.data(), 8, 0);
     }},
    {"DCTEncode",
     [](CApiRender& render, Workbench& b) {
         render.DCTEncodeBegin(64, 16, 3, nullptr, nullptr, nullptr, 1, nullptr, 0, 1);
         render.DCTEncode(b.page.bits.data(), 64 * 16 * 3, &b.output[2]);
     }},
};

} // namespace

Workbench::Workbench()
{
    CBitmap letter(9, -7, 1);
    letter.bits.assign(letter.bits.size(), 0xB6);
    host.glyphs.emplace('A', letter);
    rasterFont.raster.AddCharacter('A', letter);
    triangle.SetFillMode(kFillAlternate); // so that the path has made its spans already
}

Bytes Workbench::Results() const
{
    Bytes all = page.bits;
    for (const Bytes* more : {&dots.bits, &output})
        all.insert(all.end(), more->begin(), more->end());
    return all;
}

std::span<const Operation> AllOperations()
{
    // The table is a constant with static storage, so the span stays valid and can be used even
    // during static initialization.
    return kOperations;
}

} // namespace glimo::test
