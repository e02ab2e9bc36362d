// The part of the render object that does not draw: its host, the clip list and the substitute bitmap, and the slots
// that lead to the halftoning and the encoders.
#pragma once

#include "CApiRender.h"
#include "encode/CRndr_DCT.h"
#include "halftone/CRndr_Dither.h"

#include <memory>

namespace glimo {

// Holds what must outlast a single call: the host, the clip rectangles, the lent bitmap, and the
// states of the JPEG encoder and the dithering. The drawing class derives from it and reaches only
// the host directly, as the rest is private.
class CRndrCommon : public CApiRender {
public:
    // Must come before GetRenderBitmap, which uses the host without a test for null.
    void SetHost(CApiRenderHost* host) override { pHost = host; }
    // The value is only kept for GetHostValue, and starts as 0.
    void SetHostValue(uint32_t value) override { dwHostValue = value; }
    uint32_t GetHostValue() override { return dwHostValue; }

    // Answers 0 only for a null clip. For a complex clip it stores one rectangle for each span of
    // each row, so the list can grow far longer than the region's own.
    uint32_t SetClipRegion(CApiObjClip* clip, void* unused) override;
    uint32_t ResetClipRegion() override;
    // Answers the number of rectangles behind *rects, or kMissingClipRect, which callers must test
    // before they use the answer as a count. The array belongs to this object or to the clip, so
    // the caller must not free it. With a null clip, or a region without rectangles, *rects stays
    // as it was.
    uint32_t GetClipRects(CApiObjClip* clip, const RECT** rects) override;
    // Lends one substitute at a time: a further call overwrites the record of the earlier one.
    // Each loan is to be ended with ReleaseRenderBitmap.
    CApiObjBitmap* GetRenderBitmap(CApiObjBitmap* bitmap, int32_t width, int32_t height) override;
    // Deletes the substitute and answers the bitmap that it stood for, which the caller can then
    // use again.
    CApiObjBitmap* ReleaseRenderBitmap(CApiObjBitmap* substitute) override;

    // HalftoneSlots.cpp
    void SetDitherMatrix(const uint8_t* pMatrix, uint32_t nWidth, uint32_t nHeight) override;
    uint8_t DitherGrayToMono(const DitherParams* params) override;
    uint32_t HalftoneImageEx(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc, int32_t xDst,
                             int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst, int32_t cyDst,
                             int32_t nSrcStride, int32_t nDstStride, const RGBQUAD* pColorTable, uint32_t nSrcBitCount,
                             int32_t xPhase, int32_t yPhase, int32_t nSrcBitmapHeight, int32_t nDstBitmapHeight,
                             uint32_t dwSrcCompression, uint8_t bToneCurve, int32_t nBrightness,
                             int32_t nContrast) override;
    uint32_t HalftoneImage(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc, int32_t xDst,
                           int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst, int32_t cyDst, int32_t nSrcStride,
                           int32_t nDstStride, const RGBQUAD* pColorTable, uint32_t nSrcBitCount, int32_t xPhase,
                           int32_t yPhase, int32_t nSrcBitmapHeight, int32_t nDstBitmapHeight,
                           uint32_t dwSrcCompression, uint8_t bToneCurve) override;
    uint32_t HalftoneBitmapEx(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc,
                              int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst, const RECT* prcClip,
                              uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve, int32_t nBrightness,
                              int32_t nContrast) override;
    uint32_t HalftoneBitmap(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc,
                            int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst, const RECT* prcClip,
                            uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve) override;
    const RECT* ShouldClipImage(int32_t x, int32_t y, int32_t cx, int32_t cy, CApiObjClip* pClip) override;
    uint8_t ReadBitmapPixels(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t nDirX, int32_t nDirY,
                             CApiObjBitmap* pBitmap, uint8_t* pDst) override;
    uint32_t Classify16BitFormat(uint32_t dwCompression, const uint32_t* pMasks) override;
    uint32_t Classify32BitFormat(uint32_t dwCompression, const uint32_t* pMasks) override;
    uint32_t ExtractLineSegment(uint8_t nBitCount, int32_t nFirst, int32_t nLast, const uint8_t* pSrc, uint8_t* pDst,
                                int32_t nMaxBytes) override;
    uint32_t RotateBitmap(const uint8_t* pSrc, uint32_t* pWidth, uint32_t* pHeight, uint32_t nBitCount, uint8_t* pDst,
                          int32_t nDirection) override;

