// The dither screen of a render object: ordered dither of gray rows with a caller's matrix or the built-in one.
#pragma once

#include "OperationRecords.h"

#include <memory>

namespace glimo {

class CRndr_Dither {
public:
    // A side of 0, like a failure to allocate, leaves the screen without a tile.
    void SetDitherMatrix(const uint8_t* matrix, uint32_t width, uint32_t height);

    // A screen without a tile takes the built-in matrix first. Answers 1.
    uint8_t DitherGrayToMono(const DitherParams& params);

private:
    void SetDefaultDitherMatrix();

    std::unique_ptr<uint8_t[]> pTile; // the cells of a ThresholdTile
    size_t nWidth = 0;
    size_t nHeight = 0;
    size_t nStride = 0;
};

} // namespace glimo
