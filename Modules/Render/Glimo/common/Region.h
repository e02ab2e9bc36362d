// The rectangles of a clip's region data.
#pragma once

#include "WindowsRecords.h"

namespace glimo {

// The first of the region's rdh.nCount rectangles; null when there is no region or it is of an unknown type.
inline const RECT* GetRegionRects(const RGNDATA* region)
{
    if (region == nullptr || region->rdh.iType != kRegionOfRectangles)
        return nullptr;
    return reinterpret_cast<const RECT*>(reinterpret_cast<const uint8_t*>(region) + region->rdh.dwSize);
}

} // namespace glimo
