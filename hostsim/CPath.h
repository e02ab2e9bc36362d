// The simulated host's path: records for its outline, and spans for its inside.
#pragma once

#include "CCallLog.h"
#include "CSpanRows.h"
#include "DrawingObjects.h"

namespace hostsim {

using Figure = std::vector<glimo::POINT>;

// The inside of closed figures under a fill mode. The work grows with their height.
CSpanRows ScanConvert(const std::vector<Figure>& figures, uint32_t fillMode = glimo::kFillWinding);

class CPath : public glimo::CApiObjPath {
public:
    // Closed figures, which the path scan-converts when it is given a fill mode.
    static CPath FromFigures(std::vector<Figure> closedFigures);

    // Appends a record with at least one point. The path marks the last one itself.
    void AddRecord(uint32_t flags, const Figure& points);

    const glimo::PathRecord* GetFirstRecord() override;
    void PrepareRecords() override { CCallLog::Note("path", "PrepareRecords"); }
    const glimo::Span* GetSpans(int32_t y) override;
    void SetFillMode(uint32_t mode) override;

    CSpanRows spans;

private:
    std::vector<Figure> figures;
    uint32_t dwFillMode = 0; // that the spans were made for
    std::vector<uint32_t> recordWords;
    size_t nLastRecord = 0;
};

} // namespace hostsim
