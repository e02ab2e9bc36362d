// The records that the host's objects hand out. The host owns them, and the module only reads them, except for
// CharMetrics, which is the other way round. A colour is a COLORREF, 0x00BBGGRR.
#pragma once

#include "WindowsRecords.h"

namespace glimo {

// A run of pixels in one row of a clip or a filled path. The lists need not be sorted.
struct Span {
    int32_t x;
    int32_t nLength; // 0 is skipped
    const Span* pNext;
};
static_assert(sizeof(Span) == 16 && offsetof(Span, nLength) == 4 && offsetof(Span, pNext) == 8);

inline constexpr uint32_t kPathBeginsFigure = 0x10;
inline constexpr uint32_t kPathClosesFigure = 0x80;
inline constexpr uint32_t kPathLastRecord = 0x100;

// The records of a path lie back to back: each one begins where the points of the one before end.
struct PathRecord {
    uint32_t dwFlags;
    uint32_t nPoints; // at least 1
    POINT aPoints[1]; // nPoints of them
};
static_assert(sizeof(PathRecord) == 16 && offsetof(PathRecord, nPoints) == 4 && offsetof(PathRecord, aPoints) == 8);

struct BrushInfo {
    uint8_t reserved0[4];
    uint32_t crColor; // of a solid brush
};
static_assert(sizeof(BrushInfo) == 8 && offsetof(BrushInfo, crColor) == 4);

inline constexpr uint32_t kTextScaleValid = 0x1;  // without it the scale is 1
inline constexpr uint32_t kTextTurnsGlyphs = 0x4; // glyphs are asked for in the orientation of the page

struct TextScaleInfo {
    uint32_t dwFlags;
    float fScale;
};
static_assert(sizeof(TextScaleInfo) == 8 && offsetof(TextScaleInfo, fScale) == 4);

inline constexpr uint32_t kFontDrawsBlanks = 0x10; // draws glyph 0 at the start of a text, and code-page blanks

struct FontInfo {
    uint32_t dwFontId; // for CApiRenderHost::GetGlyph; 0 when the font's rasteriser supplies the images instead
    uint8_t reserved4[48];
    float fPointSize;
    uint8_t reserved56[4];
    uint32_t dwWideStyle; // not 0: characters need a larger buffer
    uint8_t reserved64[48];
    uint32_t dwFontFlags;
};
static_assert(sizeof(FontInfo) == 116 && offsetof(FontInfo, fPointSize) == 52 &&
              offsetof(FontInfo, dwWideStyle) == 60 && offsetof(FontInfo, dwFontFlags) == 112);

// The size of a character image and its place relative to the character's position.
struct CharMetrics {
    uint32_t nWidth;
    int32_t nHeight;
    int32_t nOriginX; // from the position rightwards to the left edge
    int32_t nOriginY; // from the position upwards to the top edge
    uint8_t reserved16[8];
};
static_assert(sizeof(CharMetrics) == 24 && offsetof(CharMetrics, nHeight) == 4 &&
              offsetof(CharMetrics, nOriginX) == 8 && offsetof(CharMetrics, nOriginY) == 12);

struct RasterMetrics {
    uint8_t reserved0[24];
    int32_t nCellWidth; // in points
};
static_assert(sizeof(RasterMetrics) == 28 && offsetof(RasterMetrics, nCellWidth) == 24);

// The size of a glyph image and the offset of its top left corner from the glyph's position, before scaling.
struct GlyphMetrics {
    uint8_t reserved0[8];
    int32_t nOffsetX;
    int32_t nOffsetY;
    int32_t nWidth;
    int32_t nHeight;
};
static_assert(sizeof(GlyphMetrics) == 24 && offsetof(GlyphMetrics, nOffsetX) == 8 &&
              offsetof(GlyphMetrics, nOffsetY) == 12 && offsetof(GlyphMetrics, nWidth) == 16 &&
              offsetof(GlyphMetrics, nHeight) == 20);

// The start of the driver's private settings; the host's block may be longer.
struct DriverPrivateSettings {
    uint8_t reserved0[486];
    int16_t nBrightness;
    int16_t nContrast;
    uint8_t reserved490[158];
    uint16_t wPatternFlags; // bits 11 to 13: 2 enlarges brush patterns twice, 3 not at all, the rest four times
};
static_assert(sizeof(DriverPrivateSettings) == 650 && offsetof(DriverPrivateSettings, nBrightness) == 486 &&
              offsetof(DriverPrivateSettings, nContrast) == 488 &&
              offsetof(DriverPrivateSettings, wPatternFlags) == 648);

} // namespace glimo
