/*
 * Reads any supported DIB, or one plain colour, through a single function pointer. Attach
 * validates the header and picks the getter once; BindRow then hands that getter the row, colours
 * and masks. A solid reader takes the same path, so callers need no special case.
 */
#include "CDIBReader.h"

#include "Dib.h"
#include "PixelGetters.h"

namespace glimo {
namespace {

bool IsReadable(const BITMAPINFOHEADER& header, const RGBQUAD* colors)
{
    if (header.biCompression != kBiRgb && header.biCompression != kBiBitFields)
        return false;
    const bool hasPalette = header.biBitCount == 1 || header.biBitCount == 4 || header.biBitCount == 8;
    // Bit-field DIBs need the colors pointer too, because their masks are read through it.
    const bool needsColors = hasPalette || header.biCompression == kBiBitFields;
    return header.biWidth > 0 && header.biHeight != 0 && (colors != nullptr || !needsColors);
}

PixelGetter* ChooseGetter(const BITMAPINFOHEADER& header)
{
    const bool hasMasks = header.biCompression == kBiBitFields;
    switch (header.biBitCount) {
    case 1: return PixelFrom1Bpp;
    case 4: return PixelFrom4Bpp;
    case 8: return PixelFrom8Bpp;
    case 16: return hasMasks ? PixelFrom16BitFields : PixelFrom555;
    case 24: return PixelFrom24Bpp;
    case 32: return hasMasks ? PixelFrom32BitFields : PixelFromBGRX;
    default: return PixelFromSolid;
    }
}

} // namespace

uint32_t PixelFromSolid(size_t /*x*/, const PixelGetterCtx& row)
{
    return row.pReader->dwSolidColor;
}

bool CDIBReader::Attach(const BITMAPINFOHEADER* header, const RGBQUAD* colors, const uint8_t* bits)
{
    // Resetting first means a refused DIB leaves no pointers to the previous one, and the reader
    // answers its current solid colour.
    AttachSolid(dwSolidColor);
    if (header == nullptr || bits == nullptr || !IsReadable(*header, colors))
        return false;

    pHeader = header;
    pColors = colors;
    pBits = bits;
    pfnGetPixel = ChooseGetter(*header);
    // A palette DIB may claim masks that it has no use for, and that its two colours are too short to hold.
    if (pfnGetPixel == PixelFrom16BitFields || pfnGetPixel == PixelFrom32BitFields)
        SetupBitFields(bitFields, colors);
    return true;
}

void CDIBReader::AttachSolid(uint32_t color)
{
    pHeader = nullptr;
    pColors = nullptr;
    pBits = nullptr;
    pfnGetPixel = PixelFromSolid;
    dwSolidColor = color;
}

PixelGetterCtx CDIBReader::BindRow(int64_t row) const
{
    // A solid reader may have no header to compute an address from. The result points into this
    // reader, which must outlive it.
    return {IsSolid() ? nullptr : GetScanLineAddress(row), pColors, &bitFields, this};
}

const uint8_t* CDIBReader::GetScanLineAddress(int64_t row) const
{
    // With 8 rows, row -1 wraps to 7 and row 8 to 0.
    return GetScanLine(*pHeader, pBits, FloorMod(row, HeightOf(*pHeader)));
}

} // namespace glimo
