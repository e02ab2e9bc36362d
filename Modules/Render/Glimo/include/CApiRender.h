// The render object, slot by slot.
//
// The module checks neither that a record or its destination is there (except where noted) nor that a buffer is as
// large as its description: both are the caller's contract. Calls into one object must not overlap; separate objects
// may work on separate threads. When memory is exhausted an operation throws std::bad_alloc, leaks nothing and leaves
// the object usable. An exception from a host object passes through in the same way.
//
// Slots and records suit a host from any compiler, but two things ask for more. Exceptions need the same C++ ABI on
// both sides: between MinGW's and MSVC's, ours end the process and the host's skip our destructors. And the buffer of
// slot 54 needs the same shared C runtime. A host built with MSVC wants the module built with MSVC or clang-cl and /MD.
//
// The drawing operations write to DIBs of 24 bits, or of 8 bits that hold gray levels, (5 R + 9 G + 2 B) / 16,
// whatever their colour table says. A destination without bits is asked to allocate them. Unless noted, they answer 0
// for any other depth and otherwise 1, even when there was nothing to draw. Sources, masks and patterns have 1, 4, 8,
// 16, 24 or 32 bits, repeat in both directions, and read as black when they cannot be read.
//
// The reserved slots do nothing and answer 0.
#pragma once

#include "CApiRenderHost.h"
#include "EncoderLimits.h"
#include "OperationRecords.h"

namespace glimo {

inline constexpr uint32_t kMissingClipRect = 0xFFFFFFFF; // an answer of GetClipRects

class CApiRender {
public:
    // 0. Ends the object and answers its address; with kReleaseMemory it frees it too.
    virtual void* DeletingDestructor(uint32_t flags) = 0;

    // 1. Binds the host. Slots 9, 35 to 38 and 42 need one.
    virtual void SetHost(CApiRenderHost* host) = 0;

    // 2. Takes the enlargement of brush patterns from the host's private settings. Until then it is 4.
    virtual void UpdateDeviceSettings() = 0;

    // 3, 4. A value that the object keeps for the host, at first 0.
    virtual void SetHostValue(uint32_t value) = 0;
    virtual uint32_t GetHostValue() = 0;

    // 5. Combines source, brush and destination under two ROP3 codes that the mask chooses between. Draws nothing when
    // they need a source or brush that is missing. Works top to bottom and left to right even within one bitmap.
    virtual uint8_t RenderBitBlt(const BitBltParams* params, uint8_t unused) = 0;

    // 6. The same with a brush alone.
    virtual uint8_t RenderPatBlt(const PatBltParams* params) = 0;

    // 7. Slot 5 with nearest-neighbour scaling and mirroring. The brush's columns count from xDst, not from its origin.
    virtual uint8_t RenderStretchBlt(const StretchBltParams* params, uint8_t unused) = 0;

    // 8. Draws a solid polyline, two pixels wide, without its last point. Answers 0 for kMixNop as well.
    virtual uint8_t RenderLineTo(const LineToParams* params) = 0;

    // 9. Draws text from the host's glyphs or, for font id 0, from the font's rasteriser, in which case positions wrap
    // at 16 bits. Answers 0 for an empty text and otherwise 1, whatever the destination.
    virtual uint8_t RenderTextOut(const TextOutParams* params) = 0;

    // 10. Paints rectangles with the brush. Always answers 1.
    virtual uint8_t RenderFillRect(const FillRectParams* params) = 0;

    // 11. Paints the spans of a path. Answers 0 as well without a destination, or without a brush that a mix needs.
    virtual uint8_t RenderFillPath(const FillPathParams* params) = 0;

    // 12. Draws a path's outline like slot 8, with the pen's colour and dashes. Answers 0 as well without a record,
    // path or pen, for a null pen, for a white pen that is not to be drawn, and for kMixNop.
    virtual uint8_t RenderStrokePath(const StrokePathParams* params) = 0;

    // 13, 14. Not implemented: they draw nothing, yet answer 1.
    virtual uint8_t RenderStrokeAndFillPath(void* unused) = 0;
    virtual uint8_t RenderScanLines(void* unused) = 0;

    // 15. Copies the threshold matrix of slot 53: nHeight rows of nWidth bytes without padding. A side of 0 brings the
    // built-in 16 x 16 matrix back.
    virtual void SetDitherMatrix(const uint8_t* pMatrix, uint32_t nWidth, uint32_t nHeight) = 0;

    virtual void Reserved16(void*, uint32_t, uint32_t) = 0;
    virtual uint64_t Reserved17(void*, void*) = 0;
    virtual uint64_t Reserved18(void*, void*) = 0;
    virtual void Reserved19(void*) = 0;
    virtual uint64_t Reserved20() = 0;
    virtual void Reserved21(uint32_t) = 0;
    virtual uint32_t Reserved22() = 0;
    virtual uint32_t Reserved23(void*, void*) = 0;

