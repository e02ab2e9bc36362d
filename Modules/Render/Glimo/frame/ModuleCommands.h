// The module's entry in the host's registry of modules. The module handle is the one that DllMain received.
#pragma once

#include "CApiInstallHost.h"

namespace glimo {

ModuleResult InstallModule(CApiInstallHost& host, void* module);
ModuleResult UninstallModule(CApiInstallHost& host);
ModuleResult QueryModuleStatus(CApiInstallHost& host, void* module, ModuleStatusInfo& status);

} // namespace glimo
