/*
 * Plays the install host on an in-memory map of registry entries, and records what the module
 * passes in. Lookups and changes to the map come after the call is logged, so a call made to fail
 * leaves the map as it was. GetFileVersion and MapModuleFileName update their own fields first,
 * and keep that update even if the log then throws.
 */
#include "CInstallHost.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

using namespace glimo;

uint64_t CInstallHost::GetFileVersion(const char16_t* path)
{
    versionedPath = path;
    return CCallLog::Answer("install", "GetFileVersion", kFileVersion);
}

uint8_t CInstallHost::GetModuleRegistryEntry(const char* name, ModuleRegistryEntry* entry)
{
    CCallLog::Note("install", "GetModuleRegistryEntry");
    const auto found = entries.find(name);
    // If the name is unknown, the caller's entry is left untouched.
    if (found != entries.end())
        *entry = found->second;
    return AsByte(found != entries.end());
}

uint8_t CInstallHost::SetModuleRegistryEntry(const char* name, const ModuleRegistryEntry* entry)
{
    CCallLog::Note("install", "SetModuleRegistryEntry");
    if (bCanStore)
        entries[name] = *entry;
    return AsByte(bCanStore);
}

void CInstallHost::DeleteModuleRegistryEntry(const char* baseName, uint32_t number)
{
    CCallLog::Note("install", "DeleteModuleRegistryEntry", {number});
    // The key is the base name with the decimal number appended, such as "core" and 3 for "core3".
    // A missing key is ignored.
    entries.erase(baseName + std::to_string(number));
}

// Takes the narrow text as Latin-1.
void CInstallHost::AnsiToWide(char16_t* wide, const char* narrow, uint32_t last)
{
    CCallLog::Note("install", "AnsiToWide", {last});
    // The extra 1 copies the terminator, so the target needs that much room; the last argument is
    // just logged. Going through uint8_t keeps 0xE9 as U+00E9 where char is signed, instead of
    // 0xFFE9.
    std::transform(narrow, narrow + std::strlen(narrow) + 1, wide, [](char c) { return static_cast<uint8_t>(c); });
}

const char* CInstallHost::MapModuleFileName(const char* pattern)
{
    // The text belongs to this object, and the pointer holds until the next mapping replaces it.
    mappedName = std::to_string(++nMappings).append(pattern).append(mappedSuffix);
    return CCallLog::Answer("install", "MapModuleFileName", mappedName.c_str());
}

} // namespace hostsim
