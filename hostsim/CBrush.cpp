/*
 * Builds solid, hatched and pattern brushes by value; a hatched one starts with just a colour and
 * gets its bitmap when MakeHatchPattern is called.
 */
#include "CBrush.h"

namespace hostsim {

CBrush CBrush::Solid(uint32_t color)
{
    CBrush brush;
    brush.style = Style::Solid;
    brush.info.crColor = color;
    return brush;
}

CBrush CBrush::Hatch(uint32_t color)
{
    CBrush brush = Solid(color);
    brush.style = Style::Hatch;
    return brush;
}

CBrush CBrush::Pattern(CBitmap bitmap)
{
    CBrush brush;
    brush.style = Style::Pattern;
    // Renamed before the move, which would otherwise bring in the log name that the bitmap was
    // made with.
    bitmap.pName = brush.pattern.pName;
    brush.pattern = std::move(bitmap);
    return brush;
}

void CBrush::MakeHatchPattern(uint32_t width, uint32_t height, uint32_t third, uint32_t fourth, uint32_t fifth)
{
    CCallLog::Note("brush", "MakeHatchPattern", {width, height, third, fourth, fifth});
    pattern = CBitmap(static_cast<int32_t>(width), static_cast<int32_t>(height), 1, pattern.pName);
    const auto channel = [&](int shift) { return static_cast<uint8_t>(info.crColor >> shift); };
    // Index 0 is white and index 1 the brush colour, its bytes turned from 0x00BBGGRR into the
    // blue, green, red order of an RGBQUAD.
    pattern.colors = {{255, 255, 255, 0}, {channel(16), channel(8), channel(0), 0}};
    for (int32_t y = 0; y < pattern.Height(); ++y) {
        // At 8 by 8, row 1 sets columns 1 and 7; in row 0 the modulo wraps the second column from
        // 8 to 0.
        pattern.SetPixel(y % pattern.Width(), y, 1);
        pattern.SetPixel((pattern.Height() - y) % pattern.Width(), y, 1);
    }
}

} // namespace hostsim
