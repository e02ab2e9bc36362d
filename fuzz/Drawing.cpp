/*
 * Exercises the drawing calls with bitmaps, brushes, clips and coordinates taken from the input.
 * Most steps build a Canvas, point a parameter record at it and call the render object; Transfer
 * does this for both kinds of block transfer, DrawText for both kinds of font. Pointers may be
 * null or name the same bitmap twice, but counts never exceed the arrays behind them. The objects
 * are locals that outlive the calls using them.
 */
#include "CInput.h"

#include <new>

namespace fuzz {
namespace {

// The objects that most records point to.
struct Canvas {
    // The members are initialised in the order of their declaration, so brush and clip must stay
    // above the pointers to them. Because these point into the object itself, a copied Canvas
    // would still refer to the first one.
    explicit Canvas(CInput& input)
        : bitmap(input.Destination()), brush(input.Brush()), clip(input.Clip()), pBrush(input.Maybe(brush)),
          pClip(input.Flag() ? &clip : nullptr)
    {
        // Makes AllocateBits return null if this bitmap is asked for a buffer.
        bitmap.bRefusesBits = input.Flag();
    }

    CBitmap bitmap;
    CBrush brush;
    CClip clip;
    CBrush* pBrush;
    CClip* pClip;
};

// Fills the fields that both records share, and leaves the extents and the call itself to draw,
// which gets the record by reference while the bitmaps are alive.
template <class Params, class Draw>
void Transfer(CInput& input, Draw draw)
{
    Canvas canvas(input);
    CBitmap source = input.Operand();
    CBitmap mask = input.Operand();
    Params params{};
    params.pDstBitmap = &canvas.bitmap;
    // One pick in four draws the destination onto itself, and one has no source at all.
    params.pSrcBitmap = input.Pick<CBitmap*>({&source, &source, &canvas.bitmap, nullptr});
    params.pMaskBitmap = input.Pick<CBitmap*>({nullptr, &mask, &mask, &canvas.bitmap});
    params.pBrush = canvas.pBrush;
    params.pClip = canvas.pClip;
    for (int32_t* field : {&params.xDst, &params.yDst, &params.xSrc, &params.ySrc, &params.xMask, &params.yMask})
        *field = input.Coordinate();
    // Repeats one operation code in all four bytes: 0xCC becomes 0xCCCCCCCC.
    params.dwRop3Fg = input.Byte() * 0x01010101U;
    params.dwRop3Bg = input.Byte() * 0x01010101U;
    params.dwFlags = input.Between(0, 7) == 7 ? 1 : 0;
    draw(params);
}

Figure Points(CInput& input, int32_t fewest)
{
    Figure points(input.Between(fewest, 5));
    for (POINT& point : points)
        point = input.Point();
    return points;
}

uint32_t Mix(CInput& input)
{
    // The whole list is evaluated before the pick, so each call takes the same amount of input
    // whichever entry wins. The remainder gives 0 to 17, which is GDI's mixes 1 to 16 and one
    // value beyond either end.
    return input.Pick<uint32_t>({input.Byte() % 18U, kMixCopyPen, kTextMixAnd, input.Word()});
}

void DrawText(CInput& input, CApiRender& render, CFont& font)
{
    Canvas canvas(input);
    const Figure positions = Points(input, 1);
    std::vector<uint16_t> text(positions.size());
    // The callers supply an image for 'A' only; the space and 0 try characters that they did not
    // add.
    for (uint16_t& character : text)
        character = input.Pick<uint16_t>({'A', 'A', ' ', 0});
    font.info.dwFontFlags = input.Byte();
    // Zero and -1 are tried too, but never more characters than there are positions.
    const int32_t count = input.Between(-1, static_cast<int32_t>(text.size()));
    const TextOutParams params = {.pDstBitmap = &canvas.bitmap,
                                  .pFont = &font,
                                  .pClip = canvas.pClip,
                                  .pBrush = canvas.pBrush,
                                  .pText = text.data(),
                                  .nChars = count,
                                  .pPositions = positions.data(),
                                  .dwMix = Mix(input)};
    render.RenderTextOut(&params);
}

} // namespace

void BitBlt(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    Transfer<BitBltParams>(input, [&](BitBltParams& params) {
        params.cx = input.Coordinate();
        params.cy = input.Coordinate();
        render.RenderBitBlt(&params, 0);
    });
}

void StretchBlt(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    Transfer<StretchBltParams>(input, [&](StretchBltParams& params) {
        for (int32_t* field : {&params.cxSrc, &params.cySrc, &params.cxDst, &params.cyDst})
            *field = input.Coordinate();
        render.RenderStretchBlt(&params, 0);
    });
}

void Fills(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    Canvas c(input);
    const RECT rect = input.Rect();
    // All three fills share one canvas, so each later one starts from the pixels that the earlier
    // ones left.
    const PatBltParams patBlt = {&c.bitmap, c.pClip, c.pBrush, rect, input.Word(), 0};
    render.RenderPatBlt(&patBlt);
    // The count may be -1, 0 or 1, as there is just one rectangle behind the pointer.
    const FillRectParams fillRect = {&c.bitmap, c.pBrush, c.pClip, {}, &rect, input.Between(-1, 1), {}};
    render.RenderFillRect(&fillRect);

    CPath path;
    path.spans = input.Spans();
    const FillPathParams fillPath = {.pDstBitmap = input.Maybe(c.bitmap),
                                     .pBrush = c.pBrush,
                                     .pClip = c.pClip,
                                     .pPath = &path,
                                     .rcBounds = rect,
                                     .nMixFg = Mix(input),
                                     .nMixBg = Mix(input),
                                     .dwFlags = input.Byte()};
    render.RenderFillPath(&fillPath);
}

void Strokes(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    Canvas c(input);
    const Figure points = Points(input, 0);
    const auto count = static_cast<int32_t>(points.size());
    const LineToParams lineTo = {&c.bitmap, c.pClip, c.pBrush, {}, {}, count, {}, points.data(), Mix(input), {}};
    render.RenderLineTo(&lineTo);

    CPath path;
    for (int records = input.Between(1, 3); records > 0; --records)
        path.AddRecord(input.Byte(), Points(input, 1));
    CPen pen(input.Word(), std::vector<uint32_t>(input.Between(0, 5)));
    // Dashes are unsigned, so a negative coordinate becomes a huge length: -64 turns into
    // 0xFFFFFFC0.
    for (uint32_t& dash : pen.dashes)
        dash = input.Coordinate();
    const StrokePathParams stroke = {.pDstBitmap = &c.bitmap,
                                     .pClip = c.pClip,
                                     .pPath = input.Maybe(path),
                                     .pPen = input.Maybe(pen),
                                     .dwMix = Mix(input),
                                     .dwMix2 = Mix(input)};
    render.RenderStrokePath(&stroke);
}

void GlyphText(CInput& input, CApiRender& render, CRenderHost& host)
{
    CGlyph glyph(input.Bitmap(1), input.Point());
    if (input.Between(0, 7) == 7)
        glyph.metrics = {{}, 0, 0, std::min(input.Coordinate(), 0), std::min(input.Coordinate(), 0)};
    // The host outlives the step, so this must replace an 'A' from an earlier one; a plain insert
    // would keep the old glyph.
    host.glyphs.insert_or_assign('A', glyph);
    host.textScale = {input.Byte(), input.Scale()};
    CFont font(1);
    DrawText(input, render, font);
}

void CharacterText(CInput& input, CApiRender& render, CRenderHost& host)
{
    CFont font(0);
    font.info.fPointSize = input.Scale();
    font.raster.AddCharacter('A', input.Bitmap(1), input.Point());
    font.raster.dwExtraWide = input.Flag() ? 1 : 0;
    if (input.Flag())
        font.raster.cell = {{}, input.Coordinate()};
    if (input.Flag())
        font.raster.claimedBytes = input.Coordinate();
    // The cast keeps the low 16 bits, so INT32_MAX becomes -1. This and bRefusesBits stay set on
    // the host for the steps that follow.
    host.device.devmode.dmYResolution = static_cast<int16_t>(input.Coordinate());
    host.bRefusesBits = input.Between(0, 7) == 7;
    try {
        DrawText(input, render, font);
    } catch (const std::bad_alloc&) {
        // The font decides the size of the rasteriser's buffer, and an absurd one asks for gigabytes.
    }
}

void ClipsAndSubstitutes(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    CClip clip = input.Clip();
    const RECT* rects = nullptr;
    // Each Maybe decides afresh, so one call may get the clip and the next null.
    render.SetClipRegion(input.Maybe(clip), nullptr);
    render.GetClipRects(input.Maybe(clip), &rects);
    const RECT image = input.Rect();
    render.ShouldClipImage(image.left, image.top, image.right, image.bottom, input.Maybe(clip));

    CBitmap bitmap = input.Operand();
    // Released at once, because the driver aborts if the host still counts live bitmaps at the
    // end.
    render.ReleaseRenderBitmap(render.GetRenderBitmap(&bitmap, image.right, image.bottom));
}

} // namespace fuzz