    // 24. Drops the list of clip rectangles and, for a complex clip, makes a new one with a rectangle for each span.
    // Drawing is not affected. Answers 0 without a clip, otherwise 1.
    virtual uint32_t SetClipRegion(CApiObjClip* clip, void* unused) = 0;

    virtual uint64_t Reserved25() = 0;

    // 26. Drops the list of clip rectangles. Answers 1.
    virtual uint32_t ResetClipRegion() = 0;

    virtual uint32_t Reserved27() = 0;

    // 28. Points *rects at the rectangles of a clip and answers their number: for a complex clip the list of slot 24,
    // otherwise the clip's own. Answers kMissingClipRect for a rectangular clip that has no rectangle, and 0, without
    // touching *rects, for no clip or unusable region data.
    virtual uint32_t GetClipRects(CApiObjClip* clip, const RECT** rects) = 0;

    virtual uint32_t Reserved29(void*, void*) = 0;

    // 30. Answers the clip's rectangle when it has exactly one and the image reaches beyond it, otherwise null. Here,
    // and only here, the rectangle's right and bottom edges count as inside.
    virtual const RECT* ShouldClipImage(int32_t x, int32_t y, int32_t cx, int32_t cy, CApiObjClip* pClip) = 0;

    // 31. Copies a rectangle that lies inside a bottom-up bitmap to cy rows padded to 4 bytes, whose padding stays as
    // it is. A negative nDirX mirrors the rows; a negative nDirY puts the top row first. Answers 1, or 0 for a depth
    // other than 1, 4, 8, 16, 24 and 32.
    virtual uint8_t ReadBitmapPixels(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t nDirX, int32_t nDirY,
                                     CApiObjBitmap* pBitmap, uint8_t* pDst) = 0;

    virtual uint32_t Reserved32(void*, void*, void*, uint32_t, void*) = 0;

    // 33, 34. Name the layout of a DIB from its three masks: 1 for 5-5-5, 2 for 5-6-5; 3 for the bytes B, G, R, x and
    // 4 for R, G, B, x. Answer 0 for any other, and for null masks even when the compression needs none.
    virtual uint32_t Classify16BitFormat(uint32_t dwCompression, const uint32_t* pMasks) = 0;
    virtual uint32_t Classify32BitFormat(uint32_t dwCompression, const uint32_t* pMasks) = 0;

    // 35. Scales a rectangle of a bottom-up image into a rectangle of a bottom-up one-bit image, in which 1 is white.
    // Both rectangles must lie inside their images; bits outside the second keep their values, and an empty one draws
    // nothing. A negative cxDst or cyDst mirrors the picture within the same rectangle. The phases shift the threshold
    // matrix, which follows dmPrintQuality; at 1200 dpi bToneCurve has no effect. pColorTable must hold the entries
    // that the sampled pixels index or, under kBiBitFields, the three masks. Always answers 1: a source that cannot be
    // read is taken as black. That is one with null bits, with a null pColorTable at any depth but 24, or with a depth
    // or masks that slots 31, 33 and 34 do not know.
    virtual uint32_t HalftoneImageEx(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc,
                                     int32_t xDst, int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst,
                                     int32_t cyDst, int32_t nSrcStride, int32_t nDstStride, const RGBQUAD* pColorTable,
                                     uint32_t nSrcBitCount, int32_t xPhase, int32_t yPhase, int32_t nSrcBitmapHeight,
                                     int32_t nDstBitmapHeight, uint32_t dwSrcCompression, uint8_t bToneCurve,
                                     int32_t nBrightness, int32_t nContrast) = 0;

    // 36. The same with the brightness and contrast of the host's private settings.
    virtual uint32_t HalftoneImage(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc, int32_t xDst,
                                   int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst, int32_t cyDst,
                                   int32_t nSrcStride, int32_t nDstStride, const RGBQUAD* pColorTable,
                                   uint32_t nSrcBitCount, int32_t xPhase, int32_t yPhase, int32_t nSrcBitmapHeight,
                                   int32_t nDstBitmapHeight, uint32_t dwSrcCompression, uint8_t bToneCurve) = 0;

    // 37. Slot 35 for a bottom-up bitmap object, without mirroring or phases, and only for the part prcClip, which
    // must lie inside the destination rectangle. pDstBits holds just that part, bottom row first, each row from the
    // highest bit of its first byte. Always answers 1, and writes nothing without a header or a clip, or when an
    // extent is not positive.
    virtual uint32_t HalftoneBitmapEx(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc,
                                      int32_t cySrc, int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst,
                                      const RECT* prcClip, uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve,
                                      int32_t nBrightness, int32_t nContrast) = 0;

    // 38. The same with the brightness and contrast of the host's private settings.
    virtual uint32_t HalftoneBitmap(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc,
                                    int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst, const RECT* prcClip,
                                    uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve) = 0;

