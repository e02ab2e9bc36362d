// The four functions that the library exports. Glimo.h tells a host what they do.
#pragma once

#include "Glimo.h"

#ifdef _WIN32
#define GLIMO_EXPORT extern "C" // VqGlimo.def exports them, with their ordinals
#else
#define GLIMO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

GLIMO_EXPORT glimo::GetClassProc GetClass;
GLIMO_EXPORT glimo::InstallModuleProc InstallModule;
GLIMO_EXPORT glimo::DllMainProc DllMain;
GLIMO_EXPORT glimo::RunZRModuleCmdProc RunZRModuleCmd;
