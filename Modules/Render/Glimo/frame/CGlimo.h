// The render object that GetClass hands out. It adds the drawing operations to CRndrCommon.
#pragma once

#include "CRndrCommon.h"

namespace glimo {

class CGlimo : public CRndrCommon {
public:
    void* DeletingDestructor(uint32_t flags) override;
    void UpdateDeviceSettings() override;
    void SetHostFlag() override { bHostFlag = true; }
    uint32_t TestAndClearHostFlag() override;

    // TransferSlots.cpp
    uint8_t RenderBitBlt(const BitBltParams* params, uint8_t unused) override;
    uint8_t RenderStretchBlt(const StretchBltParams* params, uint8_t unused) override;
    uint8_t RenderPatBlt(const PatBltParams* params) override;
    uint8_t RenderFillRect(const FillRectParams* params) override;
    uint8_t RenderFillPath(const FillPathParams* params) override;
    uint8_t RenderStrokeAndFillPath(void* unused) override;
    uint8_t RenderScanLines(void* unused) override;

    // raster/Strokes.cpp
    uint8_t RenderLineTo(const LineToParams* params) override;
    uint8_t RenderStrokePath(const StrokePathParams* params) override;

    // raster/TextFromGlyphs.cpp
    uint8_t RenderTextOut(const TextOutParams* params) override;

private:
    // The transfer core. With a path, only its inside is drawn.
    uint8_t RenderBitBlt(const BitBltParams& params, CApiObjPath* path) const;

    // raster/TextFromFont.cpp
    uint8_t RenderTextOutFromFont(const TextOutParams& params);

    static constexpr uint16_t kDefaultPatternEnlarge = 4;

    uint16_t wPatternEnlarge = kDefaultPatternEnlarge; // device pixels to a pattern pixel, each way: 1, 2 or 4
    bool bHostFlag = false;
};

} // namespace glimo
