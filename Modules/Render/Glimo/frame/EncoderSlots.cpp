// The slots that lead to the encoders.
#include "CRndrCommon.h"

#include "encode/CompressJPEG.h"
#include "encode/RowCompressors.h"

namespace glimo {

uint32_t CRndrCommon::EncodeRunLength(const uint8_t* row, int32_t count, uint8_t* output)
{
    // The glimo:: prefix matters in all these slots: without it the name would find the member
    // itself, which would then call itself without end.
    return glimo::EncodeRunLength(row, count, output);
}

uint32_t CRndrCommon::EncodePackBits(const uint8_t* row, int32_t count, uint8_t* output)
{
    return glimo::EncodePackBits(row, count, output);
}

uint32_t CRndrCommon::EncodeDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t count, uint8_t* output)
{
    return glimo::EncodeDeltaRow(row, seed, count, output);
}

void CRndrCommon::DCTEncodeBegin(uint32_t width, uint32_t height, uint32_t components, const uint8_t* hSampling,
                                 const uint8_t* vSampling, const uint8_t* const* quantTables, float scale,
                                 void* /*unused1*/, uint64_t /*unused2*/, uint8_t transform)
{
    // Fills the state that DCTEncode goes on with. The two unused arguments end here.
    glimo::DCTEncodeBegin(DctState, width, height, components, hSampling, vSampling, quantTables, scale, transform);
}

uint32_t CRndrCommon::DCTEncode(const uint8_t* source, uint32_t size, uint8_t* output)
{
    // The state is passed by reference, so progress through the image is kept from one call to the
    // next.
    return glimo::DCTEncode(DctState, source, size, output);
}

uint32_t CRndrCommon::CompressJPEG(uint32_t width, uint32_t height, const uint8_t* rows, uint8_t** output)
{
    // Takes no state from the object, so everything about the image comes from the arguments.
    return glimo::CompressJPEG(width, height, rows, output);
}

} // namespace glimo
