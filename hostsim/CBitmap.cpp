/*
 * Implements the simulated host's bitmap: a header, a colour table and a pixel buffer whose size
 * follows from the header. Pixel and SetPixel reach the buffer directly, while the methods that
 * the module calls also write to the call log. Whoever changes the header must call AllocateBits
 * again before the buffer matches it.
 */
#include "CBitmap.h"

#include <cstring>

namespace hostsim {

using namespace glimo;

CBitmap::CBitmap(int32_t width, int32_t height, uint16_t bitCount, const char* logName) : pName(logName)
{
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    MakeBits();

    if (bitCount >= 1 && bitCount <= 8) {
        colors.resize(size_t{1} << bitCount);
        for (size_t i = 0; i < colors.size(); ++i) {
            // An even grey ramp from black to white: 2 bits give 0, 85, 170 and 255.
            const auto level = static_cast<uint8_t>(i * 255 / (colors.size() - 1));
            colors[i] = {level, level, level, 0};
        }
    }
}

size_t CBitmap::Stride() const
{
    // Rows are padded to four bytes: 40 pixels of 1 bit need 5 bytes and take 8.
    return (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
}

uint32_t CBitmap::Pixel(int32_t x, int32_t y) const
{
    const size_t depth = header.biBitCount;
    const uint8_t* first = Row(y) + x * depth / 8;
    if (depth < 8)
        return (*first >> (8 - depth - x * depth % 8)) & ((1U << depth) - 1);
    uint32_t value = 0;
    std::memcpy(&value, first, depth / 8);
    return value;
}

void CBitmap::SetPixel(int32_t x, int32_t y, uint32_t value)
{
    const size_t depth = header.biBitCount;
    uint8_t* first = Row(y) + x * depth / 8;
    // Flipping just the bits that differ leaves the neighbours in the byte alone, provided that
    // value fits the depth.
    if (depth < 8)
        *first ^= static_cast<uint8_t>((Pixel(x, y) ^ value) << (8 - depth - x * depth % 8));
    else
        std::memcpy(first, &value, depth / 8);
}

void CBitmap::SetMasks(uint32_t red, uint32_t green, uint32_t blue)
{
    const uint32_t masks[] = {red, green, blue};
    header.biCompression = kBiBitFields;
    // The masks take the place of the colour table, so GetColorTable hands them out.
    colors = std::vector<RGBQUAD>(std::size(masks));
    std::memcpy(colors.data(), masks, sizeof masks);
}

void* CBitmap::DeletingDestructor(uint32_t flags)
{
    CCallLog::Note(pName, "DeletingDestructor", {flags});
    if (pLiveCount != nullptr)
        --*pLiveCount;
    // Saved as a number, as the object is gone by the return. Without kReleaseMemory its storage
    // stays with the owner.
    const auto address = reinterpret_cast<uintptr_t>(this);
    this->CBitmap::~CBitmap();
    if ((flags & kReleaseMemory) != 0)
        ::operator delete(this);
    return reinterpret_cast<void*>(address); // NOLINT(clang-analyzer-cplusplus.NewDelete): only the number
}

void* CBitmap::AllocateBits(void* /*unused*/)
{
    CCallLog::Note(pName, "AllocateBits");
    if (bRefusesBits || header.biWidth < 1 || header.biHeight == 0)
        return nullptr;
    MakeBits();
    return bits.data();
}

RGBQUAD* CBitmap::GetColorTable()
{
    return CCallLog::Answer(pName, "GetColorTable", colors.empty() ? nullptr : colors.data());
}

CApiObjBitmap* CBitmap::CopyFormatFrom(CApiObjBitmap* source)
{
    CCallLog::Note(pName, "CopyFormatFrom");
    // Pixels are not copied, and the buffer keeps its old size until AllocateBits.
    header = static_cast<CBitmap*>(source)->header;
    colors = static_cast<CBitmap*>(source)->colors;
    return this;
}

void CBitmap::MakeBits()
{
    bits = std::vector<uint8_t>(Stride() * Height());
    header.biSizeImage = static_cast<uint32_t>(bits.size());
}

} // namespace hostsim
