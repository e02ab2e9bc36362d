// The simulated host's bitmap.
#pragma once

#include "CApiObjBitmap.h"
#include "CCallLog.h"

#include <vector>

namespace hostsim {

class CBitmap : public glimo::CApiObjBitmap {
public:
    // All bits 0, and a palette, if the depth has one, that runs from black to white. A negative height is top-down.
    CBitmap(int32_t width, int32_t height, uint16_t bitCount, const char* logName = "bitmap");

    int32_t Width() const { return header.biWidth; }
    int32_t Height() const { return header.biHeight < 0 ? -header.biHeight : header.biHeight; }
    size_t Stride() const;

    // Row 0 is the top row. A pixel is its bits as stored: a palette index, or 0x00RRGGBB at 24 bits.
    uint8_t* Row(int32_t y) { return &bits[RowOffset(y)]; }
    const uint8_t* Row(int32_t y) const { return &bits[RowOffset(y)]; }
    uint32_t Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint32_t value);

    // Makes it a bit-field DIB.
    void SetMasks(uint32_t red, uint32_t green, uint32_t blue);

    void* DeletingDestructor(uint32_t flags) override;
    uint64_t UpdateFromHeader() override { return CCallLog::Answer(pName, "UpdateFromHeader", 0); }
    uint32_t GetStride() override { return CCallLog::Answer(pName, "GetStride", static_cast<uint32_t>(Stride())); }
    void* AllocateBits(void* unused) override;
    glimo::BITMAPINFOHEADER* GetInfoHeader() override { return CCallLog::Answer(pName, "GetInfoHeader", &header); }
    glimo::RGBQUAD* GetColorTable() override;
    uint8_t* GetBits() override { return CCallLog::Answer(pName, "GetBits", bits.empty() ? nullptr : bits.data()); }
    CApiObjBitmap* CopyFormatFrom(CApiObjBitmap* source) override;

    uint32_t Reserved2() override { return 0; }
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

    const char* pName;
    glimo::BITMAPINFOHEADER header{};
    std::vector<glimo::RGBQUAD> colors; // handed out as null when empty
    std::vector<uint8_t> bits;          // likewise
    bool bRefusesBits = false;          // AllocateBits fails
    int* pLiveCount = nullptr;          // of the render host that made it

private:
    size_t RowOffset(int32_t y) const { return Stride() * (header.biHeight > 0 ? header.biHeight - 1 - y : y); }
    void MakeBits();
};

} // namespace hostsim
