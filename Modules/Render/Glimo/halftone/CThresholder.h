// The threshold stage of the dither screen and of the scaled halftone: gray rows in, one-bit rows out.
#pragma once

#include "kernels/CFoldedTile.h"

#include <optional>

namespace glimo {

class CThresholder {
public:
    // For rows of width pixels, whose first goes to bit firstBit, 0 to 7 from the left, of a row's first byte and lies
    // in column x of the screen. The screen is the tile, repeated in all four directions.
    CThresholder(const ThresholdTile& screenTile, const ToneTable& toneTable, size_t width, size_t firstBit, int64_t x);

    // Both write a row that lies in row y of the screen, and leave the bits around it as they are.
    void ThresholdRow(const uint8_t* gray, int64_t y, uint8_t* dst) const;

    // The general path, for the pixels from begin up to end of such a row.
    void ThresholdPixels(const uint8_t* gray, int64_t y, uint8_t* dst, size_t begin, size_t end) const;

private:
    size_t TileColumn(size_t pixel) const { return (nFirstColumn + pixel) % tile.nWidth; }
    size_t TileRow(int64_t y) const;

    ThresholdTile tile;
    ToneTable tones;
    size_t nWidth;
    size_t nFirstBit;
    size_t nFirstColumn;
    std::optional<CFoldedTile> folded;
};

} // namespace glimo
