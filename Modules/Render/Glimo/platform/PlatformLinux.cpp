// The platform services on Linux: settings come from the environment, and messages go to standard error.
#include "Platform.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

namespace glimo::platform {
namespace {

constexpr uint32_t kDefaultCodePage = 1252;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

using PathBuffer = std::array<char, PATH_MAX>;

uint32_t ReadNumber(const char* variable, uint32_t fallback)
{
    const char* text = std::getenv(variable);
    if (text == nullptr)
        return fallback;
    const char* end = text + std::strlen(text);
    uint32_t number = 0;
    const std::from_chars_result parsed = std::from_chars(text, end, number);
    return parsed.ec == std::errc{} && parsed.ptr == end ? number : fallback;
}

// The handle that a host passes to DllMain means nothing here, so the library finds itself by an address inside it.
PathBuffer FindLibraryPath()
{
    Dl_info library{};
    void* handle = nullptr;
    if (dladdr1(&kDefaultCodePage, &library, &handle, RTLD_DL_LINKMAP) == 0)
        return {};

    // The host may have given a relative name and changed its directory since; the loader remembers where it looked.
    PathBuffer folder{};
    if (dlinfo(handle, RTLD_DI_ORIGIN, folder.data()) != 0)
        return {};
    std::array<char, 2 * PATH_MAX> joined{};
    std::snprintf(joined.data(), joined.size(), "%s/%s", folder.data(), basename(library.dli_fname));

    PathBuffer path{};
    return realpath(joined.data(), path.data()) != nullptr ? path : PathBuffer{};
}

// Takes one character off the front of UTF-8 text.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= kLastCodePoint ? point : kReplacementCharacter;
}

} // namespace

uint32_t ReadDebugSetting()
{
    return ReadNumber("GLIMO_DEBUG", 0);
}

void WriteDebugOutput(const char* text)
{
    std::fputs(text, stderr);
}

void ShowErrorBox(const char* caption, const char* text)
{
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    if (isatty(STDIN_FILENO) == 0)
        return;
    int key = 0;
    while (key != '\n' && key != EOF)
        key = std::getchar();
}

void GetModulePath(void* /*module*/, std::span<char> path)
{
    const PathBuffer found = FindLibraryPath();
    path[std::string_view(found.data()).copy(path.data(), path.size() - 1)] = '\0';
}

void GetModulePath(void* /*module*/, std::span<char16_t> path)
{
    const PathBuffer found = FindLibraryPath();
    size_t length = 0;
    for (std::string_view rest = found.data(); !rest.empty();) {
        const char32_t point = TakeCodePoint(rest);
        const bool needsPair = point >= kFirstSupplementary;
        if (length + (needsPair ? 2 : 1) >= path.size())
            break;
        if (needsPair) {
            path[length++] = static_cast<char16_t>(0xD800 | (point - kFirstSupplementary) >> 10);
            path[length++] = static_cast<char16_t>(0xDC00 | (point & 0x3FF));
        } else {
            path[length++] = static_cast<char16_t>(point);
        }
    }
    path[length] = u'\0';
}

uint32_t GetActiveCodePage()
{
    return ReadNumber("GLIMO_CODE_PAGE", kDefaultCodePage);
}

} // namespace glimo::platform
