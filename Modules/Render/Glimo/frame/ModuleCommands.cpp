/*
 * Installs, removes and reports this module's entry in the host's registry of modules. The three
 * commands share one search, which tries the names Render1, Render2 and so on until it meets an
 * entry of this module's type or a name without an entry. Installing writes to the place found, so
 * it renews an existing entry instead of adding a second one. No state is kept here between calls;
 * each command asks the host afresh.
 */
#include "ModuleCommands.h"

#include "Glimo.h"
#include "Trace.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

namespace glimo {
namespace {

constexpr char kEntryBaseName[] = "Render";
constexpr char kFilePattern[] = "TZOP60_%s.dll";
constexpr char kControlSetsName[] = "CGlimoControlSets";

// These mean something to the host only.
constexpr uint32_t kEntryFlags = kEntryActive | 0x200;
constexpr uint16_t kEntryValue1 = 100;

using WidePath = std::array<char16_t, kModulePathCapacity>;

// Where the search stopped: at this module's entry, or at the first free number.
struct EntryPlace {
    // Deleting takes the base name and this number, whereas reading and writing take the composed
    // szName.
    uint32_t nNumber;
    char szName[32];
    bool bInstalled;
    ModuleRegistryEntry entry;
};

// If Render1 belongs to another type of module and Render2 is free, the answer is Render2 with
// bInstalled false.
EntryPlace FindEntry(CApiInstallHost& host)
{
    for (uint32_t number = 1;; ++number) {
        // A fresh, zeroed place for each number keeps data of a foreign entry out of the next
        // round.
        EntryPlace place{};
        place.nNumber = number;
        std::snprintf(place.szName, sizeof place.szName, "%s%u", kEntryBaseName, number);
        place.bInstalled = host.GetModuleRegistryEntry(place.szName, &place.entry) != 0;
        if (!place.bInstalled || place.entry.dwType == kModuleType)
            return place;
    }
}

WidePath GetModulePath(CApiInstallHost& host, void* module)
{
    WidePath path{};
    if (host.UseAnsiApi() != 0) {
        std::array<char, kModulePathCapacity> narrow{};
        platform::GetModulePath(module, narrow);
        host.AnsiToWide(path.data(), narrow.data(), 0);
        // Ends the text within the array even if the conversion filled it; QueryModuleStatus
        // measures the path by its terminator.
        path.back() = u'\0';
    } else {
        platform::GetModulePath(module, path);
    }
    return path;
}

// The field is all zeros beforehand, so it stays terminated.
void SetName(std::span<char> field, std::string_view name)
{
    // Copies at most one character less than the field holds, so a longer name is cut and the last
    // zero survives.
    name.copy(field.data(), field.size() - 1);
}

const char* GetFilePattern(CApiInstallHost& host)
{
    // The signature is tested first, so dwMapFileNames is read only from a host that carries it.
    const bool mapsNames = host.dwSignature == kMappingHostSignature && host.dwMapFileNames != 0;
    return mapsNames ? host.MapModuleFileName(kFilePattern) : kFilePattern;
}

} // namespace

ModuleResult InstallModule(CApiInstallHost& host, void* module)
{
    if (host.CanInstall() == 0)
        return kResultInstallRefused;
    const EntryPlace place = FindEntry(host);

    ModuleRegistryEntry entry{};
    entry.dwSize = sizeof entry;
    entry.dwType = kModuleType;
    entry.dwFlags = kEntryFlags;
    entry.qwFileVersion = host.GetFileVersion(GetModulePath(host, module).data());
    entry.wValue1 = kEntryValue1;
    SetName(entry.szFilePattern, GetFilePattern(host));
    SetName(entry.szFilePattern2, GetFilePattern(host));
    SetName(entry.szClassName, kRenderClassName);
    SetName(entry.szControlSets, kControlSetsName);

    if (host.SetModuleRegistryEntry(place.szName, &entry) == 0) {
        DebugTrace(g_commandTrace, "VqRndrVqDIB, InstallModule(): SetModuleRegistryEntry() failed!\n");
        return kResultEntryNotStored;
    }
    return kResultDone;
}

ModuleResult UninstallModule(CApiInstallHost& host)
{
    const EntryPlace place = FindEntry(host);
    if (!place.bInstalled)
        return kResultNotInstalled;
    host.DeleteModuleRegistryEntry(kEntryBaseName, place.nNumber);
    return kResultDone;
}

ModuleResult QueryModuleStatus(CApiInstallHost& host, void* module, ModuleStatusInfo& status)
{
    // This state stands unless the search below finds an entry, so a missing entry is a result and
    // not a failure.
    status.dwState = kStateNotInstalled;
    status.bFilled = 1;

    const WidePath path = GetModulePath(host, module);
    status.qwFileVersion = host.GetFileVersion(path.data());
    status.qwInstalledVersion = 0;
    // The added 1 takes the terminator along.
    std::copy_n(path.data(), std::u16string_view(path.data()).size() + 1, status.szModulePath);

    const EntryPlace place = FindEntry(host);
    if (place.bInstalled) {
        status.dwState = (place.entry.dwFlags & kEntryActive) != 0 ? kStateActive : kStateInactive;
        status.qwInstalledVersion = place.entry.qwFileVersion;
    }
    return kResultDone;
}

} // namespace glimo
