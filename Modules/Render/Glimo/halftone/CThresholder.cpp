/*
 * Turns rows of gray values into one-bit rows by comparing them with a repeating tile. The
 * constructor picks the path once: if the tile suits the width, a folded copy makes the whole
 * bytes of each row and the general path its ragged ends; otherwise the general path makes it all.
 */
#include "CThresholder.h"

#include "common/Arithmetic.h"

namespace glimo {

CThresholder::CThresholder(const ThresholdTile& screenTile, const ToneTable& toneTable, size_t width, size_t firstBit,
                           int64_t x)
    : tile(screenTile), tones(toneTable), nWidth(width), nFirstBit(firstBit), nFirstColumn(FloorMod(x, tile.nWidth))
{
    if (CFoldedTile::Suits(tile, nWidth))
        folded.emplace(tile, tones, nWidth);
}

void CThresholder::ThresholdRow(const uint8_t* gray, int64_t y, uint8_t* dst) const
{
    if (!folded) {
        ThresholdPixels(gray, y, dst, 0, nWidth);
        return;
    }
    // From bit 3 and 40 pixels wide, head is 5, wholeBytes 4, and the tail starts at pixel 37.
    // Folding needs 32 pixels or more, so the subtraction cannot wrap.
    const size_t head = (8 - nFirstBit) % 8;
    const size_t wholeBytes = (nWidth - head) / 8;
    ThresholdPixels(gray, y, dst, 0, head);
    folded->ThresholdBytes(gray + head, wholeBytes, TileColumn(head), TileRow(y), dst + (nFirstBit + head) / 8);
    ThresholdPixels(gray, y, dst, head + 8 * wholeBytes, nWidth);
}

void CThresholder::ThresholdPixels(const uint8_t* gray, int64_t y, uint8_t* dst, size_t begin, size_t end) const
{
    const uint8_t* tileRow = tile.Row(TileRow(y));
    for (size_t pixel = begin; pixel < end;) {
        const size_t bit = nFirstBit + pixel;
        const size_t room = 8 - bit % 8;
        const size_t count = std::min(room, end - pixel);
        const uint8_t* cells = tileRow + TileColumn(pixel);

        uint32_t dots = 0;
        for (size_t i = 0; i < count; ++i)
            dots = dots << 1 | (tones[gray[pixel + i]] + cells[i]) >> 8;
        // For bit 3 and count 2, room is 5 and the mask 0x18.
        const uint32_t mask = ((1U << count) - 1) << (room - count);
        dst[bit / 8] = static_cast<uint8_t>((dst[bit / 8] & ~mask) | dots << (room - count));
        pixel += count;
    }
}

size_t CThresholder::TileRow(int64_t y) const
{
    return FloorMod(y, tile.nHeight);
}

} // namespace glimo
