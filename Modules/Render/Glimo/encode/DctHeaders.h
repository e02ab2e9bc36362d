// All that precedes the coded blocks in a stream of the JPEG encoder (T.81 B.2).
#pragma once

#include "CRndr_DCT.h"
#include "DCTEncodeStream.h"

namespace glimo {

// No band may have been encoded yet.
void DCT_WriteHeaders(const CRndr_DCT& encoder, DCTEncodeStream& stream);

} // namespace glimo
