/*
 * Supplies the module with device settings, new bitmaps and glyphs, and can withhold the settings
 * by answering null. Settings and glyphs stay the host's own, while a created bitmap passes to the
 * caller. The host must outlive those bitmaps, since each holds a pointer to its live count.
 */
#include "CRenderHost.h"

namespace hostsim {

using namespace glimo;

CDeviceSettings::CDeviceSettings()
{
    devmode.dmOrientation = kOrientationPortrait;
    devmode.dmPrintQuality = 600;
    devmode.dmYResolution = 600;
}

void CDeviceSettings::SetPatternEnlargement(int factor)
{
    // A factor other than 1 or 2 clears the flags, which is the setting for 4.
    privateSettings.wPatternFlags = factor == 1 ? 0x1800 : factor == 2 ? 0x1000 : 0;
}

const DriverPrivateSettings* CDeviceSettings::GetPrivateSettings()
{
    return CCallLog::Answer("device", "GetPrivateSettings", bHasPrivateSettings ? &privateSettings : nullptr);
}

CApiDeviceSettings* CRenderHost::GetDeviceSettings()
{
    return CCallLog::Answer("host", "GetDeviceSettings", bHasDevice ? &device : nullptr);
}

CApiObjBitmap* CRenderHost::CreateBitmap(uint32_t argument)
{
    CCallLog::Note("host", "CreateBitmap", {argument});
    CBitmap blank(0, 0, 0, "made");
    // Two colours and no size yet.
    blank.colors.resize(2);
    blank.bRefusesBits = bRefusesBits;
    blank.pLiveCount = &nLiveBitmaps;
    auto* bitmap = new CBitmap(std::move(blank));
    // Counted after the allocation has succeeded, so a failed one leaves the count right.
    ++nLiveBitmaps;
    return bitmap;
}

CApiObjGlyph* CRenderHost::GetGlyph(uint32_t fontId, uint16_t index)
{
    CCallLog::Note("host", "GetGlyph", {fontId, index});
    // The font id is logged but plays no part in the lookup.
    const auto found = glyphs.find(index);
    return found != glyphs.end() ? &found->second : nullptr;
}

} // namespace hostsim
