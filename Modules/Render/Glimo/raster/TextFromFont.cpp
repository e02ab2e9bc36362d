// Text whose characters the font's rasteriser renders on request. Each is copied into a bitmap that the host makes, and
// drawn as the source of one transfer.
#include "CBitBlt.h"
#include "CGlyphBitmap.h"
#include "frame/CGlimo.h"
#include "platform/Platform.h"

#include <vector>

namespace glimo {
namespace {

constexpr uint32_t kRopPaintInk = Rop3Code(0xE2);
constexpr uint32_t kRopAndInk = Rop3Code(0xA2);

constexpr uint32_t kCodePageJapanese = 932;
constexpr uint32_t kCodePageKorean = 949;
constexpr uint16_t kSpace = 0x0020;
constexpr uint16_t kIdeographicSpace = 0x3000;

constexpr int32_t kPointsPerInch = 72;
constexpr uint32_t kBufferMargin = 100;

std::vector<uint16_t> CopyText(const TextOutParams& params)
{
    // The array may end at a 0 well before nChars.
    int32_t length = 0;
    while (length < params.nChars && params.pText[length] != 0)
        ++length;
    return {params.pText, params.pText + length};
}

bool IsSkippedBlank(uint16_t character, const FontInfo& font, CApiRenderHost& host)
{
    const bool skips = (font.dwFontFlags & kFontDrawsBlanks) == 0;
    if (platform::GetActiveCodePage() == kCodePageKorean && host.GetTextMode() != kTextModeDrawsBlanks && skips &&
        character == kSpace)
        return true;
    return platform::GetActiveCodePage() == kCodePageJapanese && skips && character == kIdeographicSpace;
}

int32_t WrappingProduct(int32_t a, int32_t b)
{
    return static_cast<int32_t>(int64_t{a} * b);
}

uint32_t StyleFactor(const FontInfo& font, CApiObjFontRaster& raster)
{
    if (raster.IsExtraWideStyle() != 0)
        return 5;
    return raster.IsWideStyle() != 0 || font.dwWideStyle != 0 ? 3 : 1;
}

// Twice the bytes of a character cell, more for wide styles. An absurd font makes the estimate wrap, which does no
// harm: the rasteriser is told the size that comes out.
uint32_t EstimateGlyphBufferSize(CApiObjFont& fontObject, CApiObjFontRaster& raster, CApiRenderHost& host)
{
    const FontInfo& font = *fontObject.GetFontInfo();
    const int32_t dpi = host.GetDeviceSettings()->GetDevmode()->dmYResolution;
    const int32_t height =
        TruncateInto(font.fPointSize * static_cast<float>(dpi) / kPointsPerInch, INT32_MIN, INT32_MAX);

    const RasterMetrics* cell = raster.GetMetrics();
    if (cell == nullptr)
        cell = raster.GetAltMetrics();
    const int32_t width =
        cell != nullptr ? std::min(WrappingProduct(cell->nCellWidth, dpi) / kPointsPerInch, WrappingProduct(height, 3))
                        : WrappingProduct(height, 2);

    const int32_t rowBytes = static_cast<int32_t>(int64_t{width} + 7) >> 3;
    return static_cast<uint32_t>(WrappingProduct(rowBytes, height)) * 2 * StyleFactor(font, raster) + kBufferMargin;
}

// Answers false when the host cannot give the bitmap any bits.
bool FillCharBitmap(CApiObjBitmap& bitmap, const CharMetrics& metrics, const uint8_t* image, uint32_t imageBytes)
{
    BITMAPINFOHEADER& header = *bitmap.GetInfoHeader();
    CGlyphBitmap::DescribeInk(header, static_cast<int32_t>(metrics.nWidth), metrics.nHeight);
    CGlyphBitmap::SetInkColors(bitmap.GetColorTable()); // the host may have no table until the header calls for one
    if (bitmap.AllocateBits(nullptr) == nullptr)
        return false;
    std::copy_n(image, std::min(imageBytes, header.biSizeImage), bitmap.GetBits());
    return true;
}

// Character positions wrap at 16 bits, and hosts may rely on it.
void PlaceCharacter(BitBltParams& transfer, const CharMetrics& metrics, POINT position)
{
    transfer.xDst = static_cast<int16_t>(int64_t{position.x} + metrics.nOriginX);
    transfer.yDst = static_cast<int16_t>(int64_t{position.y} - metrics.nOriginY);
    transfer.cx = static_cast<int32_t>(metrics.nWidth);
    transfer.cy = metrics.nHeight;
}

} // namespace

uint8_t CGlimo::RenderTextOutFromFont(const TextOutParams& params)
{
    const CTraceScope scope("CGlimo::RenderTextOut");
    const std::vector<uint16_t> text = CopyText(params);
    if (text.empty())
        return 0;

    CApiObjFontRaster& raster = *params.pFont->GetRaster();
    const FontInfo& font = *params.pFont->GetFontInfo();
    BitBltParams transfer = MakeBrushTransfer(params, params.dwMix == kTextMixAnd ? kRopAndInk : kRopPaintInk);

    for (size_t i = 0; i < text.size(); ++i) {
        if (IsSkippedBlank(text[i], font, *pHost))
            continue;
        const uint32_t size = EstimateGlyphBufferSize(*params.pFont, raster, *pHost);
        if (size == 0)
            continue;

        const auto image = std::make_unique_for_overwrite<uint8_t[]>(size);
        CharMetrics metrics{};
        const uint32_t written = raster.GetCharBitmap(text[i], image.get(), size, &metrics, 1);
        if (written == 0 || written == kNoCharImage)
            continue;

        const HostBitmapPtr bitmap(pHost->CreateBitmap(0));
        if (FillCharBitmap(*bitmap, metrics, image.get(), std::min(written, size))) {
            transfer.pSrcBitmap = bitmap.get();
            PlaceCharacter(transfer, metrics, params.pPositions[i]);
            RenderBitBlt(transfer, nullptr);
        }
    }
    return 1;
}

} // namespace glimo
