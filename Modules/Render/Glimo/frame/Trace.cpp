/*
 * Formats trace lines and hands them to the platform's debug output. Each group's switch reads the
 * setting once, on first use, and DebugTrace drops the lines of a group that is off. Enter and
 * Leave lines share one depth counter for the whole process, so scopes open on other threads widen
 * the indent too.
 */
#include "Trace.h"

#include "platform/Platform.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace glimo {
namespace {

constexpr std::string_view kLinePrefix = "Vq User  : ";
constexpr size_t kLineCapacity = 512;
constexpr uint32_t kSettingOn = 1;

constinit std::atomic<int32_t> g_depth{0};

} // namespace

constinit CTraceSwitch g_scopeTrace;
constinit CTraceSwitch g_renderTrace;
constinit CTraceSwitch g_commandTrace;

CTraceSwitch::State CTraceSwitch::Read()
{
    // The first answer stands, so that a scope opened while the trace was off is never closed with it on.
    const State answer = platform::ReadDebugSetting() == kSettingOn ? State::On : State::Off;
    State earlier = State::Unread;
    // If another thread stored its answer first, the exchange fails and puts that answer into
    // earlier, so all threads agree.
    return state.compare_exchange_strong(earlier, answer, std::memory_order_relaxed) ? answer : earlier;
}

void DebugTrace(CTraceSwitch& group, const char* format, ...)
{
    if (!group.IsDebugEnabled())
        return;

    char line[kLineCapacity] = {};
    // The prefix takes 11 of the 512 bytes and the terminator one, which leaves the text 500.
    const size_t used = kLinePrefix.copy(line, sizeof line);
    va_list args;
    va_start(args, format);
    std::vsnprintf(line + used, sizeof line - used, format, args);
    va_end(args);
    platform::WriteDebugOutput(line);
}

void CTraceScope::TraceEnter(const char* name, const char* format, ...)
{
    // Counting comes before the test for a null name because TraceLeave counts down for silent
    // scopes too.
    const int32_t outerScopes = g_depth.fetch_add(1, std::memory_order_relaxed);
    szName[0] = '\0';
    if (name == nullptr)
        return;
    constexpr int kLongestName = sizeof szName - sizeof " ";
    std::snprintf(szName, sizeof szName, "%.*s ", kLongestName, name);

    char text[kLineCapacity] = {};
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    DebugTrace(g_scopeTrace, "Enter%*s -->> %s %s\n", outerScopes, "", szName, text);
}

void CTraceScope::TraceLeave()
{
    // This count includes the closing scope: the outermost gets 0 on Enter and 1 here, which makes
    // up for the blank that only the Enter format has.
    const int32_t openScopes = g_depth.fetch_sub(1, std::memory_order_relaxed);
    if (szName[0] != '\0')
        DebugTrace(g_scopeTrace, "Leave%*s<<-- %s\n", openScopes, "", szName);
}

} // namespace glimo
