// What every drawing operation asks of its destination, and the part of it that may be drawn on.
#pragma once

#include "CApiObjBitmap.h"
#include "Dib.h"
#include "DrawingObjects.h"

namespace glimo {

inline bool IsSupportedDepth(const BITMAPINFOHEADER& header)
{
    return header.biBitCount == 8 || header.biBitCount == 24;
}

inline bool IsSupportedTarget(CApiObjBitmap& bitmap)
{
    return IsSupportedDepth(*bitmap.GetInfoHeader());
}

// Asks a bitmap without bits to allocate them. Null when it still has none.
inline uint8_t* ObtainBits(CApiObjBitmap& bitmap)
{
    if (uint8_t* bits = bitmap.GetBits())
        return bits;
    bitmap.AllocateBits(nullptr);
    return bitmap.GetBits();
}

// An edge beyond 32 bits lies beyond every bitmap, so saturating it changes nothing that is visible.
inline RECT MakeRect(int64_t x, int64_t y, int64_t cx, int64_t cy)
{
    return {SaturateToInt32(x), SaturateToInt32(y), SaturateToInt32(x + cx), SaturateToInt32(y + cy)};
}

inline RECT Intersection(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The one gate for coordinates: whatever lies inside rcBounds lies inside the bitmap.
struct VisibleArea {
    RECT rcBounds;
    CApiObjClip* pClip; // a clip that is not a rectangle, and narrows the bounds further; or null

    bool IsEmpty() const { return rcBounds.left >= rcBounds.right || rcBounds.top >= rcBounds.bottom; }
};

inline constexpr RECT kEverywhere = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

inline VisibleArea FindVisibleArea(const BITMAPINFOHEADER& header, const RECT& drawn, CApiObjClip* clip)
{
    const RECT bounds = Intersection(MakeRect(0, 0, header.biWidth, HeightOf(header)), drawn);
    if (clip != nullptr && clip->IsRectangle() != 0)
        return {Intersection(bounds, *clip->GetRect()), nullptr};
    return {bounds, clip};
}

} // namespace glimo
