// The slots that lead to the halftoning and the bitmap utilities.
#include "CRndrCommon.h"

namespace glimo {

void CRndrCommon::SetDitherMatrix(const uint8_t*, uint32_t, uint32_t) {}

uint8_t CRndrCommon::DitherGrayToMono(const DitherParams*)
{
    return {};
}

uint32_t CRndrCommon::HalftoneImageEx(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t, const RGBQUAD*, uint32_t, int32_t, int32_t,
                                      int32_t, int32_t, uint32_t, uint8_t, int32_t, int32_t)
{
    return {};
}

uint32_t CRndrCommon::HalftoneImage(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t, int32_t, const RGBQUAD*, uint32_t, int32_t, int32_t,
                                    int32_t, int32_t, uint32_t, uint8_t)
{
    return {};
}

uint32_t CRndrCommon::HalftoneBitmapEx(CApiObjBitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                       int32_t, const RECT*, uint8_t*, int32_t, uint8_t, int32_t, int32_t)
{
    return {};
}

uint32_t CRndrCommon::HalftoneBitmap(CApiObjBitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, const RECT*, uint8_t*, int32_t, uint8_t)
{
    return {};
}

const RECT* CRndrCommon::ShouldClipImage(int32_t, int32_t, int32_t, int32_t, CApiObjClip*)
{
    return {};
}

uint8_t CRndrCommon::ReadBitmapPixels(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, CApiObjBitmap*, uint8_t*)
{
    return {};
}

uint32_t CRndrCommon::Classify16BitFormat(uint32_t, const uint32_t*)
{
    return {};
}

uint32_t CRndrCommon::Classify32BitFormat(uint32_t, const uint32_t*)
{
    return {};
}

uint32_t CRndrCommon::ExtractLineSegment(uint8_t, int32_t, int32_t, const uint8_t*, uint8_t*, int32_t)
{
    return {};
}

uint32_t CRndrCommon::RotateBitmap(const uint8_t*, uint32_t*, uint32_t*, uint32_t, uint8_t*, int32_t)
{
    return {};
}

} // namespace glimo
