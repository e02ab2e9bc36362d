// Exchanges the rows and columns of an image. With one of the two images walked backwards, that is a quarter turn.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glimo {

// The rows of an image, in either order.
template <class Byte>
struct Rows {
    Byte* pFirst;
    ptrdiff_t nStride;

    Byte* operator[](size_t y) const { return pFirst + static_cast<ptrdiff_t>(y) * nStride; }
    Rows Backwards(size_t count) const { return {(*this)[count - 1], -nStride}; }
};

// Pixel x of source row y becomes pixel y of destination row x; no other bit changes. The width and height are the
// source's, and the depth is 1, 4 or a multiple of 8.
void Transpose(Rows<const uint8_t> src, Rows<uint8_t> dst, size_t width, size_t height, uint32_t bitCount);

} // namespace glimo
