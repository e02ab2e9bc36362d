/*
 * Builds the numbers, bitmaps, brushes and clips that the fuzz steps pass on, all drawn from one
 * input. Coordinate feeds points, rectangles and spans. Bitmap makes a readable bitmap, Operand
 * starts from one and sometimes spoils its description, and Destination mostly keeps to two
 * depths.
 */
#include "CInput.h"

#include <bit>
#include <cstring>

namespace fuzz {

constexpr int32_t kLargestWidth = 150;
constexpr int32_t kLargestHeight = 40;

int32_t CInput::Coordinate()
{
    // Half of the picks, 0 to 3, take the default and give -64 to 191. Cases 4 and 5 stay within
    // 255 of a limit, so that sums in the callee can overflow.
    switch (Between(0, 7)) {
    case 4: return INT32_MIN + Byte();
    case 5: return INT32_MAX - Byte();
    case 6: return provider.ConsumeIntegral<int16_t>();
    case 7: return static_cast<int32_t>(Word());
    default: return Byte() - 64;
    }
}

float CInput::Scale()
{
    return Flag() ? std::bit_cast<float>(Word()) : static_cast<float>(Byte()) / 16;
}

Bytes CInput::Data(size_t count)
{
    // Whatever the count, only a seed, the odds and a flag are taken from the input, so large
    // buffers do not use it up.
    uint32_t state = Byte();
    const uint32_t keepOdds = Byte();
    const bool extremes = Flag();
    Bytes bytes(count);
    uint8_t value = 0;
    for (uint8_t& byte : bytes) {
        state = state * 1664525 + 1013904223;
        // The last value is repeated in keepOdds of 256 cases: 0 gives noise, 240 runs of about 16
        // bytes. Low bits of such a generator repeat quickly, so bits 16 and up are used.
        if (state >> 24 >= keepOdds)
            value = static_cast<uint8_t>(extremes ? (state >> 16 & 1) * 255 : state >> 16);
        byte = value;
    }
    return bytes;
}

CBitmap CInput::Bitmap(uint16_t bitCount)
{
    const POINT size = {Between(1, kLargestWidth), Between(1, kLargestHeight)};
    CBitmap bitmap(size.x, size.y, bitCount);
    bitmap.bits = Data(bitmap.bits.size());
    if (bitCount == 16 || bitCount == 32) {
        switch (Between(0, 3)) {
        case 1: bitmap.SetMasks(0xF800, 0x07E0, 0x001F); break;
        case 2: bitmap.SetMasks(0xFF, 0xFF00, 0xFF0000); break;
        case 3: bitmap.SetMasks(Word(), Word(), Word()); break;
        default: bitmap.colors.resize(Between(0, 1)); break;
        }
    } else if (!bitmap.colors.empty() && Flag()) {
        const size_t paletteBytes = bitmap.colors.size() * sizeof(RGBQUAD);
        std::memcpy(bitmap.colors.data(), Data(paletteBytes).data(), paletteBytes);
    }
    return bitmap;
}

CBitmap CInput::Operand()
{
    CBitmap bitmap = Bitmap(Depth());
    if (Flag())
        bitmap.header.biHeight = -bitmap.header.biHeight;
    // Five picks in 32 spoil one property, after the bits were made to fit the sound header.
    switch (Between(0, 31)) {
    case 27: bitmap.header.biWidth = std::min(Coordinate(), 0); break;
    case 28: bitmap.header.biHeight = 0; break;
    case 29: bitmap.header.biCompression = Byte() | 4; break;
    case 30: bitmap.colors.clear(); break;
    case 31: bitmap.bits.clear(); break;
    default: break;
    }
    return bitmap;
}

CBitmap CInput::Destination()
{
    if (Between(0, 7) == 7)
        return Operand();
    CBitmap bitmap = Bitmap(Pick<uint16_t>({8, 24}));
    bitmap.header.biHeight *= Pick({1, -1});
    return bitmap;
}

CBrush CInput::Brush()
{
    using enum CBrush::Style;
    CBrush brush = CBrush::Pattern(Operand());
    // Made as a pattern first, so a brush of another style carries a bitmap too.
    brush.style = Pick({Solid, Pattern, Hatch, Hollow});
    brush.info.crColor = Word();
    brush.ptOrigin = Point();
    return brush;
}

CSpanRows CInput::Spans()
{
    CSpanRows spans;
    for (int count = Between(0, 6); count > 0; --count) {
        // Not a place but the two ends of a span, in either order, repeated on every third row.
        const POINT span = Point();
        for (int32_t y = Between(0, 2); y < kLargestHeight; y += 3)
            spans.Add(y, span.x, span.y);
    }
    return spans;
}

CClip CInput::Clip()
{
    switch (Between(0, 2)) {
    case 0: return CClip::FromSpans(Spans());
    case 1: return CClip::FromRect(Rect());
    default: return CClip::FromRegion(std::vector<RECT>(Between(0, 2), Rect()), Between(0, 1));
    }
}

} // namespace fuzz
