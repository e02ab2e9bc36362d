/*
 * Draws a transfer one visible row at a time and fetches the destination bits afresh for each.
 * Either a kernel writer takes the row, or the general way sets up line readers for source, mask
 * and brush and passes them, span by span, to a writer for the pixel depth. Prepare comes first,
 * since both ways run over the visible bounds.
 */
#include "CBitBlt.h"

#include "SpanWriters.h"
#include "Spans.h"

namespace glimo {
namespace {

struct SpanCallbackData {
    BltSpanContext* pSpanContext;
    int32_t nLeft; // the visible columns
    int32_t nRight;
};

template <void WriteSpan(const BltSpanContext&)>
void BltSpanCallback(int32_t start, int32_t length, const SpanCallbackData* data)
{
    const Columns columns = CutSpan(start, length, data->nLeft, data->nRight);
    if (columns.IsEmpty())
        return;
    BltSpanContext& span = *data->pSpanContext;
    // Counted from xDst, not from the bitmap's edge: with xDst 10, a span cut to begin at column
    // 14 starts at 4. The subtraction is done in 64 bits because xDst may take any value.
    span.nSpanStart = int64_t{columns.nLeft} - span.xDst;
    span.nSpanLength = columns.Count();
    WriteSpan(span);
}

constexpr SpanCallback<const SpanCallbackData> BltSpanCallback24 = BltSpanCallback<BltSpan24>;
constexpr SpanCallback<const SpanCallbackData> BltSpanCallback8 = BltSpanCallback<BltSpan8>;

} // namespace

bool CBitBlt::Prepare()
{
    return PrepareFor(MakeRect(params.xDst, params.yDst, params.cx, params.cy), params.pClip);
}

void CBitBlt::UseVisibleSource(CApiObjBitmap& source)
{
    context.srcReader.Attach(source.GetInfoHeader(), source.GetColorTable(), source.GetBits());
    // Makes the first visible column read column 0 of the new source: with xDst -5 and left 0,
    // xSrc becomes -5, and column 0 maps to -5 + (0 + 5) = 0.
    params.xSrc = params.xDst - area.rcBounds.left;
    params.ySrc = params.yDst - area.rcBounds.top;
}

TransferMaps CBitBlt::MapOperands() const
{
    // The brush's columns round down, not toward its origin, so they are counted from a point left of every bitmap.
    constexpr int64_t kFarLeft = INT32_MIN;
    // With enlargement 4 and origin 0, column -1 gives -1 here, where truncation toward the origin
    // would give 0 and make that pattern column too wide.
    const AxisMap brushColumns = {kFarLeft, context.ptBrushOrigin.x + kFarLeft * wPatternEnlarge, 1, wPatternEnlarge};
    return {.source = {{params.xSrc, params.xDst}, {params.ySrc, params.yDst}},
            .mask = {{params.xMask, params.xDst}, {params.yMask, params.yDst}},
            .brush = {brushColumns, BrushRows()}};
}

// The host is asked anew for every row, and in this order.
uint8_t* CBitBlt::RequestRow(int32_t y) const
{
    uint8_t* bits = destination.GetBits();
    return GetScanLine(*destination.GetInfoHeader(), bits, y);
}

void CBitBlt::DrawWithKernels(CKernelWriter& writer)
{
    for (int32_t y = area.rcBounds.top; y < area.rcBounds.bottom; ++y)
        writer.WriteRow(RequestRow(y), y, pPath);
}

void CBitBlt::DrawGeneral()
{
    const TransferMaps maps = MapOperands();
    const auto callback = pDstHeader->biBitCount == 24 ? BltSpanCallback24 : BltSpanCallback8;

    for (int32_t y = area.rcBounds.top; y < area.rcBounds.bottom; ++y) {
        uint8_t* row = RequestRow(y);
        const CDIBReaderReadLineCtxStd source(context.srcReader, maps.source.rows.At(y));
        const CDIBReaderReadLineCtxStd mask(context.maskReader, maps.mask.rows.At(y));
        const LineCtxPtr brush = CreatePatternLineCtx(wPatternEnlarge, context.brushReader, maps.brush.rows.At(y));

        // The span keeps pointers to this row's readers, so they must outlive the ForEachSpan
        // call.
        BltSpanContext span = {
            {&context.ropEvaluator, &source, brush.get(), &mask, row, params.xDst, params.xSrc, params.xMask},
            int64_t{context.ptBrushOrigin.x} - params.xDst};
        const SpanCallbackData data = {&span, area.rcBounds.left, area.rcBounds.right};
        ForEachSpan(area, pPath, y, callback, &data);
    }
}

} // namespace glimo
