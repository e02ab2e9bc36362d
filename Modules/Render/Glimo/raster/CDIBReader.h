// Reads the pixels of a DIB of any supported depth as pixel values. It owns nothing: the DIB must outlive it.
#pragma once

#include "BitFields.h"
#include "WindowsRecords.h"

namespace glimo {

class CDIBReader;

// A reader bound to one row.
struct PixelGetterCtx {
    const uint8_t* pLine;
    const RGBQUAD* pColors;
    const BitFieldInfo* pBitFields;
    const CDIBReader* pReader;
};

// The column lies inside the row.
using PixelGetter = uint32_t(size_t x, const PixelGetterCtx& row);

PixelGetter PixelFromSolid;

// Without a DIB it answers one colour everywhere, at first black.
class CDIBReader {
public:
    // Refuses a DIB that cannot be read. A depth that it does not know is accepted, but reads as the one colour too.
    bool Attach(const BITMAPINFOHEADER* header, const RGBQUAD* colors, const uint8_t* bits);
    void AttachSolid(uint32_t color);

    bool IsSolid() const { return pfnGetPixel == PixelFromSolid; }

    // The number of columns after which a row repeats.
    int32_t Width() const { return IsSolid() ? 1 : pHeader->biWidth; }

    // Rows repeat in both directions, so any number will do.
    PixelGetterCtx BindRow(int64_t row) const;

    const BITMAPINFOHEADER* pHeader = nullptr; // null without a DIB
    const RGBQUAD* pColors = nullptr;
    const uint8_t* pBits = nullptr;
    BitFieldInfo bitFields{};
    PixelGetter* pfnGetPixel = PixelFromSolid;
    uint32_t dwSolidColor = 0;

private:
    const uint8_t* GetScanLineAddress(int64_t row) const;
};

} // namespace glimo
