// Finds the spans of a row that a clip and a path leave to be drawn.
#pragma once

#include "Destination.h"

namespace glimo {

// Receives a span that may still be empty or reach beyond the visible columns; CutSpan sees to both.
template <class Context>
using SpanCallback = void (*)(int32_t start, int32_t length, Context* context);

// The columns from nLeft up to, but not including, nRight.
struct Columns {
    int32_t nLeft;
    int32_t nRight;

    bool IsEmpty() const { return nLeft >= nRight; }
    int32_t Count() const { return nRight - nLeft; }
};

inline Columns CutSpan(int32_t start, int32_t length, int32_t left, int32_t right)
{
    return {std::max(start, left), std::min(SaturateToInt32(int64_t{start} + length), right)};
}

inline int64_t EndOf(const Span& span)
{
    return int64_t{span.x} + span.nLength;
}

// Whether both the starts and the ends of a list never decrease, as in any list from a scan converter.
inline bool IsAscending(const Span* list)
{
    for (; list != nullptr && list->pNext != nullptr; list = list->pNext) {
        if (list->pNext->x < list->x || EndOf(*list->pNext) < EndOf(*list))
            return false;
    }
    return true;
}

// Reports the overlap of every span of a with every span of b, in that order. The lists need not be sorted.
template <class Context>
void IntersectSpanLists(const Span* a, const Span* b, SpanCallback<Context> callback, Context* context)
{
    // When they are, the spans of b that can overlap form a window that only moves right.
    const bool ascending = IsAscending(a) && IsAscending(b);
    for (; a != nullptr; a = a->pNext) {
        while (ascending && b != nullptr && EndOf(*b) <= a->x)
            b = b->pNext;
        for (const Span* other = b; other != nullptr && !(ascending && other->x >= EndOf(*a)); other = other->pNext) {
            const int32_t start = std::max(a->x, other->x);
            const int64_t end = std::min(EndOf(*a), EndOf(*other));
            if (start < end)
                callback(start, static_cast<int32_t>(end - start), context);
        }
    }
}

// Asks the host for the lists of row y. Without a clip or a path, the one span is the width of the area.
template <class Context>
void ForEachSpan(const VisibleArea& area, CApiObjPath* path, int32_t y, SpanCallback<Context> callback,
                 Context* context)
{
    if (area.pClip != nullptr && path != nullptr) {
        const Span* inside = path->GetSpans(y);
        IntersectSpanLists(area.pClip->GetSpans(y), inside, callback, context);
        return;
    }

    const Span whole = {area.rcBounds.left, area.rcBounds.right - area.rcBounds.left, nullptr};
    const Span* span = area.pClip != nullptr ? area.pClip->GetSpans(y) : path != nullptr ? path->GetSpans(y) : &whole;
    for (; span != nullptr; span = span->pNext)
        callback(span->x, span->nLength, context);
}

} // namespace glimo
