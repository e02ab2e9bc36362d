// Turns the raw pixels of a bit-field DIB into pixel values.
#pragma once

#include <cstdint>

namespace glimo {

struct BitFieldInfo {
    // How far each field moves to bring its top bit to the top of its byte. The converter knows which way.
    int16_t nShiftR, nShiftG, nShiftB;
    uint32_t dwMaskR, dwMaskG, dwMaskB; // cut to their top 8 bits
    uint32_t (*pfnConvert)(const BitFieldInfo& info, uint32_t raw);
};

// The masks are three 32-bit words: red, green, blue. A field of fewer than 8 bits is filled up with zeros.
void SetupBitFields(BitFieldInfo& info, const void* masks);

// 0 when no bit is set.
uint32_t HighestBitIndex(uint32_t value);

} // namespace glimo
