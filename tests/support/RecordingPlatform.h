// The platform layer of the tests: it answers what a test sets, and records what the module sends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimo::test {

struct PlatformState {
    uint32_t dwDebugSetting = 0;
    uint32_t dwCodePage = 1252;
    std::string modulePath = "C:\\Drivers\\VqGlimo.dll";

    int nSettingReads = 0;
    int nCodePageReads = 0;
    void* pLastModule = nullptr; // the handle of the last request for the path
    std::vector<std::string> debugLines;
    std::vector<std::string> errorBoxes; // caption, '|', text
};

// Not for use while other threads are inside the module.
PlatformState& Platform();

// Puts the platform and the trace switches back as they are when the library has just been loaded.
void ResetPlatform(uint32_t debugSetting = 0);

} // namespace glimo::test
