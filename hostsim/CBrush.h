// The simulated host's brush. Its colours are COLORREFs, 0x00BBGGRR.
#pragma once

#include "CBitmap.h"
#include "DrawingObjects.h"

namespace hostsim {

// Answers the module's questions about a brush from public fields that a caller may also set
// directly. The style decides just the three yes-or-no answers; colour, origin and pattern are
// handed out whatever it is. The pointers lead into the brush itself, so it must stay alive and in
// place while they are used.
class CBrush : public glimo::CApiObjBrush {
public:
    enum class Style { Hollow, Solid, Hatch, Pattern };

    static CBrush Solid(uint32_t color);
    static CBrush Hatch(uint32_t color); // crossed diagonals on white
    static CBrush Pattern(CBitmap bitmap);

    const glimo::BrushInfo* GetBrushInfo() override { return CCallLog::Answer("brush", "GetBrushInfo", &info); }
    uint32_t GetColor() override { return CCallLog::Answer("brush", "GetColor", info.crColor); }
    uint8_t IsHatch() override { return CCallLog::Answer("brush", "IsHatch", AsByte(style == Style::Hatch)); }
    uint8_t IsSolid() override { return CCallLog::Answer("brush", "IsSolid", AsByte(style == Style::Solid)); }
    uint8_t IsPattern() override { return CCallLog::Answer("brush", "IsPattern", AsByte(style == Style::Pattern)); }
    const glimo::POINT* GetOrigin() override { return CCallLog::Answer("brush", "GetOrigin", &ptOrigin); }
    // Goes through the bitmap's own getter, so the log shows "pattern.GetBits" and not a call on
    // the brush.
    const uint8_t* GetPatternBits() override { return pattern.GetBits(); }
    const glimo::BITMAPINFOHEADER* GetPatternHeader() override { return pattern.GetInfoHeader(); }
    const glimo::RGBQUAD* GetPatternColors() override { return pattern.GetColorTable(); }
    void MakeHatchPattern(uint32_t width, uint32_t height, uint32_t third, uint32_t fourth, uint32_t fifth) override;

    Style style = Style::Hollow;
    glimo::BrushInfo info{};
    glimo::POINT ptOrigin{};
    // Has no pixels until Pattern or MakeHatchPattern replaces it; both keep this log name.
    CBitmap pattern{0, 0, 0, "pattern"};
};

} // namespace hostsim
