/*
 * Serves the pixels of one bound row, decoding either at each request or once in the constructor.
 * Both ways wrap the column into the reader's width.
 */
#include "LineContexts.h"

#include "PixelValue.h"

namespace glimo {

void CDIBReaderReadLineCtx::Attach(const CDIBReader& reader, int64_t line)
{
    nWidth = reader.Width();
    getterCtx = reader.BindRow(line);
}

uint32_t CDIBReaderReadLineCtxStd::GetPixel(int64_t x) const
{
    return getterCtx.pReader->pfnGetPixel(FloorMod(x, nWidth), getterCtx);
}

// The base constructor runs first and sets nWidth and getterCtx, which the array size and the loop
// rely on.
CDIBReaderReadLineCtxEnlarge::CDIBReaderReadLineCtxEnlarge(const CDIBReader& reader, int64_t line)
    : CDIBReaderReadLineCtx(reader, line), pDecoded(std::make_unique_for_overwrite<uint32_t[]>(nWidth))
{
    for (int32_t x = 0; x < nWidth; ++x)
        pDecoded[x] = reader.pfnGetPixel(x, getterCtx);
}

uint32_t CDIBReaderReadLineCtxEnlarge::GetPixel(int64_t x) const
{
    return pDecoded[FloorMod(x, nWidth)];
}

LineCtxPtr CreatePatternLineCtx(uint16_t patternEnlarge, const CDIBReader& reader, int64_t line)
{
    switch (patternEnlarge) {
    case 1: return std::make_unique<CDIBReaderReadLineCtxStd>(reader, line);
    case 2: return std::make_unique<CDIBReaderReadLineCtxEnlarge2>(reader, line);
    // Here columns 0 to 3 all shift to 0, and -1 stays -1, which wraps to the last column.
    default: return std::make_unique<CDIBReaderReadLineCtxEnlarge4>(reader, line);
    }
}

uint8_t GetGrayPixel(const CDIBReaderReadLineCtx& context, int64_t x)
{
    return GrayOf(context.GetPixel(x));
}

} // namespace glimo
