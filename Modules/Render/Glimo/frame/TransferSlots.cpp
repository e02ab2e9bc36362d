// The slots that lead to a transfer. A fill draws nothing itself: it is a transfer with a brush and no source.
#include "CGlimo.h"

#include "Trace.h"
#include "raster/CBitBlt.h"
#include "raster/CStretchBlt.h"

namespace glimo {
namespace {

// An extent that overflows begins left of or above every bitmap, so it may as well begin at 0.
void SetExtent(int32_t from, int32_t to, int32_t& start, int32_t& extent)
{
    start = int64_t{to} - from > INT32_MAX ? 0 : from;
    extent = SaturateToInt32(int64_t{to} - start);
}

template <class Params>
BitBltParams MakeFill(const Params& params, const RECT& rect, uint32_t foreground, uint32_t background)
{
    BitBltParams fill = MakeBrushTransfer(params, foreground);
    fill.dwRop3Bg = background;
    SetExtent(rect.left, rect.right, fill.xDst, fill.cx);
    SetExtent(rect.top, rect.bottom, fill.yDst, fill.cy);
    return fill;
}

// Black, invert, no operation and white, the mixes that ignore the brush, stand five apart.
bool MixNeedsBrush(uint32_t mix)
{
    return (mix - 1) % 5 != 0;
}

// Mix - 1 is a truth table over brush and destination; the ROP3 has each half of it twice, once for each source bit.
uint32_t MixToRop3(uint32_t mix)
{
    const uint32_t table = mix - 1;
    return Rop3Code((table << 4 & 0xC0) | (table << 2 & 0x3C) | (table & 0x03));
}

} // namespace

uint8_t CGlimo::RenderBitBlt(const BitBltParams& params, CApiObjPath* path) const
{
    return CBitBlt(params, path, wPatternEnlarge).Run();
}

uint8_t CGlimo::RenderBitBlt(const BitBltParams* params, uint8_t /*unused*/)
{
    return RenderBitBlt(*params, nullptr);
}

uint8_t CGlimo::RenderStretchBlt(const StretchBltParams* params, uint8_t /*unused*/)
{
    return CStretchBlt(*params, wPatternEnlarge).Run();
}

uint8_t CGlimo::RenderPatBlt(const PatBltParams* params)
{
    const BitBltParams fill = MakeFill(*params, params->rcDst, params->dwRop3Fg, params->dwRop3Bg);
    return RenderBitBlt(&fill, 0);
}

uint8_t CGlimo::RenderFillRect(const FillRectParams* params)
{
    const CTraceScope scope("CGlimo::RenderFillRect");
    for (int32_t i = 0; i < params->nRects; ++i) {
        const BitBltParams fill = MakeFill(*params, params->pRects[i], kRopPatCopy, kRopPatCopy);
        RenderBitBlt(&fill, 0);
    }
    return 1;
}

uint8_t CGlimo::RenderFillPath(const FillPathParams* params)
{
    if (params->pDstBitmap == nullptr) {
        DebugTrace(g_renderTrace, "CGlimo::RenderFillPath(): pDstBitmap is NULL\n");
        return 0;
    }
    if (params->pBrush == nullptr && (MixNeedsBrush(params->nMixFg) || MixNeedsBrush(params->nMixBg))) {
        DebugTrace(g_renderTrace, "CGlimo::RenderFillPath(): Invalid parameter(s)\n");
        return 0;
    }

    const BitBltParams fill = MakeFill(*params, params->rcBounds, MixToRop3(params->nMixFg), MixToRop3(params->nMixBg));
    params->pPath->SetFillMode((params->dwFlags & kFillPathWinding) != 0 ? kFillWinding : kFillAlternate);
    return RenderBitBlt(fill, params->pPath);
}

uint8_t CGlimo::RenderStrokeAndFillPath(void* /*unused*/)
{
    const CTraceScope scope("CGlimo::RenderStrokeAndFillPath (Not implemented!)");
    return 1;
}

uint8_t CGlimo::RenderScanLines(void* /*unused*/)
{
    const CTraceScope scope("CGlimo::RenderScanLines (Not implemented!)");
    return 1;
}

} // namespace glimo