    // EncoderSlots.cpp
    uint32_t EncodeRunLength(const uint8_t* row, int32_t count, uint8_t* output) override;
    // The output can be longer than the row: A B B takes four bytes, 0 A 255 B.
    uint32_t EncodePackBits(const uint8_t* row, int32_t count, uint8_t* output) override;
    // The seed must hold at least count bytes, like the row. Eight changed bytes take nine, the
    // command byte included.
    uint32_t EncodeDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t count, uint8_t* output) override;
    // Drops any image in progress. A size, component count or sampling factor outside the limits
    // leaves the encoder in its empty state, and there is no return value to tell of it. Null
    // sampling arrays stand for factors of 1, and null tables for the built-in ones. The scale
    // multiplies each table entry, so 16 at 0.5 becomes 8.
    void DCTEncodeBegin(uint32_t width, uint32_t height, uint32_t components, const uint8_t* hSampling,
                        const uint8_t* vSampling, const uint8_t* const* quantTables, float scale, void* unused1,
                        uint64_t unused2, uint8_t transform) override;
    // Continues the image that DCTEncodeBegin started, so that call must come first.
    uint32_t DCTEncode(const uint8_t* source, uint32_t size, uint8_t* output) override;
    // Independent of DCTEncodeBegin and DCTEncode, and leaves an image in progress alone.
    uint32_t CompressJPEG(uint32_t width, uint32_t height, const uint8_t* rows, uint8_t** output) override;

    // The reserved slots ignore their arguments, and those with a result answer 0.
    void Reserved16(void*, uint32_t, uint32_t) override {}
    uint64_t Reserved17(void*, void*) override { return 0; }
    uint64_t Reserved18(void*, void*) override { return 0; }
    void Reserved19(void*) override {}
    uint64_t Reserved20() override { return 0; }
    void Reserved21(uint32_t) override {}
    uint32_t Reserved22() override { return 0; }
    uint32_t Reserved23(void*, void*) override { return 0; }
    uint64_t Reserved25() override { return 0; }
    uint32_t Reserved27() override { return 0; }
    uint32_t Reserved29(void*, void*) override { return 0; }
    uint32_t Reserved32(void*, void*, void*, uint32_t, void*) override { return 0; }
    uint32_t Reserved44(void*, uint8_t, uint32_t, uint32_t) override { return 0; }
    void Reserved45(void*, uint32_t, uint32_t) override {}
    uint32_t Reserved46(uint32_t) override { return 0; }

protected:
    // Protected, so that code outside cannot delete the object through this class. It ends through
    // DeletingDestructor.
    ~CRndrCommon() = default;

    // Not owned. Null until SetHost.
    CApiRenderHost* pHost = nullptr;

private:
    uint32_t dwHostValue = 0;
    // There is one state for each render object, so two images cannot be encoded in turns on the
    // same one.
    CRndr_DCT DctState;
    CRndr_Dither DitherScreen;

    bool bRenderBitmapMade = false;        // a substitute is lent
    CApiObjBitmap* pSavedBitmap = nullptr; // the bitmap that it stands for

    std::unique_ptr<RECT[]> pClipRects;
    // Counts the rectangles stored, which can be fewer than the array has room for when the second
    // walk over the clip finds fewer spans.
    uint32_t nClipRects = 0;
};

} // namespace glimo
