/*
 * Runs a transfer in two steps: PrepareFor settles operands, visible area and destination bits,
 * then Draw uses them to choose between row kernels and the general path.
 */
#include "CTransfer.h"

namespace glimo {

uint8_t CTransfer::Run()
{
    if (Prepare())
        Draw();
    return bSupported ? 1 : 0;
}

bool CTransfer::PrepareFor(const RECT& drawn, CApiObjClip* clip)
{
    // Leaves before context.Prepare, which could make a destination of unsupported depth allocate
    // bits.
    if (!bSupported)
        return false;
    context.Prepare();
    if (context.LacksOperand())
        return false;

    pDstHeader = destination.GetInfoHeader();
    area = FindVisibleArea(*pDstHeader, drawn, clip);
    if (area.IsEmpty())
        return false;
    pDstBits = ObtainBits(destination);
    return pDstBits != nullptr;
}

void CTransfer::Draw()
{
    const TransferMaps maps = MapOperands();
    if (CKernelWriter::Applies(context, maps, *pDstHeader, pDstBits)) {
        CKernelWriter writer(context, maps, area, *pDstHeader);
        DrawWithKernels(writer);
    } else {
        DrawGeneral();
    }
}

} // namespace glimo
