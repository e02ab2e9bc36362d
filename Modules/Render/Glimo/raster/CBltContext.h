// The operands and the raster operation of one transfer. It owns nothing; the readers point into the host's objects.
#pragma once

#include "CDIBReader.h"
#include "CRopEvaluator.h"
#include "OperationRecords.h"

namespace glimo {

class CBltContext {
public:
    // From a BitBltParams or a StretchBltParams.
    template <class Params>
    explicit CBltContext(const Params& params)
        : pSrcBitmap(params.pSrcBitmap), pDstBitmap(params.pDstBitmap), pMaskBitmap(params.pMaskBitmap),
          pBrush(params.pBrush), dwRop3Fg((params.dwFlags & kBltForceSrcAnd) != 0 ? kRopSrcAnd : params.dwRop3Fg),
          dwRop3Bg((params.dwFlags & kBltForceSrcAnd) != 0 ? kRopSrcAnd : params.dwRop3Bg)
    {}

    // Binds the readers, sets the ROP4, and asks a destination without bits to allocate them.
    void Prepare();

    // After Prepare: whether the ROP4 needs a source or a brush that the caller did not give.
    bool LacksOperand() const;

    CDIBReader srcReader;
    CDIBReader maskReader;
    CDIBReader brushReader;
    CRopEvaluator ropEvaluator;
    POINT ptBrushOrigin{};

private:
    void AttachBrush();

    CApiObjBitmap* pSrcBitmap;
    CApiObjBitmap* pDstBitmap;
    CApiObjBitmap* pMaskBitmap;
    CApiObjBrush* pBrush;
    uint32_t dwRop3Fg;
    uint32_t dwRop3Bg;
};

} // namespace glimo
