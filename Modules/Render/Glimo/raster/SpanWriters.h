// The general path of both transfers: it reads and writes one pixel at a time, through line contexts.
//
// A span is given by its offsets from column xDst, which itself may lie far outside the bitmap.
#pragma once

#include "CRopEvaluator.h"
#include "LineContexts.h"

namespace glimo {

struct SpanContext {
    const CRopEvaluator* pRopEvaluator;
    const CDIBReaderReadLineCtx* pSrcLine;
    const CDIBReaderReadLineCtx* pBrushLine;
    const CDIBReaderReadLineCtx* pMaskLine;
    uint8_t* pDstRow;
    int32_t xDst;
    int32_t xSrc;
    int32_t xMask;
    int64_t nSpanStart = 0;
    int32_t nSpanLength = 0;
};

struct BltSpanContext : SpanContext {
    int64_t nBrushOffsetX; // the offset at which the brush has its origin
};

struct StretchSpanContext : SpanContext {
    int32_t cxSrc;
    int32_t cxDst; // when negative, offsets count leftwards
};

void BltSpan24(const BltSpanContext& span);
void BltSpan8(const BltSpanContext& span);
void StretchSpan24(const StretchSpanContext& span);
void StretchSpan8(const StretchSpanContext& span);

} // namespace glimo
