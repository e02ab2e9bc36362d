// The module commands, and the host object through which they reach the host's registry of modules.
//
// The host stores render modules as Render1, Render2 and so on. Every command searches them in that order, and stops
// at this module's entry or at the first number that is missing, even if more entries follow the gap.
#pragma once

#include "BinaryInterface.h"

namespace glimo {

enum ModuleCommand : int32_t {
    kCommandInstall = 601,     // stores the module's entry where the search stops
    kCommandUninstall = 602,   // deletes it
    kCommandQueryStatus = 604, // fills a ModuleStatusInfo
};

enum ModuleResult : uint32_t {
    kResultDone = 0,
    kResultInstallRefused = 1,
    kResultEntryNotStored = 5,
    kResultUnknownCommand = 10,
    kResultNotInstalled = 11,
    kResultNoStatusRecord = 0xFFFF,
};

enum ModuleState : uint32_t {
    kStateActive = 901,   // installed, and the entry has kEntryActive
    kStateInactive = 902, // installed without it
    kStateNotInstalled = 903,
};

inline constexpr uint32_t kModuleType = 1224;
inline constexpr uint32_t kEntryActive = 0x100;
inline constexpr size_t kModulePathCapacity = 260;
inline constexpr uint32_t kMappingHostSignature = 0x56714D4D; // "VqMM", first letter in the high byte

// The names are cut to 31 characters and filled up with zeros.
struct ModuleRegistryEntry {
    uint32_t dwSize;
    char szFilePattern[32];
    char szClassName[32];
    char szFilePattern2[32];
    char szControlSets[32];
    uint32_t dwType;
    uint32_t dwFlags;
    uint8_t reserved140[4];
    uint64_t qwFileVersion;
    uint16_t wValue1;
    uint16_t wValue2;
    uint8_t reserved156[4];
};
static_assert(sizeof(ModuleRegistryEntry) == 160 && offsetof(ModuleRegistryEntry, szFilePattern) == 4 &&
              offsetof(ModuleRegistryEntry, szClassName) == 36 && offsetof(ModuleRegistryEntry, szFilePattern2) == 68 &&
              offsetof(ModuleRegistryEntry, szControlSets) == 100 && offsetof(ModuleRegistryEntry, dwType) == 132 &&
              offsetof(ModuleRegistryEntry, dwFlags) == 136 && offsetof(ModuleRegistryEntry, qwFileVersion) == 144 &&
              offsetof(ModuleRegistryEntry, wValue1) == 152 && offsetof(ModuleRegistryEntry, wValue2) == 154);

struct ModuleStatusInfo {
    char16_t szModulePath[kModulePathCapacity]; // empty when the system cannot name the file
    uint8_t bFilled;
    uint8_t reserved521[7];
    uint64_t qwFileVersion;
    uint32_t dwState; // a ModuleState
    uint8_t reserved540[4];
    uint64_t qwInstalledVersion; // 0 when not installed
};
static_assert(sizeof(ModuleStatusInfo) == 552 && offsetof(ModuleStatusInfo, bFilled) == 520 &&
              offsetof(ModuleStatusInfo, qwFileVersion) == 528 && offsetof(ModuleStatusInfo, dwState) == 536 &&
              offsetof(ModuleStatusInfo, qwInstalledVersion) == 544);

namespace slots {
struct InstallHost5 : Gap<None, 0, 4> {
    virtual uint64_t GetFileVersion(const char16_t* path) = 0;
    virtual uint8_t UseAnsiApi() = 0; // yes: the module's path is taken narrow and passed through AnsiToWide
    virtual uint8_t GetModuleRegistryEntry(const char* name, ModuleRegistryEntry* entry) = 0; // 0: missing
    virtual uint8_t SetModuleRegistryEntry(const char* name, const ModuleRegistryEntry* entry) = 0;
    virtual void DeleteModuleRegistryEntry(const char* baseName, uint32_t number) = 0;
};
struct InstallHost14 : Gap<InstallHost5, 10, 13> {
    virtual uint8_t CanInstall() = 0;
};
struct InstallHost18 : Gap<InstallHost14, 15, 17> {
    // Writes at most kModulePathCapacity code units, the terminator included. The last argument is always 0.
    virtual void AnsiToWide(char16_t* wide, const char* narrow, uint32_t) = 0;
};
} // namespace slots

class CApiInstallHost : public slots::Gap<slots::InstallHost18, 19, 20> {
public:
    // The name to store in place of the module's file pattern. Never null; valid until the next call.
    virtual const char* MapModuleFileName(const char* pattern) = 0;

    // At bytes 8 and 12. File names are mapped when the first is kMappingHostSignature and the second is not 0.
    uint32_t dwSignature = 0;
    uint32_t dwMapFileNames = 0;

protected:
    ~CApiInstallHost() = default;
};
static_assert(sizeof(CApiInstallHost) == 16);

} // namespace glimo
