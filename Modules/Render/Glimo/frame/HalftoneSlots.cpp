// The slots that lead to the halftoning and the bitmap utilities.
#include "CRndrCommon.h"

#include "halftone/CRndr_Util.h"
#include "halftone/Halftone.h"

namespace glimo {

// The matrix set here stays with DitherScreen and serves the later DitherGrayToMono calls until
// another one replaces it.
void CRndrCommon::SetDitherMatrix(const uint8_t* pMatrix, uint32_t nWidth, uint32_t nHeight)
{
    DitherScreen.SetDitherMatrix(pMatrix, nWidth, nHeight);
}

uint8_t CRndrCommon::DitherGrayToMono(const DitherParams* params)
{
    return DitherScreen.DitherGrayToMono(*params);
}

// Folds the flat argument list into the records that the free function takes. Brightness and
// contrast come from the caller here, so the device settings play no part.
uint32_t CRndrCommon::HalftoneImageEx(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc,
                                      int32_t xDst, int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst,
                                      int32_t cyDst, int32_t nSrcStride, int32_t nDstStride, const RGBQUAD* pColorTable,
                                      uint32_t nSrcBitCount, int32_t xPhase, int32_t yPhase, int32_t nSrcBitmapHeight,
                                      int32_t nDstBitmapHeight, uint32_t dwSrcCompression, uint8_t bToneCurve,
                                      int32_t nBrightness, int32_t nContrast)
{
    // The braces fill the fields by position. Stride and height are both int32_t, so exchanging
    // them would still compile.
    const SourceImage source{pSrcBits, nSrcStride, nSrcBitmapHeight, nSrcBitCount, dwSrcCompression, pColorTable};
    const MonoImage destination{pDstBits, nDstStride, nDstBitmapHeight};
    // The namespace must be spelled out: within the class, the plain name HalftoneImage finds the
    // member function and hides the free one. Any nonzero bToneCurve counts as true.
    return glimo::HalftoneImage(*pHost, source, {xSrc, ySrc, cxSrc, cySrc}, destination, {xDst, yDst, cxDst, cyDst},
                                {xPhase, yPhase}, {bToneCurve != 0, nBrightness, nContrast});
}

uint32_t CRndrCommon::HalftoneImage(const uint8_t* pSrcBits, uint8_t* pDstBits, int32_t xSrc, int32_t ySrc,
                                    int32_t xDst, int32_t yDst, int32_t cxSrc, int32_t cySrc, int32_t cxDst,
                                    int32_t cyDst, int32_t nSrcStride, int32_t nDstStride, const RGBQUAD* pColorTable,
                                    uint32_t nSrcBitCount, int32_t xPhase, int32_t yPhase, int32_t nSrcBitmapHeight,
                                    int32_t nDstBitmapHeight, uint32_t dwSrcCompression, uint8_t bToneCurve)
{
    // Both pointers on the way to the settings are followed untested, so the host must have device
    // settings with private settings behind them. Reading them at each call lets a changed
    // brightness or contrast take effect with the next image.
    const DriverPrivateSettings& settings = *pHost->GetDeviceSettings()->GetPrivateSettings();
    // Naming the class ties the call to this implementation, even if a derived class overrides
    // HalftoneImageEx.
    return CRndrCommon::HalftoneImageEx(pSrcBits, pDstBits, xSrc, ySrc, xDst, yDst, cxSrc, cySrc, cxDst, cyDst,
                                        nSrcStride, nDstStride, pColorTable, nSrcBitCount, xPhase, yPhase,
                                        nSrcBitmapHeight, nDstBitmapHeight, dwSrcCompression, bToneCurve,
                                        settings.nBrightness, settings.nContrast);
}

// The order of the arguments differs from HalftoneImageEx: here the whole source rectangle
// precedes the whole destination rectangle, while there both origins precede both extents. All are
// int32_t, so the compiler does not notice a mix-up. The bitmap is passed on as a reference and
// must not be null.
uint32_t CRndrCommon::HalftoneBitmapEx(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc,
                                       int32_t cySrc, int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst,
                                       const RECT* prcClip, uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve,
                                       int32_t nBrightness, int32_t nContrast)
{
    return glimo::HalftoneBitmap(*pHost, *pSrcBitmap, {xSrc, ySrc, cxSrc, cySrc}, {xDst, yDst, cxDst, cyDst}, prcClip,
                                 pDstBits, nDstStride, {bToneCurve != 0, nBrightness, nContrast});
}

uint32_t CRndrCommon::HalftoneBitmap(CApiObjBitmap* pSrcBitmap, int32_t xSrc, int32_t ySrc, int32_t cxSrc,
                                     int32_t cySrc, int32_t xDst, int32_t yDst, int32_t cxDst, int32_t cyDst,
                                     const RECT* prcClip, uint8_t* pDstBits, int32_t nDstStride, uint8_t bToneCurve)
{
    const DriverPrivateSettings& settings = *pHost->GetDeviceSettings()->GetPrivateSettings();
    return CRndrCommon::HalftoneBitmapEx(pSrcBitmap, xSrc, ySrc, cxSrc, cySrc, xDst, yDst, cxDst, cyDst, prcClip,
                                         pDstBits, nDstStride, bToneCurve, settings.nBrightness, settings.nContrast);
}

// An answer other than null is the clip's own rectangle rather than a copy, so it is good only
// while the clip keeps it.
const RECT* CRndrCommon::ShouldClipImage(int32_t x, int32_t y, int32_t cx, int32_t cy, CApiObjClip* pClip)
{
    return CRndr_Util::ShouldClipImage(x, y, cx, cy, pClip);
}

uint8_t CRndrCommon::ReadBitmapPixels(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t nDirX, int32_t nDirY,
                                      CApiObjBitmap* pBitmap, uint8_t* pDst)
{
    return CRndr_Util::ReadBitmapPixels(x, y, cx, cy, nDirX, nDirY, *pBitmap, pDst);
}

// PixelLayout is an unscoped enum over uint32_t, so it converts to the slot's type by itself: 0 is
// unknown, 1 is 555 and 2 is 565.
uint32_t CRndrCommon::Classify16BitFormat(uint32_t dwCompression, const uint32_t* pMasks)
{
    return CRndr_Util::Classify16BitFormat(dwCompression, pMasks);
}

// Shares its numbering with the 16 bit classifier, so the answers here are 0, 3 for BGRX and 4 for
// RGBX.
uint32_t CRndrCommon::Classify32BitFormat(uint32_t dwCompression, const uint32_t* pMasks)
{
    return CRndr_Util::Classify32BitFormat(dwCompression, pMasks);
}

uint32_t CRndrCommon::ExtractLineSegment(uint8_t nBitCount, int32_t nFirst, int32_t nLast, const uint8_t* pSrc,
                                         uint8_t* pDst, int32_t nMaxBytes)
{
    return CRndr_Util::ExtractLineSegment(nBitCount, nFirst, nLast, pSrc, pDst, nMaxBytes);
}

uint32_t CRndrCommon::RotateBitmap(const uint8_t* pSrc, uint32_t* pWidth, uint32_t* pHeight, uint32_t nBitCount,
                                   uint8_t* pDst, int32_t nDirection)
{
    // The two sides go on as references, so the exchange of width and height lands in the caller's
    // variables. Neither pointer may be null.
    return CRndr_Util::RotateBitmap(pSrc, *pWidth, *pHeight, nBitCount, pDst, nDirection);
}

} // namespace glimo
