// The debug trace: lines for the debugger, written only when the machine's setting asks for them.
#pragma once

#include <atomic>
#include <cstdint>

namespace glimo {

// One group's view of the setting, which it reads at its first trace call and then keeps.
class CTraceSwitch {
public:
    bool IsDebugEnabled()
    {
        const State current = state.load(std::memory_order_relaxed);
        return (current == State::Unread ? Read() : current) == State::On;
    }

private:
    enum class State : uint8_t { Unread, Off, On };

    State Read();

    std::atomic<State> state{State::Unread};
};

extern constinit CTraceSwitch g_scopeTrace;   // the Enter and Leave lines
extern constinit CTraceSwitch g_renderTrace;  // the render object's messages
extern constinit CTraceSwitch g_commandTrace; // the module commands' messages

// Writes one line, printf style, of which 500 characters survive. The format brings its own line end.
void DebugTrace(CTraceSwitch& group, const char* format, ...);

// Brackets an operation with an Enter and a Leave line, indented by the number of scopes open in the process.
class CTraceScope {
public:
    // A null name makes a silent scope. The format, if any, adds a text to the Enter line.
    template <class... Args>
    explicit CTraceScope(const char* name, const char* format = nullptr, Args... args)
    {
        if (g_scopeTrace.IsDebugEnabled())
            TraceEnter(name, format, args...);
    }

    ~CTraceScope()
    {
        if (g_scopeTrace.IsDebugEnabled())
            TraceLeave();
    }

    CTraceScope(const CTraceScope&) = delete;
    CTraceScope& operator=(const CTraceScope&) = delete;

private:
    void TraceEnter(const char* name, const char* format, ...);
    void TraceLeave();

    char szName[256]; // with a blank behind it; untouched while the trace is off
};

} // namespace glimo
