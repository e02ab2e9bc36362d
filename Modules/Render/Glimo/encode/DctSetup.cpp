// Begins an image of the JPEG encoder: its limits, sampling and quantisation tables.
#include "CRndr_DCT.h"

namespace glimo {
namespace {

constexpr int32_t kMaxQuantValue = 255;

bool IsFromOneTo(uint32_t limit, uint32_t value)
{
    return value >= 1 && value <= limit;
}

// Answers false for a factor outside the limits.
bool DCT_SetupSampling(CRndr_DCT& encoder, const uint8_t* hSampling, const uint8_t* vSampling)
{
    // The MCU of a lone component is one block, whatever its factors (T.81 A.2.2).
    const bool interleaved = encoder.nComponents > 1;
    for (size_t c = 0; c < encoder.nComponents; ++c) {
        const uint8_t h = interleaved && hSampling != nullptr ? hSampling[c] : 1;
        const uint8_t v = interleaved && vSampling != nullptr ? vSampling[c] : 1;
        if (!IsFromOneTo(kMaxDctSampling, h) || !IsFromOneTo(kMaxDctSampling, v))
            return false;
        encoder.hSampling[c] = h;
        encoder.vSampling[c] = v;
        encoder.nMaxH = std::max(encoder.nMaxH, h);
        encoder.nMaxV = std::max(encoder.nMaxV, v);
        encoder.blocksInMCU[c] = static_cast<uint8_t>(h * v);
    }
    return true;
}

// The caller's tables of the first two components fill the two slots. The other components share them.
void ScaleQuantTables(CRndr_DCT& encoder, const uint8_t* const* quantTables, float scale)
{
    for (size_t slot = 0; slot < encoder.SlotsInUse(); ++slot) {
        for (size_t k = 0; k < kBlockSize; ++k) {
            const uint8_t value = quantTables != nullptr ? *quantTables[slot * kBlockSize + k] : kQuantTables[slot][k];
            const float scaled = scale * static_cast<float>(value);
            encoder.quantTables[slot][k] = static_cast<uint8_t>(TruncateInto(scaled, 1, kMaxQuantValue));
        }
    }
}

} // namespace

void DCTEncodeBegin(CRndr_DCT& encoder, uint32_t width, uint32_t height, uint32_t components, const uint8_t* hSampling,
                    const uint8_t* vSampling, const uint8_t* const* quantTables, float scale, uint8_t transform)
{
    encoder = {};
    if (!IsFromOneTo(kMaxDctSide, width) || !IsFromOneTo(kMaxDctSide, height) ||
        !IsFromOneTo(kMaxDctComponents, components))
        return;

    CRndr_DCT begun;
    begun.wRowsLeft = static_cast<uint16_t>(height);
    begun.wWidth = static_cast<uint16_t>(width);
    begun.nComponents = static_cast<uint8_t>(components);
    begun.bTransform = components >= kColorComponents ? transform : 0;
    begun.bHeadersPending = true;
    if (!DCT_SetupSampling(begun, hSampling, vSampling))
        return;
    ScaleQuantTables(begun, quantTables, scale);
    encoder = begun;
}

} // namespace glimo
