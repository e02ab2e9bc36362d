#include "CKernelWriter.h"

namespace glimo {
namespace {

constexpr uint8_t kPatternWhereSourceIsSet = 0xE2;

constexpr int32_t kRowsAhead = 4;
constexpr size_t kPieceBytes = 512;
constexpr size_t kCacheLine = 64;

// Asks for bytes to be brought into the cache. It is only a hint, which a compiler may lack. GCC drops a call that
// it has not inlined, as having no effect.
#ifdef __GNUC__
[[gnu::always_inline]] inline void Prefetch(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i += kCacheLine)
        __builtin_prefetch(bytes + i);
    __builtin_prefetch(bytes + count - 1);
}
#else
void Prefetch(const uint8_t* /*bytes*/, size_t /*count*/) {}
#endif

// Whether an operand may read the very row that is being written.
bool MayReadOwnRow(const CDIBReader& reader, const AxisMap& rows, const BITMAPINFOHEADER& dstHeader,
                   const uint8_t* dstBits)
{
    if (reader.IsSolid())
        return false;
    const BITMAPINFOHEADER& header = *reader.pHeader;
    const bool sameRows =
        reader.pBits == dstBits && header.biHeight == dstHeader.biHeight && StrideOf(header) == StrideOf(dstHeader);
    if (sameRows && rows.IsOneToOne()) // a copy up or down within one bitmap
        return FloorMod(rows.At(0), HeightOf(header)) == 0;

    const auto operand = reinterpret_cast<uintptr_t>(reader.pBits);
    const auto destination = reinterpret_cast<uintptr_t>(dstBits);
    return operand < destination + StrideOf(dstHeader) * HeightOf(dstHeader) &&
           destination < operand + StrideOf(header) * HeightOf(header);
}

} // namespace

bool CKernelWriter::Applies(const CBltContext& context, const TransferMaps& maps, const BITMAPINFOHEADER& dstHeader,
                            const uint8_t* dstBits)
{
    const CRopEvaluator& rop = context.ropEvaluator;
    return !(RopUsesSource(rop.Rop4()) && MayReadOwnRow(context.srcReader, maps.source.rows, dstHeader, dstBits)) &&
           !(RopUsesPattern(rop.Rop4()) && MayReadOwnRow(context.brushReader, maps.brush.rows, dstHeader, dstBits)) &&
           !(rop.UsesMask() && MayReadOwnRow(context.maskReader, maps.mask.rows, dstHeader, dstBits));
}

CKernelWriter::CKernelWriter(const CBltContext& context, const TransferMaps& maps, const VisibleArea& visibleArea,
                             const BITMAPINFOHEADER& dstHeader)
    : area(visibleArea), nPixelBytes(dstHeader.biBitCount / 8), nRowStep(RowStep(dstHeader)),
      bReadsDestination(RopUsesDestination(context.ropEvaluator.Rop4())),
      pfnForeground(ChooseCombineKernel(context.ropEvaluator.Foreground())),
      pfnBackground(ChooseCombineKernel(context.ropEvaluator.Background()))
{
    const CRopEvaluator& rop = context.ropEvaluator;
    const Columns visible = {area.rcBounds.left, area.rcBounds.right};
    if (RopUsesSource(rop.Rop4()))
        source.emplace(context.srcReader, maps.source, visible, nPixelBytes);
    if (RopUsesPattern(rop.Rop4()))
        brush.emplace(context.brushReader, maps.brush, visible, nPixelBytes);
    if (rop.UsesMask()) {
        mask.emplace(context.maskReader, maps.mask, visible, nPixelBytes);
        pForeground = std::make_unique_for_overwrite<uint8_t[]>(nPixelBytes * visible.Count());
    }
}

void CKernelWriter::WriteRow(uint8_t* row, int32_t y, CApiObjPath* path)
{
    pRow = row;
    yRow = y;
    ForEachSpan(area, path, y, OnSpan, this);
}

void CKernelWriter::OnSpan(int32_t start, int32_t length, CKernelWriter* writer)
{
    const Columns columns = CutSpan(start, length, writer->area.rcBounds.left, writer->area.rcBounds.right);
    if (!columns.IsEmpty())
        writer->WriteSpan(columns);
}

void CKernelWriter::WriteSpan(Columns columns)
{
    uint8_t* destination = pRow + nPixelBytes * columns.nLeft;
    const size_t count = nPixelBytes * columns.Count();
    const uint8_t* sourceBytes = source ? source->Fetch(yRow, columns) : nullptr;
    const uint8_t* brushBytes = brush ? brush->Fetch(yRow, columns) : nullptr;
    if (!mask) {
        if (bReadsDestination && yRow < area.rcBounds.bottom - kRowsAhead)
            CombineLookingAhead(destination, sourceBytes, brushBytes, count, columns.nLeft);
        else
            pfnForeground(destination, sourceBytes, brushBytes, count);
        return;
    }

    // Choosing between the two results is itself a ROP3, with the mask as its source.
    std::memcpy(pForeground.get(), destination, count);
    pfnForeground(pForeground.get(), sourceBytes, brushBytes, count);
    pfnBackground(destination, sourceBytes, brushBytes, count);
    ChooseCombineKernel(kPatternWhereSourceIsSet)(destination, mask->Fetch(yRow, columns), pForeground.get(), count);
}

// An operation that reads its destination waits for memory, not for arithmetic, and the processor does not foresee the
// step from row to row. So with each piece of a span, the same piece of a later row is sent for.
void CKernelWriter::CombineLookingAhead(uint8_t* destination, const uint8_t* sourceBytes, const uint8_t* brushBytes,
                                        size_t count, int32_t x) const
{
    const uint8_t* laterSource = source ? source->OwnBytes(yRow + kRowsAhead, x) : nullptr;

    for (size_t done = 0; done < count; done += kPieceBytes) {
        const size_t size = std::min(kPieceBytes, count - done);
        Prefetch(destination + kRowsAhead * nRowStep + done, size);
        if (laterSource != nullptr)
            Prefetch(laterSource + done, size);
        pfnForeground(destination + done, source ? sourceBytes + done : nullptr, brush ? brushBytes + done : nullptr,
                      size);
    }
}

} // namespace glimo
