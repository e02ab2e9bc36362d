// The source, mask or brush of a transfer as a row of destination pixels, ready to be combined byte by byte.
//
// It does as little as it can: it hands out the operand's own bytes when they will do, keeps a row for as long as it is
// sampled again, and decodes only one period of an operand that repeats.
#pragma once

#include "DecodeRow.h"
#include "raster/AxisMap.h"
#include "raster/Spans.h"

#include <memory>

namespace glimo {

class COperandRow {
public:
    COperandRow(const CDIBReader& operand, const OperandMap& operandMap, Columns visibleColumns, size_t pixelBytes);

    // The pixels for some of the visible columns of destination row y. They last until the next call.
    const uint8_t* Fetch(int32_t y, Columns columns);

    // The same from column x on, where the operand's own bytes will do; otherwise null.
    const uint8_t* OwnBytes(int32_t y, int32_t x) const;

private:
    int32_t OperandColumn(int32_t x) const { return static_cast<int32_t>(FloorMod(map.columns.At(x), nWidth)); }
    uint8_t* BufferAt(int32_t x) const { return &pBuffer[nPixelBytes * (x - visible.nLeft)]; }
    void Decode(const PixelGetterCtx& row, Columns columns);
    void DecodeAndRepeat(const PixelGetterCtx& row);

    const CDIBReader& reader;
    const OperandMap map;
    const Columns visible;
    const size_t nPixelBytes;
    const int32_t nWidth;  // of the operand
    const int32_t nPeriod; // visible columns before the pixels repeat; all of them when they do not
    const DecodeKernels kernels;
    const bool bInPlace;

    std::unique_ptr<int32_t[]> pColumns; // the operand's column for each of one period; null when one to one
    std::unique_ptr<uint8_t[]> pBuffer;  // room for all visible columns
    const uint8_t* pDecodedLine = nullptr;
    Columns decoded{};
};

} // namespace glimo
