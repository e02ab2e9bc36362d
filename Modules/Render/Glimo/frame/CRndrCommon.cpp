// The clip list and the substitute bitmap.
#include "CRndrCommon.h"

#include "Trace.h"
#include "common/Arithmetic.h"
#include "common/Ownership.h"
#include "common/Region.h"

namespace glimo {
namespace {

constexpr int32_t kSubstituteAlignment = 32; // pixels, so that a one-bit row has no padding

// Visits each span as a rectangle one row high. The right edge is added in 64 bits, so a span that
// reaches past the int32_t range is cut there and does not wrap.
template <class Visitor>
void ForEachSpanRect(CApiObjClip& clip, const RECT& bounds, Visitor visit)
{
    for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
        for (const Span* span = clip.GetSpans(y); span != nullptr; span = span->pNext) {
            if (span->nLength != 0)
                visit(RECT{span->x, y, SaturateToInt32(int64_t{span->x} + span->nLength), y + 1});
        }
    }
}

// Rounds up to a multiple of 32: 33 becomes 64, while 32 stays 32.
int32_t SubstituteWidth(int32_t width)
{
    return SaturateToInt32(int64_t{width} + kSubstituteAlignment - 1) / kSubstituteAlignment * kSubstituteAlignment;
}

} // namespace

uint32_t CRndrCommon::SetClipRegion(CApiObjClip* clip, void* /*unused*/)
{
    // The old list goes first, so a null or simple clip leaves it empty. GetClipRects asks a
    // simple clip itself.
    ResetClipRegion();
    if (clip == nullptr)
        return 0;
    if (clip->IsComplex() == 0)
        return 1;

    RECT bounds{};
    clip->GetBounds(&bounds);
    // The first walk only counts, so that the second can fill an array of the right size.
    uint32_t counted = 0;
    ForEachSpanRect(*clip, bounds, [&](const RECT&) { ++counted; });

    // Nothing obliges the host to answer the same spans twice.
    auto rects = std::make_unique<RECT[]>(counted);
    uint32_t stored = 0;
    ForEachSpanRect(*clip, bounds, [&](const RECT& rect) {
        if (stored < counted)
            rects[stored++] = rect;
    });

    pClipRects = std::move(rects);
    nClipRects = stored;
    return 1;
}

uint32_t CRndrCommon::ResetClipRegion()
{
    pClipRects.reset();
    nClipRects = 0;
    return 1;
}

uint32_t CRndrCommon::GetClipRects(CApiObjClip* clip, const RECT** rects)
{
    if (clip == nullptr)
        return 0;
    // These rectangles come from the last SetClipRegion, not from the clip passed here. The
    // pointer lasts until the list is next set or reset.
    if (clip->IsComplex() != 0) {
        *rects = pClipRects.get();
        return nClipRects;
    }
    if (clip->IsRectangle() != 0) {
        *rects = clip->GetRect();
        // This answer is a marker for a rectangle that the clip failed to give, and *rects is then
        // null.
        return *rects != nullptr ? 1 : kMissingClipRect;
    }

    const RGNDATA* region = clip->GetRegionData();
    const RECT* first = GetRegionRects(region);
    if (first == nullptr)
        return 0;
    *rects = first;
    return region->rdh.nCount;
}

CApiObjBitmap* CRndrCommon::GetRenderBitmap(CApiObjBitmap* bitmap, int32_t width, int32_t height)
{
    const CTraceScope scope("CRndrCommon::GetRenderBitmap");
    bRenderBitmapMade = false;

    const BITMAPINFOHEADER& original = *bitmap->GetInfoHeader();
    // Null tells the caller to go on with its own bitmap. That takes a size strictly below the
    // original's both ways, and pixels to read.
    if (width < original.biWidth && height < original.biHeight && bitmap->GetBits() != nullptr)
        return nullptr;

    HostBitmapPtr substitute(pHost->CreateBitmap(0));
    BITMAPINFOHEADER& header = *substitute->GetInfoHeader();
    // The format is copied before the fields below are set, because they must override it, and
    // UpdateFromHeader then works from the final header.
    substitute->CopyFormatFrom(bitmap);
    header.biWidth = SubstituteWidth(width);
    header.biHeight = height;
    header.biBitCount = 1;
    substitute->UpdateFromHeader();

    // Noted only once the substitute is complete, so an exception above leaves nothing marked as
    // lent.
    bRenderBitmapMade = true;
    pSavedBitmap = bitmap;
    return substitute.release();
}

CApiObjBitmap* CRndrCommon::ReleaseRenderBitmap(CApiObjBitmap* substitute)
{
    // Null here means that no substitute is out. A null argument during a loan deletes nothing,
    // keeps the loan open and still answers the original.
    if (!bRenderBitmapMade)
        return nullptr;
    if (substitute != nullptr) {
        substitute->DeletingDestructor(kReleaseMemory);
        bRenderBitmapMade = false;
    }
    return pSavedBitmap;
}

} // namespace glimo
