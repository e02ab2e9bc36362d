// The kernel that applies a ROP3 to rows of bytes. It knows nothing of pixels, so it serves both depths.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glimo {

// The destination overlaps neither operand. An operand that the operation does not use may be null.
using CombineKernel = void (*)(uint8_t* destination, const uint8_t* source, const uint8_t* pattern, size_t count);

CombineKernel ChooseCombineKernel(uint8_t rop3);

} // namespace glimo
