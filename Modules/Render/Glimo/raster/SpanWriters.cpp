/*
 * Computes part of a destination row, pixel by pixel, from source, brush, mask and the old
 * destination. A span loop turns offsets into columns, and a pixel writer fetches the operands
 * that the raster operation uses and combines them byte by byte. The writer is a template
 * argument, so the same loop serves 24-bit and 8-bit targets.
 */
#include "SpanWriters.h"

#include "PixelValue.h"

namespace glimo {
namespace {

// The most common operations, which need no table.
constexpr uint16_t kCopySource = 0xCCCC;
constexpr uint16_t kCopyPattern = 0xF0F0;
// 0xE2 takes the pattern where a source bit is 1 and keeps the destination where it is 0.
constexpr uint16_t kPatternThroughSource = 0xE2E2;

// Where one destination pixel and its operands lie in their rows.
struct PixelColumns {
    int64_t xDst, xSrc, xBrush, xMask;
};

using PixelWriter = void(const SpanContext& span, const PixelColumns& at);

uint8_t CombineByte(const CRopEvaluator& rop, uint8_t destination, uint8_t source, uint8_t pattern, uint8_t mask)
{
    switch (rop.Rop4()) {
    case kCopySource: return source;
    case kCopyPattern: return pattern;
    case kPatternThroughSource: return SelectBits(source, pattern, destination);
    default:
        return rop.UsesMask() ? rop.Apply4(destination, source, pattern, mask)
                              : rop.Apply3(destination, source, pattern);
    }
}

void WritePixel24(const SpanContext& span, const PixelColumns& at)
{
    const CRopEvaluator& rop = *span.pRopEvaluator;
    // An operand that the operation ignores is not fetched, so its line pointer is not followed; 0
    // takes its place.
    const uint32_t source = RopUsesSource(rop.Rop4()) ? span.pSrcLine->GetPixel(at.xSrc) : 0;
    const uint32_t pattern = RopUsesPattern(rop.Rop4()) ? span.pBrushLine->GetPixel(at.xBrush) : 0;
    const uint32_t mask = rop.UsesMask() ? span.pMaskLine->GetPixel(at.xMask) : 0;
    uint8_t* pixel = span.pDstRow + 3 * at.xDst;
    for (int i = 0; i < 3; ++i)
        pixel[i] = CombineByte(rop, pixel[i], ByteOf(source, i), ByteOf(pattern, i), ByteOf(mask, i));
}

void WritePixel8(const SpanContext& span, const PixelColumns& at)
{
    const CRopEvaluator& rop = *span.pRopEvaluator;
    const uint8_t source = RopUsesSource(rop.Rop4()) ? GetGrayPixel(*span.pSrcLine, at.xSrc) : 0;
    const uint8_t pattern = RopUsesPattern(rop.Rop4()) ? GetGrayPixel(*span.pBrushLine, at.xBrush) : 0;
    const uint8_t mask = rop.UsesMask() ? GetGrayPixel(*span.pMaskLine, at.xMask) : 0;
    span.pDstRow[at.xDst] = CombineByte(rop, span.pDstRow[at.xDst], source, pattern, mask);
}

template <PixelWriter Write>
void BltSpan(const BltSpanContext& span)
{
    // Offsets are 64-bit, so the column sums cannot overflow even when xDst is far outside. An
    // xDst of -100 with a span starting at 100 begins at column 0.
    for (int64_t offset = span.nSpanStart; offset < span.nSpanStart + span.nSpanLength; ++offset)
        Write(span, {span.xDst + offset, span.xSrc + offset, offset - span.nBrushOffsetX, span.xMask + offset});
}

template <PixelWriter Write>
void StretchSpan(const StretchSpanContext& span)
{
    const int direction = span.cxDst > 0 ? 1 : -1;
    for (int64_t offset = span.nSpanStart; offset < span.nSpanStart + span.nSpanLength; ++offset) {
        const int64_t across = direction * offset;
        // With cxSrc 8 and cxDst -4, offset 1 writes one column left of xDst but samples two
        // columns right of xSrc, which mirrors the image. The mask is sampled like the source,
        // while the brush follows the plain offset and is not stretched.
        const int64_t sampled = across * span.cxSrc / span.cxDst;
        Write(span, {span.xDst + across, span.xSrc + sampled, offset, span.xMask + sampled});
    }
}

} // namespace

void BltSpan24(const BltSpanContext& span)
{
    BltSpan<WritePixel24>(span);
}

void BltSpan8(const BltSpanContext& span)
{
    BltSpan<WritePixel8>(span);
}

void StretchSpan24(const StretchSpanContext& span)
{
    StretchSpan<WritePixel24>(span);
}

void StretchSpan8(const StretchSpanContext& span)
{
    StretchSpan<WritePixel8>(span);
}

} // namespace glimo
