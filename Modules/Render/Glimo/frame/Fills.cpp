// The fill slots.
#include "CGlimo.h"

#include "Trace.h"

namespace glimo {

uint8_t CGlimo::RenderPatBlt(const PatBltParams*)
{
    return 0;
}
uint8_t CGlimo::RenderFillRect(const FillRectParams*)
{
    return 0;
}
uint8_t CGlimo::RenderFillPath(const FillPathParams*)
{
    return 0;
}

// Answers 1 without looking at its argument, and a trace that is switched on shows the call; the
// three fills above answer 0 and leave no trace.
uint8_t CGlimo::RenderStrokeAndFillPath(void* /*unused*/)
{
    const CTraceScope scope("CGlimo::RenderStrokeAndFillPath (Not implemented!)");
    return 1;
}

uint8_t CGlimo::RenderScanLines(void* /*unused*/)
{
    const CTraceScope scope("CGlimo::RenderScanLines (Not implemented!)");
    return 1;
}

} // namespace glimo
