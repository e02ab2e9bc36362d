// The fast path of both transfers: it fetches each operand as a row of destination pixels and combines whole spans.
#pragma once

#include "COperandRow.h"
#include "CombineRows.h"
#include "raster/CBltContext.h"

#include <optional>

namespace glimo {

class CKernelWriter {
public:
    // The precondition: no operand in use reads the row that is being written. The general path reads each pixel just
    // before it writes one, so only there does such an operand see what has been drawn to its left.
    static bool Applies(const CBltContext& context, const TransferMaps& maps, const BITMAPINFOHEADER& dstHeader,
                        const uint8_t* dstBits);

    CKernelWriter(const CBltContext& context, const TransferMaps& maps, const VisibleArea& visibleArea,
                  const BITMAPINFOHEADER& dstHeader);

    // Writes the visible spans of row y; with a path, only those inside it.
    void WriteRow(uint8_t* row, int32_t y, CApiObjPath* path);

private:
    static void OnSpan(int32_t start, int32_t length, CKernelWriter* writer);
    void WriteSpan(Columns columns);
    void CombineLookingAhead(uint8_t* destination, const uint8_t* sourceBytes, const uint8_t* brushBytes, size_t count,
                             int32_t x) const;

    const VisibleArea& area;
    const size_t nPixelBytes;
    const int64_t nRowStep;
    const bool bReadsDestination;
    const CombineKernel pfnForeground;
    const CombineKernel pfnBackground;
    std::optional<COperandRow> source; // each only when the operation uses it
    std::optional<COperandRow> brush;
    std::optional<COperandRow> mask;
    std::unique_ptr<uint8_t[]> pForeground; // with a mask: the foreground's result, before the mask chooses

    uint8_t* pRow = nullptr;
    int32_t yRow = 0;
};

} // namespace glimo
