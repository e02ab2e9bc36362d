// The forward discrete cosine transform (T.81 A.3.3) in fixed point.
#pragma once

#include "DctBlocks.h"

namespace glimo {

// In place. The samples lie from -128 to 128, and the coefficients then from -1024 to 1024.
void DCT_Forward8x8(Block& block);

} // namespace glimo
