// A threshold matrix in the form in which rows are compared with it.
//
// A cell holds 255 less its threshold, so adding a gray value carries into bit 8 exactly when the dot is white. Each
// row runs on into its next period, so the cells of an output byte lie side by side wherever it begins.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glimo {

struct ThresholdTile {
    const uint8_t* pCells;
    size_t nWidth;  // the period across, at least 1
    size_t nHeight; // the period down, at least 1
    size_t nStride;

    const uint8_t* Row(size_t y) const { return pCells + y * nStride; }
};

constexpr size_t TileStride(size_t width)
{
    return width + 7;
}

// Fills height rows of TileStride(width) cells from thresholdAt(x, y).
template <class Matrix>
constexpr void FillTile(uint8_t* cells, size_t width, size_t height, Matrix thresholdAt)
{
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < TileStride(width); ++x)
            *cells++ = static_cast<uint8_t>(255 - thresholdAt(x % width, y));
    }
}

} // namespace glimo
