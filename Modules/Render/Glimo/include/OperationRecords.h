// The records that the host passes to the drawing and dithering operations. The module never writes to them.
//
// Coordinates are pixels with row 0 at the top, whichever way up a DIB is stored, and may take any value. A ROP3 is a
// GDI raster-operation code, of which only bits 16 to 23 count. A mix is a ROP2 code from 1 to 16 in the Windows
// order. Sources, masks, brushes and clips may be null.
#pragma once

#include "CApiObjBitmap.h"
#include "DrawingObjects.h"
#include "FontObjects.h"

namespace glimo {

inline constexpr uint32_t kRopSrcCopy = 0x00CC0020;
inline constexpr uint32_t kRopSrcAnd = 0x008800C6;
inline constexpr uint32_t kRopPatCopy = 0x00F00021;

inline constexpr uint32_t kMixNop = 11;
inline constexpr uint32_t kMixCopyPen = 13;

inline constexpr uint32_t kBltForceSrcAnd = 0x1; // kRopSrcAnd takes the place of both ROP3 codes

struct BitBltParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjBitmap* pSrcBitmap;
    CApiObjBitmap* pMaskBitmap;
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    int32_t xDst, yDst, cx, cy;
    int32_t xSrc, ySrc;
    int32_t xMask, yMask;
    uint32_t dwRop3Fg; // for the 1 bits of the mask's colour, and everywhere without a mask
    uint32_t dwRop3Bg; // for its 0 bits
    uint32_t dwFlags;
    uint8_t reserved84[4];
};
static_assert(sizeof(BitBltParams) == 88 && offsetof(BitBltParams, pSrcBitmap) == 8 &&
              offsetof(BitBltParams, pMaskBitmap) == 16 && offsetof(BitBltParams, pBrush) == 24 &&
              offsetof(BitBltParams, pClip) == 32 && offsetof(BitBltParams, xDst) == 40 &&
              offsetof(BitBltParams, xSrc) == 56 && offsetof(BitBltParams, xMask) == 64 &&
              offsetof(BitBltParams, dwRop3Fg) == 72 && offsetof(BitBltParams, dwFlags) == 80);

// Unlike the other records, this one begins with the source.
struct StretchBltParams {
    CApiObjBitmap* pSrcBitmap;
    CApiObjBitmap* pDstBitmap;
    CApiObjBitmap* pMaskBitmap; // sampled like the source, from its own corner
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    int32_t xSrc, ySrc, cxSrc, cySrc;
    int32_t xDst, yDst, cxDst, cyDst; // a negative extent mirrors: the image runs left or up from xDst or yDst
    int32_t xMask, yMask;
    uint8_t reserved80[12];
    uint32_t dwRop3Fg;
    uint32_t dwRop3Bg;
    uint8_t reserved100[12];
    uint32_t dwFlags;
    uint8_t reserved116[4];
};
static_assert(sizeof(StretchBltParams) == 120 && offsetof(StretchBltParams, pDstBitmap) == 8 &&
              offsetof(StretchBltParams, pMaskBitmap) == 16 && offsetof(StretchBltParams, pBrush) == 24 &&
              offsetof(StretchBltParams, pClip) == 32 && offsetof(StretchBltParams, xSrc) == 40 &&
              offsetof(StretchBltParams, xDst) == 56 && offsetof(StretchBltParams, xMask) == 72 &&
              offsetof(StretchBltParams, dwRop3Fg) == 92 && offsetof(StretchBltParams, dwFlags) == 112);

struct PatBltParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjClip* pClip;
    CApiObjBrush* pBrush;
    RECT rcDst;
    uint32_t dwRop3Fg;
    uint32_t dwRop3Bg; // has no effect, as there is no mask
};
static_assert(sizeof(PatBltParams) == 48 && offsetof(PatBltParams, pClip) == 8 &&
              offsetof(PatBltParams, pBrush) == 16 && offsetof(PatBltParams, rcDst) == 24 &&
              offsetof(PatBltParams, dwRop3Fg) == 40);

struct FillRectParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    uint8_t reserved24[16];
    const RECT* pRects;
    int32_t nRects;
    uint8_t reserved52[4];
};
static_assert(sizeof(FillRectParams) == 56 && offsetof(FillRectParams, pBrush) == 8 &&
              offsetof(FillRectParams, pClip) == 16 && offsetof(FillRectParams, pRects) == 40 &&
              offsetof(FillRectParams, nRects) == 48);

