// The two operations differ only in their geometry. Both walk upwards from the bottom row, as the rows lie in memory.
#include "Halftone.h"

#include "CThresholder.h"
#include "HalftoneTables.h"

namespace glimo {
namespace {

constexpr int16_t kFineQuality = 1200; // dots per inch

// A matrix whose first index is the column, as a tile.
template <size_t Width, size_t Height>
struct BuiltInTile {
    constexpr explicit BuiltInTile(const uint8_t (&matrix)[Width][Height])
    {
        FillTile(aCells, Width, Height, [&](size_t x, size_t y) { return matrix[x][y]; });
    }

    ThresholdTile View() const { return {aCells, Width, Height, TileStride(Width)}; }

    uint8_t aCells[TileStride(Width) * Height]{};
};

constexpr BuiltInTile kNormalTile(HalftoneMatrix16);
constexpr BuiltInTile kFineTile(HalftoneMatrix1200);

// The destination pixels that an operation makes.
struct Patch {
    uint8_t* pBottomLeft; // the byte of the bottom left pixel
    int64_t nStride;
    size_t nFirstBit; // that pixel's place in it
    int64_t nWidth, nHeight;
    int64_t xScreen, yScreen; // and its place on the screen
};

bool PrintsFine(CApiRenderHost& host)
{
    return host.GetDeviceSettings()->GetDevmode()->dmPrintQuality == kFineQuality;
}

void HalftonePatch(const SourceImage& source, const CSampleAxis& columns, const CSampleAxis& rows, const Patch& patch,
                   const HalftoneTone& tone, bool fine)
{
    CGraySampler sampler(source, columns, patch.nWidth);
    const CThresholder thresholder(fine ? kFineTile.View() : kNormalTile.View(),
                                   MakeHalftoneTones(tone.nBrightness, tone.nContrast, tone.bToneCurve && !fine),
                                   patch.nWidth, patch.nFirstBit, patch.xScreen);
    for (int64_t i = 0; i < patch.nHeight; ++i)
        thresholder.ThresholdRow(sampler.GrayRow(rows.At(i)), patch.yScreen - i, patch.pBottomLeft + i * patch.nStride);
}

// The row in memory of a rectangle's bottom row.
int64_t BottomRow(int32_t imageHeight, int32_t top, int64_t height)
{
    return int64_t{imageHeight} - top - height;
}

// Scales srcExtent pixels from low on to dstExtent. A mirrored axis starts one step below its upper edge. That step is
// taken from edge + inset, and the inset taken off afterwards, which decides how the start is rounded.
CSampleAxis WholeAxis(int64_t low, int32_t srcExtent, int32_t dstExtent, int32_t inset)
{
    const int64_t edge = low + srcExtent;
    const double step = static_cast<double>(srcExtent) / dstExtent;
    const double start = dstExtent > 0 ? static_cast<double>(low) : (static_cast<double>(edge + inset) + step) - inset;
    return {start, step, low, edge - 1};
}

// The same without mirroring and without the first samples, whose number counts in single precision only.
CSampleAxis ClippedAxis(int64_t low, int32_t srcExtent, int32_t dstExtent, int64_t skipped)
{
    const double step = static_cast<double>(srcExtent) / dstExtent;
    const double start = static_cast<double>(low) + double{static_cast<float>(skipped)} * step;
    return {start, step, low, low + srcExtent - 1};
}

bool IsEmpty(const HalftoneRect& rect)
{
    return rect.cx <= 0 || rect.cy <= 0;
}

} // namespace

uint32_t HalftoneImage(CApiRenderHost& host, const SourceImage& source, const HalftoneRect& from,
                       const MonoImage& destination, const HalftoneRect& to, POINT phase, const HalftoneTone& tone)
{
    const bool fine = PrintsFine(host);
    if (IsEmpty(from) || to.cx == 0 || to.cy == 0)
        return 1;

    const int64_t height = Magnitude(to.cy);
    const int64_t offset = BottomRow(destination.nHeight, to.y, height) * destination.nStride + (to.x >> 3);
    const Patch patch{.pBottomLeft = destination.pBits + offset,
                      .nStride = destination.nStride,
                      .nFirstBit = static_cast<size_t>(to.x & 7),
                      .nWidth = Magnitude(to.cx),
                      .nHeight = height,
                      .xScreen = int64_t{to.x} + phase.x,
                      .yScreen = to.y + height - 1 + phase.y};
    const CSampleAxis columns = WholeAxis(from.x, from.cx, to.cx, 0);
    const CSampleAxis rows = WholeAxis(BottomRow(source.nHeight, from.y, from.cy), from.cy, to.cy, from.y);
    HalftonePatch(source, columns, rows, patch, tone, fine);
    return 1;
}

uint32_t HalftoneBitmap(CApiRenderHost& host, CApiObjBitmap& bitmap, const HalftoneRect& from, const HalftoneRect& to,
                        const RECT* clip, uint8_t* dstBits, int32_t dstStride, const HalftoneTone& tone)
{
    const BITMAPINFOHEADER* header = bitmap.GetInfoHeader();
    if (header == nullptr)
        return 1;
    const uint8_t* bits = bitmap.GetBits();
    const uint32_t stride = bitmap.GetStride();
    const RGBQUAD* colors = bitmap.GetColorTable();
    const SourceImage source{bits, stride, header->biHeight, header->biBitCount, header->biCompression, colors};
    if (clip == nullptr || IsEmpty(to))
        return 1;

    const bool fine = PrintsFine(host);
    const Patch patch{.pBottomLeft = dstBits,
                      .nStride = dstStride,
                      .nFirstBit = 0,
                      .nWidth = int64_t{clip->right} - clip->left,
                      .nHeight = int64_t{clip->bottom} - clip->top,
                      .xScreen = clip->left,
                      .yScreen = int64_t{clip->bottom} - 1};
    if (IsEmpty(from) || patch.nWidth <= 0 || patch.nHeight <= 0)
        return 1;

    const int64_t rowsBelowClip = int64_t{to.y} + to.cy - clip->bottom;
    const CSampleAxis columns = ClippedAxis(from.x, from.cx, to.cx, int64_t{clip->left} - to.x);
    const CSampleAxis rows = ClippedAxis(BottomRow(source.nHeight, from.y, from.cy), from.cy, to.cy, rowsBelowClip);
    HalftonePatch(source, columns, rows, patch, tone, fine);
    return 1;
}

} // namespace glimo
