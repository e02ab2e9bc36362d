// Kernels that turn the pixels of any reader into those of the destination: one gray byte each, or three bytes.
#pragma once

#include "raster/CDIBReader.h"

namespace glimo {

// The kernels store whole words, and may write this many bytes behind the last pixel.
inline constexpr size_t kDecodeSlack = 24;

// The columns lie inside the row, and there is at least one.
struct DecodeKernels {
    void (*pfnDecodeRun)(const PixelGetterCtx& row, size_t first, size_t count, uint8_t* out);
    void (*pfnDecodeColumns)(const PixelGetterCtx& row, const int32_t* columns, size_t count, uint8_t* out);
    bool bIdentity; // the reader's bytes are the destination's already
};

DecodeKernels ChooseDecodeKernels(const CDIBReader& reader, size_t pixelBytes);

} // namespace glimo
