// One stretched transfer: nearest-neighbour scaling, mirrored where an extent of the destination is negative.
#pragma once

#include "CTransfer.h"

namespace glimo {

class CStretchBlt final : public CTransfer {
public:
    CStretchBlt(const StretchBltParams& record, uint16_t patternEnlarge)
        : CTransfer("CGlimo::RenderStretchBlt", record, patternEnlarge), params(record)
    {}

    bool Prepare() override;
    void DrawGeneral() override;

private:
    TransferMaps MapOperands() const override;
    void DrawWithKernels(CKernelWriter& writer) override;

    template <class RowWriter>
    void ForEachRow(RowWriter write) const;

    const StretchBltParams params;
};

} // namespace glimo
