// The host's font, its rasteriser and its glyphs, as far as the module calls them.
//
// All images have one bit per pixel, 1 for ink, the top row first and the leftmost pixel in the high bit.
#pragma once

#include "HostRecords.h"

namespace glimo {

// ---- Rasteriser

inline constexpr uint32_t kNoCharImage = 0xFFFFFFFF;

namespace slots {
struct FontRaster8 : Gap<None, 0, 7> {
    // Renders a character into the buffer, with rows padded to 4 bytes, and fills in the metrics. The last argument is
    // always 1. Answers the number of bytes written; 0 or kNoCharImage when there is no image.
    virtual uint32_t GetCharBitmap(uint16_t character, uint8_t* buffer, uint32_t size, CharMetrics* metrics,
                                   uint32_t) = 0;
};
struct FontRaster16 : Gap<FontRaster8, 9, 15> {
    // Either may answer null; the second is asked when the first does.
    virtual const RasterMetrics* GetMetrics() = 0;
    virtual const RasterMetrics* GetAltMetrics() = 0;
};
} // namespace slots

class CApiObjFontRaster : public slots::Gap<slots::FontRaster16, 18, 31> {
public:
    // These make the buffer of GetCharBitmap three and five times as large.
    virtual uint32_t IsWideStyle() = 0;
    virtual uint32_t IsExtraWideStyle() = 0;

protected:
    ~CApiObjFontRaster() = default;
};

// ---- Font

namespace slots {
struct Font2 : Gap<None, 0, 1> {
    virtual const FontInfo* GetFontInfo() = 0;
};
} // namespace slots

class CApiObjFont : public slots::Gap<slots::Font2, 3, 5> {
public:
    virtual CApiObjFontRaster* GetRaster() = 0; // asked of a font whose id is 0

protected:
    ~CApiObjFont() = default;
};

// ---- Glyph

// The host turns its glyphs itself. The rotation is 0 unless TextScaleInfo asks for turning; then it is -1 on a
// portrait page and 1 on any other.
class CApiObjGlyph : public slots::Gap<slots::None, 0, 0> {
public:
    virtual const GlyphMetrics* GetMetrics(int32_t rotation) = 0;
    virtual const uint8_t* GetBits(int32_t rotation) = 0; // rows padded to whole bytes

protected:
    ~CApiObjGlyph() = default;
};

} // namespace glimo
