// What the bit-block and the stretched transfer share: the way from a record to a visible area, and the choice between
// the row kernels and the general path.
#pragma once

#include "CBltContext.h"
#include "Destination.h"
#include "frame/Trace.h"
#include "kernels/CKernelWriter.h"

namespace glimo {

class CTransfer {
public:
    // Settles operands and clipping with the host, and answers whether there is anything to draw.
    virtual bool Prepare() = 0;

    // After Prepare: draws with the kernels where they apply, and otherwise on the general path.
    void Draw();
    virtual void DrawGeneral() = 0;

    // Both steps. Answers what the slot does: 0 for a destination of the wrong depth, otherwise 1.
    uint8_t Run();

    const RECT& VisibleBounds() const { return area.rcBounds; }

protected:
    template <class Params>
    CTransfer(const char* traceName, const Params& params, uint16_t patternEnlarge)
        : scope(traceName), destination(*params.pDstBitmap), bSupported(IsSupportedTarget(destination)),
          wPatternEnlarge(patternEnlarge), context(params)
    {}
    ~CTransfer() = default;

    bool PrepareFor(const RECT& drawn, CApiObjClip* clip);

    // Rows above the brush's origin are truncated toward it, so the pattern's row 0 is nearly twice as high there.
    AxisMap BrushRows() const { return {0, context.ptBrushOrigin.y, 1, wPatternEnlarge}; }

    virtual TransferMaps MapOperands() const = 0;
    virtual void DrawWithKernels(CKernelWriter& writer) = 0;

    const CTraceScope scope;
    CApiObjBitmap& destination;
    const bool bSupported;
    const uint16_t wPatternEnlarge;
    CBltContext context;

    // Set by PrepareFor.
    VisibleArea area{};
    const BITMAPINFOHEADER* pDstHeader = nullptr;
    const uint8_t* pDstBits = nullptr;
};

} // namespace glimo
