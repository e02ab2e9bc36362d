/*
 * Makes clips in the three forms that the module can ask for, a rectangle, region data or spans,
 * and answers from whichever is filled in. The spans serve several answers at once: bounds,
 * complex shape, row lists and point tests. Each query is logged before its answer is returned.
 */
#include "CClip.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

using namespace glimo;

CClip CClip::FromRect(const RECT& bounds)
{
    CClip clip;
    clip.bRectangle = true;
    clip.rect = bounds;
    return clip;
}

CClip CClip::FromRegion(const std::vector<RECT>& rects, uint32_t type)
{
    constexpr size_t kWord = sizeof(uint32_t);
    // The count comes from the list, while the region size and bounding rectangle stay zero.
    const RGNDATAHEADER header{sizeof header, type, static_cast<uint32_t>(rects.size()), 0, {}};
    CClip clip;
    // Header and rectangles lie end to end in 32-bit words, which keeps them aligned for reading
    // as an RGNDATA. An empty list still leaves the header, so GetRegionData then answers a region
    // of no rectangles, not null.
    clip.regionWords.resize((sizeof header + rects.size() * sizeof(RECT)) / kWord);
    std::memcpy(clip.regionWords.data(), &header, sizeof header);
    for (size_t i = 0; i < rects.size(); ++i)
        std::memcpy(&clip.regionWords[(sizeof header + i * sizeof(RECT)) / kWord], &rects[i], sizeof(RECT));
    return clip;
}

CClip CClip::FromSpans(CSpanRows shape)
{
    CClip clip;
    clip.bComplex = true;
    clip.spans = std::move(shape);
    return clip;
}

// The module reads only the rows of the bounds, so the columns are left as wide as can be.
void CClip::GetBounds(RECT* bounds)
{
    CCallLog::Note("clip", "GetBounds");
    // Spans win over the rectangle; with neither, the bounds are all zero. The bottom is
    // exclusive: rows 3 to 7 give top 3 and bottom 8.
    if (spans.rows.empty())
        *bounds = rect.value_or(RECT{});
    else
        *bounds = {INT32_MIN, spans.rows.begin()->first, INT32_MAX, spans.rows.rbegin()->first + 1};
}

const RGNDATA* CClip::GetRegionData()
{
    CCallLog::Note("clip", "GetRegionData");
    return regionWords.empty() ? nullptr : reinterpret_cast<const RGNDATA*>(regionWords.data());
}

const void* CClip::GetComplexShape()
{
    return CCallLog::Answer("clip", "GetComplexShape", spans.rows.empty() ? nullptr : &spans);
}

const Span* CClip::GetSpans(int32_t y)
{
    CCallLog::Note("clip", "GetSpans", {y});
    return spans.GetList(y);
}

uint8_t CClip::IsPointVisible(int32_t x, int32_t y)
{
    CCallLog::Note("clip", "IsPointVisible", {x, y});
    const auto row = spans.rows.find(y);
    // The end is exclusive, so x 5 with length 3 covers 5, 6 and 7. The 64-bit sum cannot overflow
    // for a span that reaches the largest coordinate.
    const auto covers = [&](const Span& span) { return x >= span.x && x < int64_t{span.x} + span.nLength; };
    // Looks at the spans alone: a clip from FromRect or FromRegion has none and answers 0.
    return AsByte(row != spans.rows.end() && std::any_of(row->second.begin(), row->second.end(), covers));
}

} // namespace hostsim
