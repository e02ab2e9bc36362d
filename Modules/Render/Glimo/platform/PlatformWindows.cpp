// The platform services on Windows.
#include "Platform.h"

#include <algorithm>

#include <windows.h>

namespace glimo::platform {
namespace {

constexpr char kDriverKey[] = "SOFTWARE\\Velisca\\ZrDriver";
constexpr char kDebugValue[] = "Debug";

// GetModuleFileName answers 0 when it fails, and the size of the buffer when it has cut the path.
template <class Char>
void Terminate(std::span<Char> path, DWORD length)
{
    path[std::min<size_t>(length, path.size() - 1)] = 0;
}

} // namespace

uint32_t ReadDebugSetting()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDriverKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;

    // Data of any type counts: less than four bytes fill the low end of the number, and more make the query fail.
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof number;
    const LSTATUS status = RegQueryValueExA(key, kDebugValue, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? number : 0;
}

void WriteDebugOutput(const char* text)
{
    OutputDebugStringA(text);
}

void ShowErrorBox(const char* caption, const char* text)
{
    MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONHAND);
}

void GetModulePath(void* module, std::span<char> path)
{
    Terminate(path, GetModuleFileNameA(static_cast<HMODULE>(module), path.data(), static_cast<DWORD>(path.size())));
}

void GetModulePath(void* module, std::span<char16_t> path)
{
    auto* wide = reinterpret_cast<wchar_t*>(path.data());
    Terminate(path, GetModuleFileNameW(static_cast<HMODULE>(module), wide, static_cast<DWORD>(path.size())));
}

uint32_t GetActiveCodePage()
{
    return GetACP();
}

} // namespace glimo::platform
