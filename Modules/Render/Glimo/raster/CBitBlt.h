// One bit-block transfer. The fills and the text output come down to it too.
#pragma once

#include "CTransfer.h"

namespace glimo {

// A transfer without source or mask that has the destination, brush and clip of another record.
template <class Params>
BitBltParams MakeBrushTransfer(const Params& params, uint32_t rop3)
{
    BitBltParams transfer{};
    transfer.pDstBitmap = params.pDstBitmap;
    transfer.pBrush = params.pBrush;
    transfer.pClip = params.pClip;
    transfer.dwRop3Fg = transfer.dwRop3Bg = rop3;
    return transfer;
}

class CBitBlt final : public CTransfer {
public:
    // With a path, only its inside is drawn.
    CBitBlt(const BitBltParams& record, CApiObjPath* path, uint16_t patternEnlarge)
        : CTransfer("CGlimo::RenderBitBlt()", record, patternEnlarge), params(record), pPath(path)
    {}

    bool Prepare() override;
    void DrawGeneral() override;

    // Between Prepare and Draw: takes a source that covers just the visible bounds in place of the record's.
    void UseVisibleSource(CApiObjBitmap& source);

private:
    TransferMaps MapOperands() const override;
    void DrawWithKernels(CKernelWriter& writer) override;
    uint8_t* RequestRow(int32_t y) const;

    BitBltParams params;
    CApiObjPath* pPath;
};

} // namespace glimo
