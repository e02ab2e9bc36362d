/*
 * Handles the render object's destruction, its pattern enlargement and a flag that clears itself
 * when read.
 */
#include "CGlimo.h"

#include "common/Ownership.h"

#include <utility>

namespace glimo {
namespace {

// The field of wPatternFlags that chooses the enlargement.
constexpr int kEnlargeCodeShift = 11;
constexpr int kEnlargeCodeMask = 7;
constexpr int kEnlargeCodeTwice = 2;
constexpr int kEnlargeCodeNone = 3;

} // namespace

void* CGlimo::DeletingDestructor(uint32_t flags)
{
    return DestroyObject(this, flags);
}

void CGlimo::UpdateDeviceSettings()
{
    CApiDeviceSettings* device = pHost != nullptr ? pHost->GetDeviceSettings() : nullptr;
    const DriverPrivateSettings* settings = device != nullptr ? device->GetPrivateSettings() : nullptr;
    // Without settings the enlargement keeps its former value.
    if (settings == nullptr)
        return;

    // The code sits in bits 11 to 13: 0x1000 gives code 2 and enlarges twice, 0x1800 gives code 3
    // and leaves the size alone.
    switch ((settings->wPatternFlags >> kEnlargeCodeShift) & kEnlargeCodeMask) {
    case kEnlargeCodeTwice: wPatternEnlarge = 2; break;
    case kEnlargeCodeNone: wPatternEnlarge = 1; break;
    default: wPatternEnlarge = kDefaultPatternEnlarge; break;
    }
}

uint32_t CGlimo::TestAndClearHostFlag()
{
    // A second call answers 0 until SetHostFlag is called again.
    return std::exchange(bHostFlag, false) ? 1 : 0;
}

} // namespace glimo
