// The host as a render object sees it, and the device settings behind it.
#pragma once

#include "CApiObjBitmap.h"
#include "FontObjects.h"

namespace glimo {

// ---- Device settings

namespace slots {
struct DeviceSettings12 : Gap<None, 0, 11> {
    virtual const DEVMODEW* GetDevmode() = 0;
};
} // namespace slots

class CApiDeviceSettings : public slots::Gap<slots::DeviceSettings12, 13, 75> {
public:
    virtual const DriverPrivateSettings* GetPrivateSettings() = 0; // only UpdateDeviceSettings accepts null

protected:
    ~CApiDeviceSettings() = default;
};

// ---- Render host

inline constexpr int32_t kTextModeDrawsBlanks = 3; // under code page 949

namespace slots {
struct RenderHost10 : Gap<None, 0, 9> {
    virtual const TextScaleInfo* GetTextScale() = 0;
    virtual int32_t GetTextMode() = 0;
};
struct RenderHost17 : Gap<RenderHost10, 12, 16> {
    virtual CApiDeviceSettings* GetDeviceSettings() = 0; // only UpdateDeviceSettings accepts null
};
struct RenderHost29 : Gap<RenderHost17, 18, 28> {
    // A new bitmap without bits, never null, which the module will delete. The argument is always 0.
    virtual CApiObjBitmap* CreateBitmap(uint32_t) = 0;
};
} // namespace slots

class CApiRenderHost : public slots::Gap<slots::RenderHost29, 30, 60> {
public:
    virtual CApiObjGlyph* GetGlyph(uint32_t fontId, uint16_t index) = 0; // null when the font lacks it

protected:
    ~CApiRenderHost() = default;
};

} // namespace glimo
