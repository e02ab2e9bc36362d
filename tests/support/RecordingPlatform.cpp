/*
 * Implements the platform functions by answering from one shared PlatformState and recording calls
 * in it. ResetPlatform replaces that state and rebuilds the trace switches, so it belongs before
 * the render calls whose output a test examines.
 */
#include "RecordingPlatform.h"

#include "Allocations.h"
#include "frame/Trace.h"
#include "platform/Platform.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace glimo::test {

PlatformState& Platform()
{
    static PlatformState state;
    return state;
}

void ResetPlatform(uint32_t debugSetting)
{
    Platform() = {};
    Platform().dwDebugSetting = debugSetting;
    for (CTraceSwitch* group : {&g_scopeTrace, &g_renderTrace, &g_commandTrace})
        std::construct_at(group);
}

} // namespace glimo::test

namespace glimo::platform {
namespace {

using test::Platform;

std::mutex g_lock;

template <class Char>
void CopyPath(void* module, std::span<Char> path)
{
    Platform().pLastModule = module;
    // One place is kept for the closing null: a span of 8 gets 7 characters and the null. The span
    // must not be empty, as size() - 1 would wrap around.
    const std::string cut = Platform().modulePath.substr(0, path.size() - 1);
    std::copy_n(cut.c_str(), cut.size() + 1, path.data());
}

} // namespace

uint32_t ReadDebugSetting()
{
    const std::lock_guard lock(g_lock);
    ++Platform().nSettingReads;
    return Platform().dwDebugSetting;
}

void WriteDebugOutput(const char* text)
{
    // The recorded line outlives the operation, so under a watch it would count as a leak and
    // shift the allocation numbers.
    const test::CUnwatchedAllocations unwatched;
    const std::lock_guard lock(g_lock);
    Platform().debugLines.emplace_back(text);
}

void ShowErrorBox(const char* caption, const char* text)
{
    Platform().errorBoxes.push_back(std::string(caption) + '|' + text);
}

void GetModulePath(void* module, std::span<char> path)
{
    CopyPath(module, path);
}

void GetModulePath(void* module, std::span<char16_t> path)
{
    CopyPath(module, path);
}

uint32_t GetActiveCodePage()
{
    const std::lock_guard lock(g_lock);
    ++Platform().nCodePageReads;
    return Platform().dwCodePage;
}

} // namespace glimo::platform
