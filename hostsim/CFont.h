// The simulated host's glyph, font rasteriser and font. Their images are one-bit bitmaps in which 1 is ink.
#pragma once

#include "CBitmap.h"
#include "FontObjects.h"

#include <map>
#include <optional>

namespace hostsim {

// Answers the same image for every rotation.
class CGlyph : public glimo::CApiObjGlyph {
public:
    explicit CGlyph(const CBitmap& image, glimo::POINT offset = {});

    const glimo::GlyphMetrics* GetMetrics(int32_t rotation) override;
    const uint8_t* GetBits(int32_t rotation) override;

    glimo::GlyphMetrics metrics;
    std::vector<uint8_t> rows;
};

class CFontRaster : public glimo::CApiObjFontRaster {
public:
    // The image is top-down.
    void AddCharacter(uint16_t character, const CBitmap& image, glimo::POINT origin = {});

    uint32_t GetCharBitmap(uint16_t character, uint8_t* buffer, uint32_t size, glimo::CharMetrics* metrics,
                           uint32_t last) override;
    const glimo::RasterMetrics* GetMetrics() override;
    const glimo::RasterMetrics* GetAltMetrics() override;
    uint32_t IsWideStyle() override { return CCallLog::Answer("raster", "IsWideStyle", dwWide); }
    uint32_t IsExtraWideStyle() override { return CCallLog::Answer("raster", "IsExtraWideStyle", dwExtraWide); }

    std::optional<glimo::RasterMetrics> cell;
    std::optional<glimo::RasterMetrics> altCell;
    uint32_t dwWide = 0;
    uint32_t dwExtraWide = 0;
    std::optional<uint32_t> claimedBytes; // answered in place of the true count

private:
    struct Character {
        glimo::CharMetrics metrics;
        std::vector<uint8_t> bits;
    };
    std::map<uint16_t, Character> characters;
};

// With id 0 its characters come from its rasteriser; with any other, from the glyphs of the render host.
class CFont : public glimo::CApiObjFont {
public:
    explicit CFont(uint32_t id)
    {
        info.dwFontId = id;
        info.fPointSize = 12;
    }

    const glimo::FontInfo* GetFontInfo() override { return CCallLog::Answer("font", "GetFontInfo", &info); }
    glimo::CApiObjFontRaster* GetRaster() override { return CCallLog::Answer("font", "GetRaster", &raster); }

    glimo::FontInfo info{};
    CFontRaster raster;
};

} // namespace hostsim
