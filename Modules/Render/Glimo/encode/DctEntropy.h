// Huffman coding of quantised blocks (T.81 F.1.2).
#pragma once

#include "CRndr_DCT.h"
#include "DCTEncodeStream.h"

#include <span>

namespace glimo {

// Codes the first count lanes, each an MCU made of the given blocks. Every byte that is complete goes to the stream;
// the bits that are left over stay in the encoder.
void EncodeMCUs(CRndr_DCT& encoder, DCTEncodeStream& stream, std::span<const QuantizedBlock> blocks, size_t count);

// Fills the last byte up with 1 bits, and writes the EOI marker.
void EndImage(CRndr_DCT& encoder, DCTEncodeStream& stream);

} // namespace glimo
