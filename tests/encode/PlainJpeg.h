// The own JPEG encoder's arithmetic done the slow and obvious way: a sample, a block and a bit at a time.
#pragma once

#include "JpegPictures.h"

#include <array>

namespace glimo::test {

struct JpegSettings {
    std::array<uint8_t, 4> hSampling = {1, 1, 1, 1};
    std::array<uint8_t, 4> vSampling = {1, 1, 1, 1};
    float fScale = 1;
    uint8_t bTransform = 0;
};

using PlainBlock = std::array<int, 64>;

PlainBlock PlainTransform(const PlainBlock& samples);

int PlainQuantize(int coefficient, int divisor);

// For each band, the bytes that it completes, with the built-in tables. The last band's end with the EOI marker.
std::vector<std::vector<uint8_t>> PlainBands(const Picture& picture, const JpegSettings& settings);

} // namespace glimo::test
