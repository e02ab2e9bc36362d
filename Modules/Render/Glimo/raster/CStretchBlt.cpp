#include "CStretchBlt.h"

#include "SpanWriters.h"
#include "Spans.h"

namespace glimo {
namespace {

// The line context of the source or the mask, kept until another row is sampled.
class CSampledLine {
public:
    CSampledLine(const CDIBReader& operand, bool predecode) : reader(operand), bPredecode(predecode) {}

    const CDIBReaderReadLineCtx* At(int64_t line)
    {
        if (pContext == nullptr || line != nLine) {
            if (bPredecode)
                pContext = std::make_unique<CDIBReaderReadLineCtxEnlarge>(reader, line);
            else
                pContext = std::make_unique<CDIBReaderReadLineCtxStd>(reader, line);
            nLine = line;
        }
        return pContext.get();
    }

private:
    const CDIBReader& reader;
    bool bPredecode;
    int64_t nLine = 0;
    LineCtxPtr pContext;
};

struct StretchCallbackData {
    StretchSpanContext span;
    void (*pfnWriteSpan)(const StretchSpanContext&);
    RECT rcBounds;
};

void StretchSpanCallback(int32_t start, int32_t length, StretchCallbackData* data)
{
    const Columns columns = CutSpan(start, length, data->rcBounds.left, data->rcBounds.right);
    if (columns.IsEmpty())
        return;
    StretchSpanContext& span = data->span;
    span.nSpanStart = span.cxDst > 0 ? int64_t{columns.nLeft} - span.xDst : int64_t{span.xDst} - (columns.nRight - 1);
    span.nSpanLength = columns.Count();
    data->pfnWriteSpan(span);
}

// A mirrored image still begins at the given coordinate, and runs back from there.
int64_t LowerEdge(int32_t start, int32_t extent)
{
    return extent > 0 ? start : int64_t{start} + extent + 1;
}

} // namespace

bool CStretchBlt::Prepare()
{
    if (params.cxSrc == 0 || params.cySrc == 0)
        return false;
    return PrepareFor(MakeRect(LowerEdge(params.xDst, params.cxDst), LowerEdge(params.yDst, params.cyDst),
                               Magnitude(params.cxDst), Magnitude(params.cyDst)),
                      params.pClip);
}

TransferMaps CStretchBlt::MapOperands() const
{
    const auto sampledFrom = [this](int32_t x, int32_t y) {
        return OperandMap{{x, params.xDst, params.cxSrc, params.cxDst}, {y, params.yDst, params.cySrc, params.cyDst}};
    };
    // The brush's columns count from xDst and ignore its origin on purpose: heeding it would change the output.
    const AxisMap brushColumns = {0, params.xDst, 1, params.cxDst > 0 ? wPatternEnlarge : -wPatternEnlarge};
    return {.source = sampledFrom(params.xSrc, params.ySrc),
            .mask = sampledFrom(params.xMask, params.yMask),
            .brush = {brushColumns, BrushRows()}};
}

// Walks away from yDst, so upwards when mirrored. The host is asked anew for every row, and in this order.
template <class RowWriter>
void CStretchBlt::ForEachRow(RowWriter write) const
{
    const RECT& bounds = area.rcBounds;
    for (int32_t i = 0; i < bounds.bottom - bounds.top; ++i) {
        const int32_t y = params.cyDst > 0 ? bounds.top + i : bounds.bottom - 1 - i;
        const BITMAPINFOHEADER& header = *destination.GetInfoHeader();
        write(GetScanLine(header, destination.GetBits(), y), y);
    }
}

void CStretchBlt::DrawWithKernels(CKernelWriter& writer)
{
    ForEachRow([&](uint8_t* row, int32_t y) { writer.WriteRow(row, y, nullptr); });
}

void CStretchBlt::DrawGeneral()
{
    // Decoding a whole row pays once its columns are read more than one and a half times each.
    const bool predecode = int64_t{params.cxSrc} * 3 / 2 < params.cxDst;
    CSampledLine source(context.srcReader, predecode);
    CSampledLine mask(context.maskReader, predecode);
    const TransferMaps maps = MapOperands();
    const auto writeSpan = pDstHeader->biBitCount == 24 ? StretchSpan24 : StretchSpan8;

    ForEachRow([&](uint8_t* row, int32_t y) {
        const LineCtxPtr brush = CreatePatternLineCtx(wPatternEnlarge, context.brushReader, maps.brush.rows.At(y));
        const SpanContext operands = {.pRopEvaluator = &context.ropEvaluator,
                                      .pSrcLine = source.At(maps.source.rows.At(y)),
                                      .pBrushLine = brush.get(),
                                      .pMaskLine = mask.At(context.ropEvaluator.UsesMask() ? maps.mask.rows.At(y) : 0),
                                      .pDstRow = row,
                                      .xDst = params.xDst,
                                      .xSrc = params.xSrc,
                                      .xMask = params.xMask};
        StretchCallbackData data = {{operands, params.cxSrc, params.cxDst}, writeSpan, area.rcBounds};
        ForEachSpan(area, nullptr, y, StretchSpanCallback, &data);
    });
}

} // namespace glimo
