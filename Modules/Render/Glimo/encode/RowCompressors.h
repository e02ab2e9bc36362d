// The three row formats of the printer's data stream. Each function answers the number of bytes that it wrote, and
// touches none behind them.
#pragma once

#include <cstdint>

namespace glimo {

// Pairs of a run's length less one and its value.
uint32_t EncodeRunLength(const uint8_t* row, int32_t count, uint8_t* output);

// PackBits, as in TIFF.
uint32_t EncodePackBits(const uint8_t* row, int32_t count, uint8_t* output);

// The bytes that differ from the seed row, as in PCL's compression method 3.
uint32_t EncodeDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t count, uint8_t* output);

} // namespace glimo