    // 39 to 41. Compress a row of count bytes and answer the number of bytes written, 0 for a count below 1. The
    // output must hold MaxRunLengthBytes, MaxPackBitsBytes or MaxDeltaRowBytes of the count, and what lies behind the
    // answer stays as it is. The seed row has count bytes too; the caller brings it up to date.
    virtual uint32_t EncodeRunLength(const uint8_t* row, int32_t count, uint8_t* output) = 0;
    virtual uint32_t EncodePackBits(const uint8_t* row, int32_t count, uint8_t* output) = 0;
    virtual uint32_t EncodeDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t count, uint8_t* output) = 0;

    // 42. Answers null when the bitmap has bits and its biWidth and biHeight both exceed the size, which those of a
    // top-down bitmap never do. Otherwise lends a one-bit substitute, its width rounded up to 32 pixels. The host
    // returns it through slot 43 before it asks again or ends the object.
    virtual CApiObjBitmap* GetRenderBitmap(CApiObjBitmap* bitmap, int32_t width, int32_t height) = 0;

    // 43. Deletes the substitute and answers the bitmap that it stood for. Answers null when none is lent.
    virtual CApiObjBitmap* ReleaseRenderBitmap(CApiObjBitmap* substitute) = 0;

    virtual uint32_t Reserved44(void*, uint8_t, uint32_t, uint32_t) = 0;
    virtual void Reserved45(void*, uint32_t, uint32_t) = 0;
    virtual uint32_t Reserved46(uint32_t) = 0;

    // 47. Copies the pixels nFirst to nLast, which must lie in the row, to the start of pDst. It writes as many bytes
    // as they touch in the row, so later pixels may come along. When nFirst is not on a byte boundary, which works at 1
    // and 4 bits only, the last of those bytes is written only if their number is at most nMaxBytes. Always answers 0.
    virtual uint32_t ExtractLineSegment(uint8_t nBitCount, int32_t nFirst, int32_t nLast, const uint8_t* pSrc,
                                        uint8_t* pDst, int32_t nMaxBytes) = 0;

    // 48. Turns an image by a quarter into a separate buffer of *pWidth rows and swaps the two sizes. Rows are padded
    // to 4 bytes; the padding is cleared at 4 bits and otherwise stays as it is. Direction 2 turns a bottom-up picture
    // counter-clockwise, any other clockwise. Answers 1, or 0, with nothing changed, for a null pDst or a depth that is
    // not 1, 4 or a positive multiple of 8.
    virtual uint32_t RotateBitmap(const uint8_t* pSrc, uint32_t* pWidth, uint32_t* pHeight, uint32_t nBitCount,
                                  uint8_t* pDst, int32_t nDirection) = 0;

    // 49. Begins a baseline JPEG image of 1 to 65535 pixels each way and 1 to 4 components, and forgets the previous
    // one. The sampling arrays hold a factor from 1 to 4 for each component, or are null for all 1; a lone component's
    // factors are ignored. Parameters outside these limits leave the encoder idle, as it is in a new object.
    // quantTables is null for the built-in tables, or holds 64 pointers for each component, one to each value in
    // zig-zag order. The third component shares the second's table and the fourth the first's. The values are
    // multiplied by the scale, truncated and kept from 1 to 255. transform is 0, 1 for RGB to YCbCr, or 2 for CMYK to
    // YCCK, and counts as 0 with fewer than 3 components. No pointer is kept.
    virtual void DCTEncodeBegin(uint32_t width, uint32_t height, uint32_t components, const uint8_t* hSampling,
                                const uint8_t* vSampling, const uint8_t* const* quantTables, float scale, void* unused1,
                                uint64_t unused2, uint8_t transform) = 0;

    // 50. Continues the image and answers the number of bytes written from the start of the output, which must hold
    // MaxDCTEncodeBytes; an idle encoder answers 0. source is always the start of the image, interleaved and unpadded,
    // and size counts all bytes that have arrived so far. The first call writes the headers. Whole bands of 8 rows
    // times the largest vertical factor are encoded, and the rest waits. The call that completes the image ends the
    // stream, and each later one writes the end marker again. Neither the image nor the output of one call may reach
    // 4 GiB. A call that throws has written and consumed nothing.
    virtual uint32_t DCTEncode(const uint8_t* source, uint32_t size, uint8_t* output) = 0;

    // 51, 52. A flag that the object keeps for the host. The test answers 1 or 0.
    virtual void SetHostFlag() = 0;
    virtual uint32_t TestAndClearHostFlag() = 0;

    // 53. Dithers gray rows to one-bit rows, in which 1 is white. The last byte of a row is filled up with 0 bits, and
    // the padding behind it stays as it is. Answers 1.
    virtual uint8_t DitherGrayToMono(const DitherParams* params) = 0;

    // 54. Compresses unpadded R, G, B rows to a JFIF stream with libjpeg's defaults, and answers its length. *output
    // receives a new buffer, which the caller releases with the free of the module's C runtime. On failure, such as a
    // side of 0 or above 65500 or exhausted memory, the answer is 0 and *output is null; nothing is thrown.
    virtual uint32_t CompressJPEG(uint32_t width, uint32_t height, const uint8_t* rows, uint8_t** output) = 0;

protected:
    ~CApiRender() = default;
};

} // namespace glimo
