// Where the rows of a DIB lie. Row 0 is the top row, whichever way up the DIB is stored.
#pragma once

#include "WindowsRecords.h"
#include "common/Pixels.h"

namespace glimo {

inline int64_t StrideOf(const BITMAPINFOHEADER& header)
{
    return DibStride(header.biWidth, header.biBitCount);
}

inline int64_t HeightOf(const BITMAPINFOHEADER& header)
{
    return Magnitude(header.biHeight);
}

// From a row to the one below it.
inline int64_t RowStep(const BITMAPINFOHEADER& header)
{
    return header.biHeight > 0 ? -StrideOf(header) : StrideOf(header);
}

// From the start of the bits. Unlike a pointer, an offset may stand for a row outside the DIB.
inline int64_t RowOffset(const BITMAPINFOHEADER& header, int64_t y)
{
    return StrideOf(header) * (header.biHeight > 0 ? header.biHeight - 1 - y : y);
}

// The row lies inside the DIB.
template <class Byte>
Byte* GetScanLine(const BITMAPINFOHEADER& header, Byte* bits, int64_t y)
{
    return bits + RowOffset(header, y);
}

} // namespace glimo