inline constexpr uint32_t kFillPathWinding = 0x1; // without it the path is filled alternately

struct FillPathParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    CApiObjPath* pPath; // not null
    RECT rcBounds;      // nothing outside it is filled
    uint32_t nMixFg;
    uint32_t nMixBg; // draws nothing, as there is no mask
    uint32_t dwFlags;
    uint8_t reserved60[4];
};
static_assert(sizeof(FillPathParams) == 64 && offsetof(FillPathParams, pBrush) == 8 &&
              offsetof(FillPathParams, pClip) == 16 && offsetof(FillPathParams, pPath) == 24 &&
              offsetof(FillPathParams, rcBounds) == 32 && offsetof(FillPathParams, nMixFg) == 48 &&
              offsetof(FillPathParams, dwFlags) == 56);

struct LineToParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjClip* pClip;
    CApiObjBrush* pBrush; // gives the colour; black without one
    POINT ptA, ptB;       // not read
    int32_t nPoints;
    uint8_t reserved44[4];
    const POINT* pPoints;
    uint32_t dwMix;
    uint8_t reserved60[4];
};
static_assert(sizeof(LineToParams) == 64 && offsetof(LineToParams, pClip) == 8 &&
              offsetof(LineToParams, pBrush) == 16 && offsetof(LineToParams, nPoints) == 40 &&
              offsetof(LineToParams, pPoints) == 48 && offsetof(LineToParams, dwMix) == 56);

struct StrokePathParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjClip* pClip;
    CApiObjPath* pPath;
    CApiObjPen* pPen;
    POINT ptA, ptB; // not read
    uint8_t reserved48[4];
    uint32_t dwMix;
    uint32_t dwMix2; // kMixNop here cancels the stroke too; any other value has no effect
    uint8_t reserved60[4];
};
static_assert(sizeof(StrokePathParams) == 64 && offsetof(StrokePathParams, pClip) == 8 &&
              offsetof(StrokePathParams, pPath) == 16 && offsetof(StrokePathParams, pPen) == 24 &&
              offsetof(StrokePathParams, dwMix) == 52 && offsetof(StrokePathParams, dwMix2) == 56);

// As the dwMix of a font whose id is 0: the ink is ANDed onto the destination. Any other value paints it.
inline constexpr uint32_t kTextMixAnd = 0x00A803A9;

struct TextOutParams {
    CApiObjBitmap* pDstBitmap;
    CApiObjFont* pFont;
    CApiObjClip* pClip;
    CApiObjBrush* pBrush;
    uint8_t reserved32[24];
    const uint16_t* pText; // glyph indices, at least one; for font id 0, UTF-16 text, which a 0 ends early
    int32_t nChars;
    uint8_t reserved68[4];
    const POINT* pPositions; // one for each entry of the text
    uint8_t reserved80[36];
    uint32_t dwMix; // for host glyphs a mix; kMixCopyPen paints the ink and leaves the rest of the box alone
};
static_assert(sizeof(TextOutParams) == 120 && offsetof(TextOutParams, pFont) == 8 &&
              offsetof(TextOutParams, pClip) == 16 && offsetof(TextOutParams, pBrush) == 24 &&
              offsetof(TextOutParams, pText) == 56 && offsetof(TextOutParams, nChars) == 64 &&
              offsetof(TextOutParams, pPositions) == 72 && offsetof(TextOutParams, dwMix) == 116);

struct DitherParams {
    const uint8_t* pSrc; // nHeight rows of 8-bit gray, each padded to 4 bytes
    uint8_t* pDst;       // nHeight rows of one bit per pixel, each padded to 4 bytes
    uint8_t reserved16[8];
    int32_t nWidth;
    int32_t nHeight;
    int32_t nContrast;
    int32_t nBrightness;
};
static_assert(sizeof(DitherParams) == 40 && offsetof(DitherParams, pDst) == 8 && offsetof(DitherParams, nWidth) == 24 &&
              offsetof(DitherParams, nHeight) == 28 && offsetof(DitherParams, nContrast) == 32 &&
              offsetof(DitherParams, nBrightness) == 36);

} // namespace glimo
