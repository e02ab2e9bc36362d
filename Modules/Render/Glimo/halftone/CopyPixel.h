// The general path of the utilities that move pixels.
#pragma once

#include "common/Pixels.h"

namespace glimo {

// Copies pixel from of one row to pixel to of another, and leaves the bits around it as they are.
template <unsigned Bits>
void CopyPixel(const uint8_t* srcRow, size_t from, uint8_t* dstRow, size_t to)
{
    if constexpr (Bits < 8)
        SetPackedPixel<Bits>(dstRow, to, GetPackedPixel<Bits>(srcRow, from));
    else
        std::memcpy(dstRow + to * (Bits / 8), srcRow + from * (Bits / 8), Bits / 8);
}

} // namespace glimo
