// The sampler of the scaled halftone: source rows of any format in, gray rows of the destination's width out.
#pragma once

#include "CSampleAxis.h"
#include "GrayFetchers.h"

#include <optional>
#include <vector>

namespace glimo {

// A bottom-up DIB.
struct SourceImage {
    const uint8_t* pBits;
    int64_t nStride;
    int32_t nHeight;
    uint32_t nBitCount;
    uint32_t dwCompression;
    const RGBQUAD* pColorTable; // or the masks
};

struct GrayFormat;

class CGraySampler {
public:
    CGraySampler(const SourceImage& image, const CSampleAxis& columnAxis, size_t width);

    // The width gray values of a row, counted in memory; all black when the source cannot be read. They stay valid
    // until the next call.
    const uint8_t* GrayRow(size_t row);

    // The general path, for the bits of one row of a source that can be read.
    void FetchScaledGrayRow(const uint8_t* bits, uint8_t* out) const;

private:
    void FetchWithKernels(const uint8_t* bits, uint8_t* out);

    SourceImage source;
    const GrayFormat* pFormat; // null when the source cannot be read
    CSampleAxis columns;
    size_t nWidth;
    bool bUsesKernels;

    std::optional<size_t> lastRow;
    std::vector<uint8_t> gray;
    std::vector<uint8_t> run; // the gray values of the source columns that an enlarged row covers
};

} // namespace glimo
