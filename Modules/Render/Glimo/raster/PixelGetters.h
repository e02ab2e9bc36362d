// One getter for each pixel format. They are inline so that the row kernels can be built from them.
#pragma once

#include "CDIBReader.h"
#include "PixelValue.h"

namespace glimo {

inline uint32_t PaletteEntry(const PixelGetterCtx& row, uint32_t index)
{
    return Load<uint32_t>(row.pColors + index) & kWhite;
}

inline uint32_t PixelFrom1Bpp(size_t x, const PixelGetterCtx& row)
{
    return PaletteEntry(row, GetPackedPixel<1>(row.pLine, x));
}

inline uint32_t PixelFrom4Bpp(size_t x, const PixelGetterCtx& row)
{
    return PaletteEntry(row, GetPackedPixel<4>(row.pLine, x));
}

inline uint32_t PixelFrom8Bpp(size_t x, const PixelGetterCtx& row)
{
    return PaletteEntry(row, row.pLine[x]);
}

template <class Word>
uint32_t RawPixel(size_t x, const PixelGetterCtx& row)
{
    return Load<Word>(row.pLine + sizeof(Word) * x);
}

// White comes out as 0xF8, not 0xFF. That is deliberate: filling the low bits would change the output.
inline uint32_t PixelFrom555(size_t x, const PixelGetterCtx& row)
{
    const uint32_t raw = RawPixel<uint16_t>(x, row);
    return (raw & 0x7C00) << 9 | (raw & 0x03E0) << 6 | (raw & 0x001F) << 3;
}

inline uint32_t PixelFrom16BitFields(size_t x, const PixelGetterCtx& row)
{
    return row.pBitFields->pfnConvert(*row.pBitFields, RawPixel<uint16_t>(x, row));
}

inline uint32_t PixelFrom24Bpp(size_t x, const PixelGetterCtx& row)
{
    const uint8_t* pixel = row.pLine + 3 * x;
    return MakePixel(pixel[2], pixel[1], pixel[0]);
}

inline uint32_t PixelFromBGRX(size_t x, const PixelGetterCtx& row)
{
    return RawPixel<uint32_t>(x, row) & kWhite;
}

inline uint32_t PixelFrom32BitFields(size_t x, const PixelGetterCtx& row)
{
    return row.pBitFields->pfnConvert(*row.pBitFields, RawPixel<uint32_t>(x, row));
}

} // namespace glimo
