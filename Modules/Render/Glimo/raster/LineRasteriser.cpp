// A segment takes one position for each step along its longer axis. The other coordinate is truncated, not rounded:
// position k lies floor(k * minor extent / major extent) steps from the start. Each position plots its pixel and a
// neighbour, the one above on a flat segment and the one to the left on a steep one.
#include "LineRasteriser.h"

#include "Destination.h"
#include "PixelValue.h"

namespace glimo {
namespace {

// The destination and the pen, in the destination's own format.
struct Canvas {
    uint8_t* pBits;
    int64_t nRowStep;
    uint32_t dwPen;
};

// The offset is that of the pixel from the start of the bits. It becomes an address only behind the clip test.
template <int PixelBytes>
void PlotPixel(const LineDrawCtx& context, const Canvas& canvas, POINT at, int64_t offset)
{
    if (!context.pfnClipTest(at.x, at.y, context.rcClip, context.pClip))
        return;
    uint8_t* pixel = canvas.pBits + offset;
    for (int i = 0; i < PixelBytes; ++i)
        pixel[i] = context.pfnRop2(ByteOf(canvas.dwPen, i), pixel[i]);
}

template <int PixelBytes, int Left, int Up>
void PlotPixelPair(const LineDrawCtx& context, const Canvas& canvas, POINT at, int64_t offset)
{
    PlotPixel<PixelBytes>(context, canvas, at, offset);
    PlotPixel<PixelBytes>(context, canvas, {at.x - Left, at.y - Up}, offset - Left * PixelBytes - Up * canvas.nRowStep);
}

constexpr auto PlotPixelPair24X = PlotPixelPair<3, 1, 0>;
constexpr auto PlotPixelPair24Y = PlotPixelPair<3, 0, 1>;
constexpr auto PlotPixelPair8X = PlotPixelPair<1, 1, 0>;
constexpr auto PlotPixelPair8Y = PlotPixelPair<1, 0, 1>;

// From nFirst up to, but not including, nEnd.
struct Range {
    int64_t nFirst;
    int64_t nEnd;
};

// A segment's course along x or y. Extents are below 2^32, so the product of two fits 64 bits without a sign.
struct Axis {
    Axis(int32_t from, int32_t to) : nStart(from), nSign(from < to ? 1 : -1), nExtent(Magnitude(int64_t{to} - from)) {}

    int32_t After(uint64_t steps) const { return static_cast<int32_t>(nStart + nSign * static_cast<int64_t>(steps)); }

    // The numbers of steps that lead into a range of coordinates.
    Range StepsInto(Range coordinates) const
    {
        if (nSign > 0)
            return {coordinates.nFirst - nStart, coordinates.nEnd - nStart};
        return {nStart - coordinates.nEnd + 1, nStart - coordinates.nFirst + 1};
    }

    // The first position that is so many steps along this axis; the number of positions when there is none.
    uint64_t FirstPositionAfter(int64_t steps, uint64_t positions) const
    {
        if (steps <= 0)
            return 0;
        const auto count = static_cast<uint64_t>(steps);
        return count >= nExtent ? positions : CeilDiv(count * positions, nExtent);
    }

    int64_t nStart;
    int nSign;
    uint64_t nExtent;
};

// Plots those positions whose pair reaches into the clip rectangle; the others only move the dash pattern on.
template <class Plotter>
void Walk(CDashState& dashes, const Axis& major, Range majorBounds, const Axis& minor, Range minorBounds, Plotter plot)
{
    ++minorBounds.nEnd; // one further on, the neighbour is still inside
    const uint64_t positions = major.nExtent;
    const Range along = major.StepsInto(majorBounds);
    const Range across = minor.StepsInto(minorBounds);
    const uint64_t end =
        std::min(major.FirstPositionAfter(along.nEnd, positions), minor.FirstPositionAfter(across.nEnd, positions));
    const uint64_t first = std::min(end, std::max(major.FirstPositionAfter(along.nFirst, positions),
                                                  minor.FirstPositionAfter(across.nFirst, positions)));

    dashes.Skip(first);
    uint64_t minorSteps = first * minor.nExtent / positions;
    uint64_t error = first * minor.nExtent % positions;
    for (uint64_t position = first; position < end; ++position) {
        if (dashes.NextDashState())
            plot(major.After(position), minor.After(minorSteps));
        error += minor.nExtent;
        if (error >= positions) {
            error -= positions;
            ++minorSteps;
        }
    }
    dashes.Skip(positions - end);
}

} // namespace

bool ClipTestRect(int32_t x, int32_t y, const RECT& bounds, CApiObjClip* /*clip*/)
{
    return x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
}

bool ClipTestRegion(int32_t x, int32_t y, const RECT& bounds, CApiObjClip* clip)
{
    return ClipTestRect(x, y, bounds, clip) && clip->IsPointVisible(x, y) != 0;
}

void DrawLineSegment(LineDrawCtx& context, POINT from, POINT to)
{
    const Axis horizontal(from.x, to.x);
    const Axis vertical(from.y, to.y);
    if (horizontal.nExtent == 0 && vertical.nExtent == 0)
        return;
    const BITMAPINFOHEADER& header = *context.pDstBitmap->GetInfoHeader();
    if (!IsSupportedDepth(header))
        return;

    const int64_t pixelBytes = header.biBitCount / 8;
    const bool gray = pixelBytes == 1;
    const Canvas canvas = {context.pDstBitmap->GetBits(), RowStep(header),
                           gray ? GrayOf(context.dwColor) : context.dwColor};
    const int64_t topRow = RowOffset(header, 0);
    const auto plotWith = [&](auto plotPair, int32_t x, int32_t y) {
        plotPair(context, canvas, {x, y}, topRow + y * canvas.nRowStep + x * pixelBytes);
    };

    const Range columns = {context.rcClip.left, context.rcClip.right};
    const Range rows = {context.rcClip.top, context.rcClip.bottom};
    if (horizontal.nExtent > vertical.nExtent) {
        Walk(context.dashes, horizontal, columns, vertical, rows,
             [&](int32_t x, int32_t y) { plotWith(gray ? PlotPixelPair8Y : PlotPixelPair24Y, x, y); });
    } else {
        Walk(context.dashes, vertical, rows, horizontal, columns,
             [&](int32_t y, int32_t x) { plotWith(gray ? PlotPixelPair8X : PlotPixelPair24X, x, y); });
    }
}

} // namespace glimo
