/*
 * Connects a host to the module: it creates the render object and runs the install, uninstall and
 * status commands. DllMain keeps the module handle at process attach, and the install and status
 * commands pass it on, so it has to run before them. GetClass does not need the handle.
 */
#include "Exports.h"

#include "CGlimo.h"
#include "ModuleCommands.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

using namespace glimo;

namespace {

constinit void* g_module = nullptr;

void ReportVersionMismatch(uint32_t version)
{
    // Versions are counted in hundredths, so 250 is shown as 2.50.
    const auto asShown = [](uint32_t number) { return static_cast<double>(static_cast<float>(number) / 100.0F); };
    char text[512];
    std::snprintf(text, sizeof text, "Driver Version:\t%.2f\nModule Version:\t%.2f", asShown(version),
                  asShown(kRenderInterfaceVersion));
    platform::ShowErrorBox("Driver version mismatch!", text);
}

// The C library's comparison would follow the host's locale.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // Passing both ends makes strings of different length unequal, so a mere prefix does not
    // match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

CApiRender* GetClass(const char* className, uint32_t version)
{
    // No exception may cross into the host, so a failed allocation also ends as null.
    try {
        if (version != kRenderInterfaceVersion) {
            ReportVersionMismatch(version);
            return nullptr;
        }
        // The caller owns the new object. An unknown name gives null without a message.
        return EqualIgnoringAsciiCase(className, kRenderClassName) ? new CGlimo : nullptr;
    } catch (...) {
        platform::WriteDebugOutput("Glimo.dll Caught any exception!");
        return nullptr;
    }
}

uint32_t InstallModule(CApiInstallHost* host, uint32_t /*unused*/)
{
    return glimo::InstallModule(*host, g_module);
}

int32_t DllMain(void* module, uint32_t reason, void* /*reserved*/)
{
    if (reason == kProcessAttach)
        g_module = module;
    return 1;
}

uint32_t RunZRModuleCmd(int32_t command, CApiInstallHost* host, uint32_t unused, ...)
{
    switch (command) {
    case kCommandInstall: return glimo::InstallModule(*host, g_module);
    case kCommandUninstall: return UninstallModule(*host);
    case kCommandQueryStatus: {
        // Only this command reads the extra argument, so the others may be called without one.
        va_list args;
        va_start(args, unused);
        auto* status = va_arg(args, ModuleStatusInfo*);
        va_end(args);
        return status != nullptr ? QueryModuleStatus(*host, g_module, *status) : kResultNoStatusRecord;
    }
    default: return kResultUnknownCommand;
    }
}
