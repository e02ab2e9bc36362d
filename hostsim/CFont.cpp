/*
 * Stores one-bit character images in the two layouts that the module reads. A glyph packs its rows
 * to whole bytes, whereas the rasteriser keeps the bitmap's bytes as they are, padding included.
 * Both copy the image, so the source bitmap may go away afterwards.
 */
#include "CFont.h"

#include <algorithm>

namespace hostsim {

using namespace glimo;

CGlyph::CGlyph(const CBitmap& image, POINT offset) : metrics{{}, offset.x, offset.y, image.Width(), image.Height()}
{
    // Rounds up to whole bytes: 10 pixels take 2. Row finds each row from the top, so a bottom-up
    // image also ends up top-down and without its row padding.
    const size_t rowBytes = (image.Width() + 7) / 8;
    rows.resize(rowBytes * image.Height());
    for (int32_t y = 0; y < image.Height(); ++y)
        std::copy_n(image.Row(y), rowBytes, &rows[y * rowBytes]);
}

const GlyphMetrics* CGlyph::GetMetrics(int32_t rotation)
{
    CCallLog::Note("glyph", "GetMetrics", {rotation});
    return &metrics;
}

const uint8_t* CGlyph::GetBits(int32_t rotation)
{
    CCallLog::Note("glyph", "GetBits", {rotation});
    return rows.data();
}

void CFontRaster::AddCharacter(uint16_t character, const CBitmap& image, POINT origin)
{
    const CharMetrics metrics{static_cast<uint32_t>(image.Width()), image.Height(), origin.x, origin.y, {}};
    // Adding a character again replaces its earlier image and metrics.
    characters.insert_or_assign(character, Character{metrics, image.bits});
}

uint32_t CFontRaster::GetCharBitmap(uint16_t character, uint8_t* buffer, uint32_t size, CharMetrics* metrics,
                                    uint32_t last)
{
    CCallLog::Note("raster", "GetCharBitmap", {character, size, last});
    const auto found = characters.find(character);
    // For an unknown character, neither the buffer nor the metrics are written.
    if (found == characters.end())
        return kNoCharImage;

    *metrics = found->second.metrics;
    // Never writes past the caller's size: a 40-byte image in a 32-byte buffer is cut to 32, and
    // 32 is answered unless claimedBytes is set.
    const size_t count = std::min<size_t>(found->second.bits.size(), size);
    std::copy_n(found->second.bits.begin(), count, buffer);
    return claimedBytes.value_or(static_cast<uint32_t>(count));
}

const RasterMetrics* CFontRaster::GetMetrics()
{
    return CCallLog::Answer("raster", "GetMetrics", cell ? &*cell : nullptr);
}

const RasterMetrics* CFontRaster::GetAltMetrics()
{
    return CCallLog::Answer("raster", "GetAltMetrics", altCell ? &*altCell : nullptr);
}

} // namespace hostsim
