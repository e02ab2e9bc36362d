// Text whose glyphs the render host supplies as ready images. Each is scaled and drawn as the source of one transfer.
#include "CBitBlt.h"
#include "CGlyphBitmap.h"
#include "MonoBitmaps.h"
#include "frame/CGlimo.h"

#include <optional>

namespace glimo {
namespace {

constexpr int32_t kHostAlignment = 1;
constexpr int32_t kDibAlignment = 4;
constexpr size_t kLargestImage = INT32_MAX;

// Above this size, only the visible part of a glyph is scaled.
constexpr size_t kLargestWholeImage = size_t{64} * 1024;

// With the glyph as the source, bits 3 and 2 of mix - 1 choose what happens to the ink, and bits 1 and 0 what happens
// to the rest of its box: nothing, brush OR destination, brush AND destination, or the brush alone.
constexpr uint32_t MixToMaskRop(uint32_t mix)
{
    const uint32_t choices = (mix - 1) & 0xF;
    return Rop3Code((choices | 0xA) << 4 | (~choices & 0xA));
}

int32_t RequestRotation(CApiRenderHost& host)
{
    if ((host.GetTextScale()->dwFlags & kTextTurnsGlyphs) == 0)
        return 0;
    return host.GetDeviceSettings()->GetDevmode()->dmOrientation == kOrientationPortrait ? -1 : 1;
}

// Nothing when the product is not a number within 32 bits.
std::optional<int32_t> Scaled(int32_t value, float scale)
{
    constexpr float kLimit = 0x1p31F;
    const float product = static_cast<float>(value) * scale;
    return product >= -kLimit && product < kLimit ? std::optional(static_cast<int32_t>(product)) : std::nullopt;
}

// Sets the rectangle of a glyph's transfer. False for a glyph that scales to nothing, or to more than can be drawn.
bool PlaceGlyph(BitBltParams& transfer, const GlyphMetrics& metrics, POINT position, float scale)
{
    const int32_t width = Scaled(metrics.nWidth, scale).value_or(0);
    const int32_t height = Scaled(metrics.nHeight, scale).value_or(0);
    const std::optional<int32_t> right = Scaled(metrics.nOffsetX, scale);
    const std::optional<int32_t> down = Scaled(metrics.nOffsetY, scale);
    // A negative scale would turn negative metrics into a size that looks sound.
    if (scale < 0 || width <= 0 || height <= 0 || !right || !down ||
        CalcImageSize(width, height, 1, kDibAlignment) > kLargestImage)
        return false;

    transfer.xDst = SaturateToInt32(int64_t{position.x} + *right);
    transfer.yDst = SaturateToInt32(int64_t{position.y} + *down);
    transfer.cx = width;
    transfer.cy = height;
    return true;
}

void DrawWholeGlyph(BitBltParams params, const MonoRows& image, uint16_t patternEnlarge)
{
    const auto bits = std::make_unique_for_overwrite<uint8_t[]>(CalcImageSize(params.cx, params.cy, 1, kDibAlignment));
    ScaleMonoBitmap(image, bits.get(), kDibAlignment, {params.cx, params.cy});
    CGlyphBitmap source(bits.get(), params.cx, params.cy);
    params.pSrcBitmap = &source;
    CBitBlt(params, nullptr, patternEnlarge).Run();
}

// Lets the transfer clip first, with a source that has no bits yet.
void DrawVisiblePartOfGlyph(BitBltParams params, const MonoRows& image, uint16_t patternEnlarge)
{
    CGlyphBitmap pending(nullptr, params.cx, params.cy);
    params.pSrcBitmap = &pending;
    CBitBlt transfer(params, nullptr, patternEnlarge);
    if (!transfer.Prepare())
        return;

    const RECT& visible = transfer.VisibleBounds();
    const int32_t width = visible.right - visible.left;
    const int32_t height = visible.bottom - visible.top;
    const auto bits = std::make_unique_for_overwrite<uint8_t[]>(CalcImageSize(width, height, 1, kDibAlignment));
    ScaleMonoWindow(image, bits.get(), kDibAlignment, {params.cx, params.cy},
                    MakeRect(visible.left - params.xDst, visible.top - params.yDst, width, height));
    CGlyphBitmap source(bits.get(), width, height);
    transfer.UseVisibleSource(source);
    transfer.Draw();
}

} // namespace

uint8_t CGlimo::RenderTextOut(const TextOutParams* params)
{
    const CTraceScope scope("CGlimo::RenderTextOut");
    const FontInfo& font = *params->pFont->GetFontInfo();
    if (font.dwFontId == 0)
        return RenderTextOutFromFont(*params);
    if (params->pText[0] == 0 && (font.dwFontFlags & kFontDrawsBlanks) == 0)
        return 0;

    const TextScaleInfo& textScale = *pHost->GetTextScale();
    const float scale = (textScale.dwFlags & kTextScaleValid) != 0 ? textScale.fScale : 1.0F;
    BitBltParams transfer = MakeBrushTransfer(*params, MixToMaskRop(params->dwMix));

    for (int32_t i = 0; i < params->nChars; ++i) {
        CApiObjGlyph* glyph = pHost->GetGlyph(font.dwFontId, params->pText[i]);
        if (glyph == nullptr)
            continue;
        const int32_t rotation = RequestRotation(*pHost);
        const GlyphMetrics& metrics = *glyph->GetMetrics(rotation);
        if (!PlaceGlyph(transfer, metrics, params->pPositions[i], scale))
            continue;

        const Size size = {metrics.nWidth, metrics.nHeight};
        const MonoRows image = {glyph->GetBits(rotation), kHostAlignment, size};
        if (CalcImageSize(transfer.cx, transfer.cy, 1, kDibAlignment) <= kLargestWholeImage)
            DrawWholeGlyph(transfer, image, wPatternEnlarge);
        else
            DrawVisiblePartOfGlyph(transfer, image, wPatternEnlarge);
    }
    return 1;
}

} // namespace glimo
