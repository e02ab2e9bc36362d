// The simulated host's pen.
#pragma once

#include "CCallLog.h"
#include "DrawingObjects.h"

namespace hostsim {

// Answers colour, style and dashes from public fields, and logs each question. The fields are
// independent: giving dash lengths does not change dwStyle, which the caller sets separately. The
// dash array belongs to the pen, so its pointer holds while the pen lives and the list is
// unchanged.
class CPen : public glimo::CApiObjPen {
public:
    explicit CPen(uint32_t color, std::vector<uint32_t> lengths = {}) : crColor(color), dashes(std::move(lengths)) {}

    uint32_t ShouldDrawWhite() override { return CCallLog::Answer("pen", "ShouldDrawWhite", dwDrawWhite); }
    uint32_t GetStyle() override { return CCallLog::Answer("pen", "GetStyle", dwStyle); }
    int32_t GetDashCount() override
    {
        return CCallLog::Answer("pen", "GetDashCount", static_cast<int32_t>(dashes.size()));
    }
    // The length comes from GetDashCount; with a count of 0 there is nothing to read.
    const uint32_t* GetDashArray() override { return CCallLog::Answer("pen", "GetDashArray", dashes.data()); }
    uint32_t GetColor() override { return CCallLog::Answer("pen", "GetColor", crColor); }

    uint32_t crColor; // 0x00BBGGRR
    std::vector<uint32_t> dashes;
    uint32_t dwStyle = 0;
    uint32_t dwDrawWhite = 1;
};

} // namespace hostsim
