// The host may watch the order of its calls, so each has a statement of its own rather than a place in an argument
// list.
#include "CBltContext.h"

#include "PixelValue.h"

namespace glimo {
namespace {

constexpr uint32_t kHatchSize = 8;

void AttachBitmap(CDIBReader& reader, CApiObjBitmap& bitmap)
{
    const uint8_t* bits = bitmap.GetBits();
    const RGBQUAD* colors = bitmap.GetColorTable();
    reader.Attach(bitmap.GetInfoHeader(), colors, bits);
}

} // namespace

void CBltContext::Prepare()
{
    if (pSrcBitmap != nullptr)
        AttachBitmap(srcReader, *pSrcBitmap);
    if (pBrush != nullptr)
        AttachBrush();
    // Bits are allocated only for a destination that has none yet, so existing pixels stay
    // available to the raster operation.
    if (pDstBitmap->GetBits() == nullptr)
        pDstBitmap->AllocateBits(nullptr);
    if (pMaskBitmap != nullptr)
        AttachBitmap(maskReader, *pMaskBitmap);

    // Without a mask the foreground code fills both halves, so an unused background code cannot
    // make LacksOperand demand a brush or source. kRopSrcCopy alone, for instance, gives 0xCCCC.
    const uint32_t background = pMaskBitmap != nullptr ? dwRop3Bg : dwRop3Fg;
    ropEvaluator.SetRop4(static_cast<uint16_t>(Rop3Index(background) << 8 | Rop3Index(dwRop3Fg)));
}

// Valid only after Prepare, which sets the ROP4 tested here. A missing operand matters only if
// either half of the code uses it.
bool CBltContext::LacksOperand() const
{
    return (pBrush == nullptr && RopUsesPattern(ropEvaluator.Rop4())) ||
           (pSrcBitmap == nullptr && RopUsesSource(ropEvaluator.Rop4()));
}

void CBltContext::AttachBrush()
{
    const BrushInfo* info = pBrush->GetBrushInfo();
    ptBrushOrigin = *pBrush->GetOrigin();
    if (pBrush->IsSolid() != 0) {
        brushReader.AttachSolid(PixelFromColorRef(info->crColor));
        return;
    }

    // A hatch needs its pattern made before the bits, colours and header are asked for below. A
    // brush of no known kind leaves the reader unattached.
    if (pBrush->IsHatch() != 0)
        pBrush->MakeHatchPattern(kHatchSize, kHatchSize, 0, 1, 1);
    else if (pBrush->IsPattern() == 0)
        return;
    const uint8_t* bits = pBrush->GetPatternBits();
    const RGBQUAD* colors = pBrush->GetPatternColors();
    brushReader.Attach(pBrush->GetPatternHeader(), colors, bits);
}

} // namespace glimo
