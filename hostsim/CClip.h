// The simulated host's clip.
#pragma once

#include "CCallLog.h"
#include "CSpanRows.h"
#include "DrawingObjects.h"

#include <optional>

namespace hostsim {

// Holds a clip as independent parts, each behind its own getters: two flags, a rectangle, region
// data and spans. The From functions fill in one consistent form, but the fields are public and
// nothing ties the flags to the data. Pointers handed out lead into the clip, so it must outlive
// their use.
class CClip : public glimo::CApiObjClip {
public:
    static CClip FromRect(const glimo::RECT& bounds);
    static CClip FromRegion(const std::vector<glimo::RECT>& rects, uint32_t type = glimo::kRegionOfRectangles);
    static CClip FromSpans(CSpanRows shape);

    void GetBounds(glimo::RECT* bounds) override;
    uint8_t IsRectangle() override { return CCallLog::Answer("clip", "IsRectangle", AsByte(bRectangle)); }
    uint8_t IsComplex() override { return CCallLog::Answer("clip", "IsComplex", AsByte(bComplex)); }
    // Null when no rectangle is set, even if bRectangle says yes.
    const glimo::RECT* GetRect() override { return CCallLog::Answer("clip", "GetRect", rect ? &*rect : nullptr); }
    const glimo::RGNDATA* GetRegionData() override;
    const void* GetComplexShape() override;
    const glimo::Span* GetSpans(int32_t y) override;
    uint8_t IsPointVisible(int32_t x, int32_t y) override;

    bool bRectangle = false;
    bool bComplex = false;
    std::optional<glimo::RECT> rect;
    std::vector<uint32_t> regionWords; // an RGNDATA and its rectangles; empty for none
    CSpanRows spans;                   // also the complex shape, unless empty
};

} // namespace hostsim
