/*
 * Replaces each cell by a count of gray values, then makes dots by plain addition, eight to a
 * byte. The constructor folds the tones in, so the table is not needed afterwards. Each stored row
 * is long enough for a block to start in any column without wrapping.
 */
#include "CFoldedTile.h"

#include "common/Pixels.h"

namespace glimo {
namespace {

constexpr size_t kBlockPixels = 256;
constexpr size_t kMinRowWidth = 32;
constexpr size_t kMaxFoldedCells = size_t{1} << 21;

size_t FoldedStride(const ThresholdTile& tile, size_t rowWidth)
{
    return tile.nWidth + std::min(rowWidth, kBlockPixels);
}

// For each value of a cell, how many gray values it lets come out white.
std::array<uint16_t, 256> CountWhites(const ToneTable& tones)
{
    std::array<uint16_t, 256> whites;
    size_t count = 0;
    for (size_t cell = 0; cell < whites.size(); ++cell) {
        // The count carries over between cells, as a higher cell lets no fewer values pass. With
        // unchanged tones, cell 100 stops at 100: gray 156 passes, 155 does not.
        while (count < tones.size() && tones[255 - count] + cell > 255)
            ++count;
        whites[cell] = static_cast<uint16_t>(count);
    }
    return whites;
}

// Packs eight bytes of 0 or 1, the first into the highest bit. No two terms of the product meet, so nothing carries.
uint8_t PackDots(const uint8_t* dots)
{
    // Byte i starts at bit 8i of the word and moves up by 63 - 9i, to bit 63 - i.
    return static_cast<uint8_t>(Load<uint64_t>(dots) * 0x8040201008040201 >> 56);
}

} // namespace

bool CFoldedTile::Suits(const ThresholdTile& tile, size_t rowWidth)
{
    return rowWidth >= kMinRowWidth && FoldedStride(tile, rowWidth) * tile.nHeight <= kMaxFoldedCells;
}

CFoldedTile::CFoldedTile(const ThresholdTile& tile, const ToneTable& tones, size_t rowWidth)
    : nWidth(tile.nWidth), nStride(FoldedStride(tile, rowWidth)),
      pCells(std::make_unique_for_overwrite<uint16_t[]>(nStride * tile.nHeight))
{
    const std::array<uint16_t, 256> whites = CountWhites(tones);
    for (size_t y = 0; y < tile.nHeight; ++y) {
        uint16_t* row = &pCells[y * nStride];
        std::transform(tile.Row(y), tile.Row(y) + nWidth, row, [&](uint8_t cell) { return whites[cell]; });
        // The filled part is whole periods, so copying it from the start continues the pattern,
        // and source and target never overlap.
        for (size_t filled = nWidth; filled < nStride; filled *= 2)
            std::copy_n(row, std::min(filled, nStride - filled), row + filled);
    }
}

void CFoldedTile::ThresholdBytes(const uint8_t* gray, size_t count, size_t tileColumn, size_t tileRow,
                                 uint8_t* dst) const
{
    while (count > 0) {
        const size_t bytes = std::min(count, kBlockPixels / 8);
        const uint16_t* cells = &pCells[tileRow * nStride + tileColumn];
        uint8_t dots[kBlockPixels];
        for (size_t i = 0; i < 8 * bytes; ++i)
            dots[i] = static_cast<uint8_t>((gray[i] + cells[i]) >> 8);
        for (size_t i = 0; i < bytes; ++i)
            dst[i] = PackDots(dots + 8 * i);

        gray += 8 * bytes;
        dst += bytes;
        count -= bytes;
        // Only a full block can be followed by another, so the step is fixed.
        tileColumn = (tileColumn + kBlockPixels) % nWidth;
    }
}

} // namespace glimo
