// Polylines and path outlines: settles once what all their segments share, then hands them to the line rasteriser.
#include "Destination.h"
#include "LineRasteriser.h"
#include "PixelValue.h"
#include "frame/CGlimo.h"
#include "frame/Trace.h"

#include <utility>

namespace glimo {
namespace {

constexpr uint32_t kPixelsPerDashUnit = 8;

// Either a pen and a path, or a colour and points.
struct StrokeParams {
    CApiObjBitmap* pDstBitmap = nullptr;
    CApiObjClip* pClip = nullptr;
    CApiObjPen* pPen = nullptr;
    uint32_t dwColor = 0;
    CApiObjPath* pPath = nullptr;
    const POINT* pPoints = nullptr;
    int32_t nPoints = 0;
    uint32_t dwMix = 0;
};

// Codes outside 1 to 16 fall back to the copy pen, which also keeps the null entry 0 from being
// called.
Rop2Function ChooseRop2(uint32_t mix)
{
    return Rop2Table[mix >= 1 && mix < Rop2Table.size() ? mix : kMixCopyPen];
}

CDashState ReadDashes(CApiObjPen* pen)
{
    const int32_t count = pen != nullptr ? pen->GetDashCount() : 0;
    if (count <= 0)
        return {};
    const uint32_t* units = pen->GetDashArray();
    // Scaling is done in this copy, so the pen's own array stays as it is. A length of 3 units
    // becomes 24 pixels.
    std::vector<uint32_t> lengths(units, units + count);
    for (uint32_t& length : lengths)
        length *= kPixelsPerDashUnit;
    return CDashState(std::move(lengths));
}

// Walks records that lie back to back in memory. Only the last-record flag ends the loop, so the
// path must have at least one record. The current point and the figure's start outlive a record,
// so a figure may run over several.
void DrawPath(LineDrawCtx& context, CApiObjPath& path)
{
    path.PrepareRecords();
    POINT current{};
    POINT figureStart{};
    for (const PathRecord* record = path.GetFirstRecord();;) {
        const auto* point =
            reinterpret_cast<const POINT*>(reinterpret_cast<const uint8_t*>(record) + offsetof(PathRecord, aPoints));
        if ((record->dwFlags & kPathBeginsFigure) != 0)
            current = figureStart = *point; // which makes the segment to the first point empty
        // Points A, B, C of a new figure draw A-A, A-B and B-C, and closing it adds C-A. Segments
        // leave out their end point, so a corner is not drawn by both of its segments.
        for (const POINT* end = point + record->nPoints; point != end; ++point)
            DrawLineSegment(context, std::exchange(current, *point), *point);
        if ((record->dwFlags & kPathClosesFigure) != 0)
            DrawLineSegment(context, current, figureStart);
        if ((record->dwFlags & kPathLastRecord) != 0)
            return;
        // By now point is just past this record's last point, which is where the next record
        // starts.
        record = reinterpret_cast<const PathRecord*>(point);
    }
}

// Answers 0 when the mix changes nothing or the target is unsupported, and 1 otherwise, even if
// nothing was visible. The early returns also establish what LineDrawCtx requires: a bitmap with
// bits and a clip rectangle that is not empty.
uint8_t StrokePolyline(const StrokeParams& params)
{
    CApiObjBitmap& destination = *params.pDstBitmap;
    if (params.dwMix == kMixNop || !IsSupportedTarget(destination))
        return 0;
    if (ObtainBits(destination) == nullptr)
        return 1;

    // A pen's red, 0x000000FF, becomes 0x00FF0000 here, while dwColor must already be a pixel
    // value.
    const uint32_t color = params.pPen != nullptr ? PixelFromColorRef(params.pPen->GetColor()) : params.dwColor;
    const VisibleArea area = FindVisibleArea(*destination.GetInfoHeader(), kEverywhere, params.pClip);
    if (area.IsEmpty())
        return 1;

    LineDrawCtx context = {.pDstBitmap = &destination,
                           .pClip = area.pClip,
                           .dwColor = color,
                           .rcClip = area.rcBounds,
                           .pfnClipTest = area.pClip != nullptr ? ClipTestRegion : ClipTestRect,
                           .pfnRop2 = ChooseRop2(params.dwMix),
                           .dashes = ReadDashes(params.pPen)};
    if (params.pPath != nullptr) {
        DrawPath(context, *params.pPath);
    } else if (params.pPoints != nullptr) {
        // A list of n points gives n - 1 segments, so a single point draws nothing.
        for (int32_t i = 1; i < params.nPoints; ++i)
            DrawLineSegment(context, params.pPoints[i - 1], params.pPoints[i]);
    }
    return 1;
}

bool IsInvisible(CApiObjPen& pen)
{
    // White is the same in either byte order, so the pen's colour can be compared unconverted.
    return pen.GetStyle() == kPenStyleNull || (pen.GetColor() == kWhite && pen.ShouldDrawWhite() == 0);
}

} // namespace

// Passes no pen, so ReadDashes finds no dashes and the line is solid, in the brush's colour or in
// black without a brush.
uint8_t CGlimo::RenderLineTo(const LineToParams* params)
{
    const CTraceScope scope("CGlimo::RenderLineTo");
    return StrokePolyline({.pDstBitmap = params->pDstBitmap,
                           .pClip = params->pClip,
                           .dwColor = params->pBrush != nullptr ? PixelFromColorRef(params->pBrush->GetColor()) : 0,
                           .pPoints = params->pPoints,
                           .nPoints = params->nPoints,
                           .dwMix = params->dwMix});
}

uint8_t CGlimo::RenderStrokePath(const StrokePathParams* params)
{
    const CTraceScope scope("CGlimo::RenderStrokePath");
    // The null tests must come first, because IsInvisible uses the pen. dwMix2 can only cancel the
    // stroke; dwMix is what draws it.
    if (params == nullptr || params->pPath == nullptr || params->pPen == nullptr || IsInvisible(*params->pPen) ||
        params->dwMix2 == kMixNop)
        return 0;
    return StrokePolyline({.pDstBitmap = params->pDstBitmap,
                           .pClip = params->pClip,
                           .pPen = params->pPen,
                           .pPath = params->pPath,
                           .dwMix = params->dwMix});
}

} // namespace glimo
