// Everything that a host needs to load and drive the module.
//
// The host loads the library by path and looks its four exports up by name, or on Windows by ordinal. They are given
// as function types here, not as declarations, because a host that is a DLL has a DllMain of its own.
#pragma once

#include "CApiInstallHost.h"
#include "CApiRender.h"

namespace glimo {

inline constexpr char kRenderClassName[] = "CGlimo";
inline constexpr uint32_t kRenderInterfaceVersion = 14;
inline constexpr uint32_t kProcessAttach = 1;

// "GetClass", ordinal 1. Makes a new render object, which the caller ends through its slot 0. The name is not null
// and is compared without regard to ASCII case. Answers null for an unknown class, when memory is exhausted, and,
// after telling the user in a message box, for any version but kRenderInterfaceVersion.
using GetClassProc = CApiRender*(const char* className, uint32_t version);

// "InstallModule", ordinal 2. The same as the command kCommandInstall.
using InstallModuleProc = uint32_t(CApiInstallHost* host, uint32_t unused);

// "DllMain", ordinal 3. Keeps the module's handle on kProcessAttach and always answers 1. Windows calls it; anywhere
// else the host does, right after loading.
using DllMainProc = int32_t(void* module, uint32_t reason, void* reserved);

// "RunZRModuleCmd", ordinal 4. Runs a ModuleCommand and answers a ModuleResult. kCommandQueryStatus takes a
// ModuleStatusInfo* as its one further argument. The host is not null.
using RunZRModuleCmdProc = uint32_t(int32_t command, CApiInstallHost* host, uint32_t unused, ...);

} // namespace glimo
