// The slots that lead to the encoders.
#include "CRndrCommon.h"

namespace glimo {

uint32_t CRndrCommon::EncodeRunLength(const uint8_t*, int32_t, uint8_t*)
{
    return {};
}

uint32_t CRndrCommon::EncodePackBits(const uint8_t*, int32_t, uint8_t*)
{
    return {};
}

uint32_t CRndrCommon::EncodeDeltaRow(const uint8_t*, const uint8_t*, int32_t, uint8_t*)
{
    return {};
}

void CRndrCommon::DCTEncodeBegin(uint32_t, uint32_t, uint32_t, const uint8_t*, const uint8_t*, const uint8_t* const*,
                                 float, void*, uint64_t, uint8_t)
{}

uint32_t CRndrCommon::DCTEncode(const uint8_t*, uint32_t, uint8_t*)
{
    return {};
}

uint32_t CRndrCommon::CompressJPEG(uint32_t, uint32_t, const uint8_t*, uint8_t**)
{
    return {};
}

} // namespace glimo
