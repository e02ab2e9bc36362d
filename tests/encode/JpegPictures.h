// Pictures as the JPEG encoders take them, and libjpeg's decoder as the judge of what they make.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glimo::test {

struct Picture {
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nComponents;
    std::vector<uint8_t> samples; // interleaved, without padding
};

Picture Photograph(uint32_t width, uint32_t height, uint32_t components);

// Fails the test unless libjpeg decodes the stream without a warning, to samples that are on average no further from
// the picture's than the tolerance.
void ExpectDecodesTo(std::span<const uint8_t> stream, const Picture& picture, double tolerance);

} // namespace glimo::test
