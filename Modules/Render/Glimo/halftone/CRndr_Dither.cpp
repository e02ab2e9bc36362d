/*
 * Keeps one threshold tile and dithers 8 bit gray images to 1 bit images with it. Setting a matrix
 * replaces the tile; dithering without one installs the built-in matrix, which then stays for
 * later calls.
 */
#include "CRndr_Dither.h"

#include "CThresholder.h"
#include "HalftoneTables.h"
#include "common/Pixels.h"

namespace glimo {

void CRndr_Dither::SetDitherMatrix(const uint8_t* matrix, uint32_t width, uint32_t height)
{
    pTile.reset();
    if (width == 0 || height == 0)
        return;

    nWidth = width;
    nHeight = height;
    nStride = TileStride(width);
    pTile = std::make_unique<uint8_t[]>(nStride * nHeight);
    // The caller's rows lie without padding, so cell (x, y) is at y * width + x, whereas the tile
    // has a stride of its own.
    FillTile(pTile.get(), nWidth, nHeight, [&](size_t x, size_t y) { return matrix[y * width + x]; });
}

void CRndr_Dither::SetDefaultDitherMatrix()
{
    SetDitherMatrix(reinterpret_cast<const uint8_t*>(&HalftoneMatrix16), std::size(HalftoneMatrix16[0]),
                    std::size(HalftoneMatrix16));
}

uint8_t CRndr_Dither::DitherGrayToMono(const DitherParams& params)
{
    if (pTile == nullptr)
        SetDefaultDitherMatrix();
    if (params.nWidth <= 0 || params.nHeight <= 0)
        return 1;

    // Of a tile that is larger than the image, only the corner that the image covers needs preparing.
    const size_t width = params.nWidth;
    const ThresholdTile tile{pTile.get(), std::min(nWidth, width), std::min<size_t>(nHeight, params.nHeight), nStride};
    const CThresholder thresholder(tile, MakeDitherTones(params.nBrightness, params.nContrast), width, 0, 0);

    for (int32_t y = 0; y < params.nHeight; ++y) {
        uint8_t* row = params.pDst + y * DibStride(params.nWidth, 1);
        thresholder.ThresholdRow(params.pSrc + y * DibStride(params.nWidth, 8), y, row);
        // Clears the bits behind the last pixel: for a width of 10, 0xFF00 >> 2 has the low byte
        // 0xC0, which keeps two pixels of row[1].
        if (width % 8 != 0)
            row[width / 8] &= static_cast<uint8_t>(0xFF00 >> width % 8);
    }
    return 1;
}

} // namespace glimo
