// The simulated install host, with its registry of modules in memory.
#pragma once

#include "CApiInstallHost.h"
#include "CCallLog.h"

#include <map>

namespace hostsim {

class CInstallHost : public glimo::CApiInstallHost {
public:
    static constexpr uint64_t kFileVersion = 0x0001'0002'0003'0004;

    uint64_t GetFileVersion(const char16_t* path) override;
    uint8_t UseAnsiApi() override { return CCallLog::Answer("install", "UseAnsiApi", AsByte(bUseAnsiApi)); }
    uint8_t GetModuleRegistryEntry(const char* name, glimo::ModuleRegistryEntry* entry) override;
    uint8_t SetModuleRegistryEntry(const char* name, const glimo::ModuleRegistryEntry* entry) override;
    void DeleteModuleRegistryEntry(const char* baseName, uint32_t number) override;
    uint8_t CanInstall() override { return CCallLog::Answer("install", "CanInstall", AsByte(bCanInstall)); }
    void AnsiToWide(char16_t* wide, const char* narrow, uint32_t last) override;
    const char* MapModuleFileName(const char* pattern) override;

    std::map<std::string, glimo::ModuleRegistryEntry> entries;
    bool bCanInstall = true;
    bool bCanStore = true;
    bool bUseAnsiApi = false;
    std::u16string versionedPath; // the last one given to GetFileVersion
    std::string mappedSuffix;     // a mapped name is a running number, the pattern and this

private:
    std::string mappedName;
    int nMappings = 0;
};

} // namespace hostsim
