// Presents the caller's one-bit rows to a transfer as a top-down bitmap in which ink is white.
#pragma once

#include "common/Ownership.h"

namespace glimo {

class CGlyphBitmap final : public CApiObjBitmap {
public:
    // The rows are padded to 4 bytes, and stay the caller's.
    CGlyphBitmap(uint8_t* bits, int32_t width, int32_t height) : pBits(bits)
    {
        bmiHeader.biSize = sizeof bmiHeader;
        DescribeInk(bmiHeader, width, height);
        SetInkColors(bmiColors);
    }

    // Makes a header describe such rows. Fields that do not matter to that are left alone.
    static void DescribeInk(BITMAPINFOHEADER& header, int32_t width, int32_t height)
    {
        header.biWidth = width;
        header.biHeight = static_cast<int32_t>(-int64_t{height});
        header.biPlanes = 1;
        header.biBitCount = 1;
        header.biCompression = kBiRgb;
        header.biClrUsed = 2;
    }

    static void SetInkColors(RGBQUAD* colors)
    {
        colors[0].rgbBlue = colors[0].rgbGreen = colors[0].rgbRed = 0;
        colors[1].rgbBlue = colors[1].rgbGreen = colors[1].rgbRed = UINT8_MAX;
    }

    void* DeletingDestructor(uint32_t flags) override { return DestroyObject(this, flags); }
    BITMAPINFOHEADER* GetInfoHeader() override { return &bmiHeader; }
    RGBQUAD* GetColorTable() override { return bmiColors; }
    uint8_t* GetBits() override { return pBits; }

    // A transfer asks none of these of its source.
    uint64_t UpdateFromHeader() override { return 0; }
    uint32_t GetStride() override { return 0; }
    void* AllocateBits(void* /*unused*/) override { return nullptr; }
    CApiObjBitmap* CopyFormatFrom(CApiObjBitmap* /*source*/) override { return this; }
    uint32_t Reserved2() override { return 1; }
    uint64_t Reserved4() override { return 0; }
    uint32_t Reserved9() override { return 0; }
    uint32_t Reserved10() override { return 0; }
    void Reserved11(uint32_t) override {}
    uint32_t Reserved12(void*, uint32_t, uint32_t) override { return 0; }
    uint32_t Reserved13(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    uint32_t Reserved14(void*) override { return 0; }
    uint64_t Reserved15(void*) override { return 0; }
    uint32_t Reserved17() override { return 0; }
    uint32_t Reserved18(void*, uint32_t, uint32_t) override { return 0; }
    uint32_t Reserved19() override { return 0; }

private:
    BITMAPINFOHEADER bmiHeader{};
    RGBQUAD bmiColors[256] = {};
    uint8_t* pBits;
};

} // namespace glimo
