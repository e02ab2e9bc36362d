// The simulated render host and its device settings: a portrait page at 600 dpi.
#pragma once

#include "CApiRenderHost.h"
#include "CFont.h"

namespace hostsim {

class CDeviceSettings : public glimo::CApiDeviceSettings {
public:
    CDeviceSettings();

    // Sets the private flags that make UpdateDeviceSettings choose 1, 2 or 4.
    void SetPatternEnlargement(int factor);

    const glimo::DEVMODEW* GetDevmode() override { return CCallLog::Answer("device", "GetDevmode", &devmode); }
    const glimo::DriverPrivateSettings* GetPrivateSettings() override;

    glimo::DEVMODEW devmode{};
    glimo::DriverPrivateSettings privateSettings{};
    bool bHasPrivateSettings = true;
};

class CRenderHost : public glimo::CApiRenderHost {
public:
    const glimo::TextScaleInfo* GetTextScale() override { return CCallLog::Answer("host", "GetTextScale", &textScale); }
    int32_t GetTextMode() override { return CCallLog::Answer("host", "GetTextMode", nTextMode); }
    glimo::CApiDeviceSettings* GetDeviceSettings() override;
    glimo::CApiObjBitmap* CreateBitmap(uint32_t argument) override; // logged as "made"
    glimo::CApiObjGlyph* GetGlyph(uint32_t fontId, uint16_t index) override;

    CDeviceSettings device;
    bool bHasDevice = true;
    glimo::TextScaleInfo textScale{};
    int32_t nTextMode = 0;
    std::map<uint16_t, CGlyph> glyphs; // the same for every font
    int nLiveBitmaps = 0;              // made for the module and not yet deleted
    bool bRefusesBits = false;         // passed on to those bitmaps
};

} // namespace hostsim
