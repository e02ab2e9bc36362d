// The host's brush, pen, clip and path, as far as the module calls them.
//
// Each interface is a chain of links that are named after their first slot, with gaps for the slots in between.
// Pointers in answers are not null unless a comment allows it, and stay valid until the operation returns.
#pragma once

#include "HostRecords.h"

namespace glimo {

// ---- Brush

namespace slots {
struct Brush2 : Gap<None, 0, 1> {
    virtual const BrushInfo* GetBrushInfo() = 0;
};
struct Brush5 : Gap<Brush2, 3, 4> {
    virtual uint32_t GetColor() = 0; // the colour of RenderLineTo
};
struct Brush9 : Gap<Brush5, 6, 8> {
    // A brush that is none of the three paints black.
    virtual uint8_t IsHatch() = 0;
    virtual uint8_t IsSolid() = 0;
    virtual uint8_t IsPattern() = 0;
};
struct Brush17 : Gap<Brush9, 12, 16> {
    virtual const uint8_t* GetPatternBits() = 0; // null paints black
};
struct Brush19 : Gap<Brush17, 18, 18> {
    virtual const POINT* GetOrigin() = 0;
};
struct Brush22 : Gap<Brush19, 20, 21> {
    virtual const BITMAPINFOHEADER* GetPatternHeader() = 0; // null paints black
};
struct Brush24 : Gap<Brush22, 23, 23> {
    // Turns a hatch into the brush's pattern DIB. Called once for each transfer, always with 8, 8, 0, 1, 1.
    virtual void MakeHatchPattern(uint32_t width, uint32_t height, uint32_t, uint32_t, uint32_t) = 0;
};
} // namespace slots

class CApiObjBrush : public slots::Gap<slots::Brush24, 25, 29> {
public:
    virtual const RGBQUAD* GetPatternColors() = 0; // as CApiObjBitmap::GetColorTable

protected:
    ~CApiObjBrush() = default;
};

// ---- Pen

inline constexpr uint32_t kPenStyleNull = 5; // draws nothing

namespace slots {
struct Pen5 : Gap<None, 0, 4> {
    virtual uint32_t ShouldDrawWhite() = 0; // asked of a white pen only
    virtual uint32_t GetStyle() = 0;
};
struct Pen8 : Gap<Pen5, 7, 7> {
    virtual int32_t GetDashCount() = 0;         // 0 for a solid line
    virtual const uint32_t* GetDashArray() = 0; // dash, gap, dash..., in units of 8 pixels
};
} // namespace slots

class CApiObjPen : public slots::Gap<slots::Pen8, 10, 18> {
public:
    virtual uint32_t GetColor() = 0;

protected:
    ~CApiObjPen() = default;
};

// ---- Clip

namespace slots {
struct Clip2 : Gap<None, 0, 1> {
    virtual void GetBounds(RECT* bounds) = 0;
};
struct Clip6 : Gap<Clip2, 3, 5> {
    virtual uint8_t IsRectangle() = 0;
    virtual uint8_t IsComplex() = 0;            // the clip is known only by its spans
    virtual const RECT* GetRect() = 0;          // of a rectangle; the drawing operations need it
    virtual const RGNDATA* GetRegionData() = 0; // may be null
    virtual const void* GetComplexShape() = 0;  // only compared with null
};
} // namespace slots

class CApiObjClip : public slots::Gap<slots::Clip6, 11, 19> {
public:
    // A clip that is not a rectangle decides by spans in the transfers, and by points in the strokes.
    virtual const Span* GetSpans(int32_t y) = 0; // null for an empty row
    virtual uint8_t IsPointVisible(int32_t x, int32_t y) = 0;

protected:
    ~CApiObjClip() = default;
};

// ---- Path

inline constexpr uint32_t kFillAlternate = 1;
inline constexpr uint32_t kFillWinding = 2;

namespace slots {
struct Path1 : Gap<None, 0, 0> {
    virtual const PathRecord* GetFirstRecord() = 0; // the last record carries kPathLastRecord
};
struct Path3 : Gap<Path1, 2, 2> {
    virtual void PrepareRecords() = 0; // comes before GetFirstRecord
};
} // namespace slots

class CApiObjPath : public slots::Gap<slots::Path3, 4, 11> {
public:
    virtual const Span* GetSpans(int32_t y) = 0; // the inside of the path; null for an empty row
    virtual void SetFillMode(uint32_t mode) = 0; // comes before GetSpans

protected:
    ~CApiObjPath() = default;
};

} // namespace glimo
