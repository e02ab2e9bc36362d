/*
 * Keeps a path in two forms: records for the outline and spans for the inside. FromFigures writes
 * the records at once, but the spans wait until SetFillMode names a mode, because the inside
 * depends on it. ScanConvert makes them by finding where edges cross each row and filling between
 * neighbouring crossings.
 */
#include "CPath.h"

#include <algorithm>
#include <cmath>

namespace hostsim {

using namespace glimo;

CSpanRows ScanConvert(const std::vector<Figure>& figures, uint32_t fillMode)
{
    // Where each edge crosses the middle of each row, and whether it runs down (1) or up (-1).
    std::map<int32_t, std::vector<std::pair<int32_t, int>>> crossings;
    for (const Figure& figure : figures) {
        for (size_t i = 0; i < figure.size(); ++i) {
            const POINT from = figure[i];
            // The modulo joins the last point to the first and so closes the figure.
            const POINT to = figure[(i + 1) % figure.size()];
            // The lower end is left out, so a corner shared by two edges counts once in a row. A
            // horizontal edge yields no rows, which also keeps the division from meeting zero.
            for (int32_t y = std::min(from.y, to.y); y < std::max(from.y, to.y); ++y) {
                // For an edge from (0,0) to (2,4), row 0 crosses at 0.25, rounded to 0, and row 1
                // at 0.75, rounded to 1.
                const double x = from.x + (y + 0.5 - from.y) * (to.x - from.x) / (to.y - from.y);
                crossings[y].emplace_back(static_cast<int32_t>(std::lround(x)), to.y > from.y ? 1 : -1);
            }
        }
    }

    CSpanRows spans;
    for (auto& [y, row] : crossings) {
        std::sort(row.begin(), row.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            winding += row[i].second;
            // With crossings at 0, 2, 4 and 6 running down, down, up and up, the winding is 1, 2,
            // 1. The winding mode fills all three gaps, the other leaves 2 to 4 open. Neighbouring
            // spans are not merged, and equal crossings can give length 0.
            if (fillMode == kFillWinding ? winding != 0 : winding % 2 != 0)
                spans.Add(y, row[i].first, row[i + 1].first - row[i].first);
        }
    }
    return spans;
}

CPath CPath::FromFigures(std::vector<Figure> closedFigures)
{
    CPath path;
    for (const Figure& figure : closedFigures)
        path.AddRecord(kPathBeginsFigure | kPathClosesFigure, figure);
    path.figures = std::move(closedFigures);
    return path;
}

void CPath::AddRecord(uint32_t flags, const Figure& points)
{
    // Just the newest record may carry the last mark, so the previous one loses it.
    if (!recordWords.empty())
        recordWords[nLastRecord] &= ~kPathLastRecord;
    nLastRecord = recordWords.size();
    // A record is its flags, its point count and then x and y of each point: one point takes 4
    // words.
    recordWords.push_back(flags | kPathLastRecord);
    recordWords.push_back(static_cast<uint32_t>(points.size()));
    for (const POINT& point : points) {
        recordWords.push_back(static_cast<uint32_t>(point.x));
        recordWords.push_back(static_cast<uint32_t>(point.y));
    }
    // Drops spare capacity, so that reading past the last record leaves the allocation. Adding a
    // record may move the words and invalidate earlier pointers.
    recordWords.shrink_to_fit();
}

const PathRecord* CPath::GetFirstRecord()
{
    return CCallLog::Answer("path", "GetFirstRecord", reinterpret_cast<const PathRecord*>(recordWords.data()));
}

const Span* CPath::GetSpans(int32_t y)
{
    CCallLog::Note("path", "GetSpans", {y});
    return spans.GetList(y);
}

void CPath::SetFillMode(uint32_t mode)
{
    CCallLog::Note("path", "SetFillMode", {mode});
    // A path without figures keeps the spans that were put in by hand.
    if (!figures.empty() && mode != dwFillMode)
        spans = ScanConvert(figures, mode);
    dwFillMode = mode;
}

} // namespace hostsim
