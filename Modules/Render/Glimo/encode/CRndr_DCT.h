// The module's own JPEG encoder: baseline sequential (T.81), one scan of all components, an Adobe marker.
#pragma once

#include "DctTables.h"
#include "common/Arithmetic.h"

namespace glimo {

inline constexpr size_t kColorComponents = 3; // those that the colour transform converts
inline constexpr size_t kCmykComponents = 4;

// Coded bits that do not fill a byte yet.
struct PartialByte {
    uint8_t bBits = 0; // the low ones count
    uint8_t nBits = 0;
};

// What lasts from one call to the next. A new one is idle.
struct CRndr_DCT {
    bool IsIdle() const { return nComponents == 0; }
    size_t McuWidth() const { return kBlockSide * nMaxH; }
    size_t McuHeight() const { return kBlockSide * nMaxV; }
    size_t RowBytes() const { return size_t{wWidth} * nComponents; }
    size_t McusAcross() const { return CeilDiv<size_t>(wWidth, McuWidth()); }
    size_t SlotsInUse() const { return nComponents > 1 ? kTableSlots : 1; }

    uint16_t wRowsLeft = 0;
    uint16_t wWidth = 0;
    uint8_t nComponents = 0;
    uint8_t hSampling[kMaxDctComponents] = {};
    uint8_t vSampling[kMaxDctComponents] = {};
    uint8_t nMaxH = 0;
    uint8_t nMaxV = 0;
    uint8_t blocksInMCU[kMaxDctComponents] = {};
    QuantTable quantTables[kTableSlots] = {};
    uint8_t bTransform = 0; // any value but 0 converts the colours; the Adobe marker repeats the value

    bool bHeadersPending = false;
    uint32_t dwConsumed = 0; // source bytes
    int16_t dcPredictor[kMaxDctComponents] = {};
    PartialByte partialByte;
};

// Forgets the previous image. Parameters outside the limits leave the encoder idle.
void DCTEncodeBegin(CRndr_DCT& encoder, uint32_t width, uint32_t height, uint32_t components, const uint8_t* hSampling,
                    const uint8_t* vSampling, const uint8_t* const* quantTables, float scale, uint8_t transform);

// Encodes the whole bands among the first size bytes of the image that are still to do, and answers the number of
// bytes written. When it throws, it has written and changed nothing.
uint32_t DCTEncode(CRndr_DCT& encoder, const uint8_t* source, uint32_t size, uint8_t* output);

} // namespace glimo
