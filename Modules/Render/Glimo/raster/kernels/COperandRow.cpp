/*
 * Serves spans of destination pixels either straight from the operand's bitmap or from a buffer.
 * The constructor settles which, along with the period and the column table, since none of these
 * depends on the row. Fetch binds the row that y maps to and decodes only when the buffer holds
 * another line or lacks some of the columns.
 */
#include "COperandRow.h"

namespace glimo {
namespace {

// Stretched columns repeat after the width times the destination extent: 8 columns with an extent
// of 3 repeat after 24 at the latest.
int32_t PeriodOf(const CDIBReader& reader, const AxisMap& columns, int32_t limit)
{
    const int64_t scale = reader.IsSolid() || columns.IsOneToOne() ? 1 : Magnitude(columns.nDstExtent);
    return static_cast<int32_t>(std::min<int64_t>(reader.Width() * scale, limit));
}

} // namespace

// The initializers call OperandColumn and read kernels, so map, visible, nWidth and kernels must
// stay declared before the members computed from them.
COperandRow::COperandRow(const CDIBReader& operand, const OperandMap& operandMap, Columns visibleColumns,
                         size_t pixelBytes)
    : reader(operand), map(operandMap), visible(visibleColumns), nPixelBytes(pixelBytes), nWidth(operand.Width()),
      nPeriod(PeriodOf(operand, map.columns, visible.Count())), kernels(ChooseDecodeKernels(operand, pixelBytes)),
      bInPlace(kernels.bIdentity && map.columns.IsOneToOne() &&
               visible.Count() <= nWidth - OperandColumn(visible.nLeft))
{
    if (bInPlace)
        return;
    pBuffer = std::make_unique_for_overwrite<uint8_t[]>(nPixelBytes * visible.Count() + kDecodeSlack);
    if (!map.columns.IsOneToOne() && !reader.IsSolid()) {
        pColumns = std::make_unique_for_overwrite<int32_t[]>(nPeriod);
        for (int32_t i = 0; i < nPeriod; ++i)
            pColumns[i] = OperandColumn(visible.nLeft + i);
    }
}

const uint8_t* COperandRow::Fetch(int32_t y, Columns columns)
{
    if (bInPlace)
        return OwnBytes(y, columns.nLeft);

    const PixelGetterCtx row = reader.BindRow(reader.IsSolid() ? 0 : map.rows.At(y));
    if (row.pLine != pDecodedLine || columns.nLeft < decoded.nLeft || columns.nRight > decoded.nRight) {
        if (nPeriod < visible.Count())
            DecodeAndRepeat(row);
        else
            Decode(row, columns);
    }
    return BufferAt(columns.nLeft);
}

const uint8_t* COperandRow::OwnBytes(int32_t y, int32_t x) const
{
    return bInPlace ? reader.BindRow(map.rows.At(y)).pLine + nPixelBytes * OperandColumn(x) : nullptr;
}

// The columns lie within the first period.
void COperandRow::Decode(const PixelGetterCtx& row, Columns columns)
{
    pDecodedLine = row.pLine;
    decoded = columns;
    uint8_t* out = BufferAt(columns.nLeft);
    if (pColumns != nullptr) {
        kernels.pfnDecodeColumns(row, &pColumns[columns.nLeft - visible.nLeft], columns.Count(), out);
        return;
    }

    const int32_t first = OperandColumn(columns.nLeft);
    const int32_t beforeWrap = std::min(columns.Count(), nWidth - first);
    kernels.pfnDecodeRun(row, first, beforeWrap, out);
    // This run must come second, because the first may spill slack bytes into its place. With a
    // width of 10, first at 7 and six columns, three come from column 7 on and three from column
    // 0.
    if (beforeWrap < columns.Count())
        kernels.pfnDecodeRun(row, 0, columns.Count() - beforeWrap, out + nPixelBytes * beforeWrap);
}

// Fills the whole buffer, doubling what it has with each copy.
void COperandRow::DecodeAndRepeat(const PixelGetterCtx& row)
{
    Decode(row, {visible.nLeft, visible.nLeft + nPeriod});
    const size_t total = nPixelBytes * visible.Count();
    // With 8 bytes filled of 30, the copies are 8 and then 14 bytes. The first also covers what
    // the kernel spilled behind the period.
    for (size_t filled = nPixelBytes * nPeriod; filled < total; filled *= 2)
        std::memcpy(&pBuffer[filled], pBuffer.get(), std::min(filled, total - filled));
    decoded = visible;
}

} // namespace glimo
