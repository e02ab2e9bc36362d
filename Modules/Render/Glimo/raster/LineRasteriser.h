// Draws the straight segments of a stroke, two pixels wide.
#pragma once

#include "CApiObjBitmap.h"
#include "CDashState.h"
#include "DrawingObjects.h"
#include "Rop2.h"

namespace glimo {

using ClipTest = bool(int32_t x, int32_t y, const RECT& bounds, CApiObjClip* clip);

ClipTest ClipTestRect;
ClipTest ClipTestRegion;

// All that the segments of one stroke share.
struct LineDrawCtx {
    CApiObjBitmap* pDstBitmap; // has bits
    CApiObjClip* pClip;        // for ClipTestRegion
    uint32_t dwColor;          // a pixel value
    RECT rcClip;               // not empty, and inside the bitmap
    ClipTest* pfnClipTest;
    Rop2Function pfnRop2;
    CDashState dashes;
};

// Draws from the first point up to, but not including, the second.
void DrawLineSegment(LineDrawCtx& context, POINT from, POINT to);

} // namespace glimo
