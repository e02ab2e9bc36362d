// A line context answers the pixels of one row of a reader by column. Columns repeat in both directions.
#pragma once

#include "CDIBReader.h"

#include <memory>

namespace glimo {

class CDIBReaderReadLineCtx {
public:
    CDIBReaderReadLineCtx(const CDIBReader& reader, int64_t line) { Attach(reader, line); }
    virtual ~CDIBReaderReadLineCtx() = default;

    virtual uint32_t GetPixel(int64_t x) const = 0;

protected:
    int32_t nWidth;
    PixelGetterCtx getterCtx;

private:
    void Attach(const CDIBReader& reader, int64_t line);
};

// Decodes a pixel whenever it is asked for one.
class CDIBReaderReadLineCtxStd final : public CDIBReaderReadLineCtx {
public:
    using CDIBReaderReadLineCtx::CDIBReaderReadLineCtx;
    uint32_t GetPixel(int64_t x) const override;
};

// Decodes the whole row beforehand, for columns that are read many times.
class CDIBReaderReadLineCtxEnlarge : public CDIBReaderReadLineCtx {
public:
    CDIBReaderReadLineCtxEnlarge(const CDIBReader& reader, int64_t line);
    uint32_t GetPixel(int64_t x) const override;

private:
    std::unique_ptr<uint32_t[]> pDecoded;
};

class CDIBReaderReadLineCtxEnlarge2 final : public CDIBReaderReadLineCtxEnlarge {
public:
    using CDIBReaderReadLineCtxEnlarge::CDIBReaderReadLineCtxEnlarge;
    uint32_t GetPixel(int64_t x) const override { return CDIBReaderReadLineCtxEnlarge::GetPixel(x >> 1); }
};

class CDIBReaderReadLineCtxEnlarge4 final : public CDIBReaderReadLineCtxEnlarge {
public:
    using CDIBReaderReadLineCtxEnlarge::CDIBReaderReadLineCtxEnlarge;
    uint32_t GetPixel(int64_t x) const override { return CDIBReaderReadLineCtxEnlarge::GetPixel(x >> 2); }
};

using LineCtxPtr = std::unique_ptr<CDIBReaderReadLineCtx>;

// A context that repeats each column of a brush pattern 1, 2 or 4 times. The caller repeats the rows.
LineCtxPtr CreatePatternLineCtx(uint16_t patternEnlarge, const CDIBReader& reader, int64_t line);

uint8_t GetGrayPixel(const CDIBReaderReadLineCtx& context, int64_t x);

} // namespace glimo
