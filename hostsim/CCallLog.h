// A record of the calls that the module makes to the simulated host.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

// What a host object throws when a log tells it to.
struct HostFailure {};

// While it lives, it receives the calls on its thread as texts such as "clip.GetSpans(3)".
class CCallLog {
public:
    CCallLog() { pActive = this; }
    ~CCallLog() { pActive = nullptr; }
    CCallLog(const CCallLog&) = delete;
    CCallLog& operator=(const CCallLog&) = delete;

    // Answers the calls so far, and forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Makes that call throw a HostFailure.
    void FailAt(std::string call) { failingCall = std::move(call); }

    static void Note(const char* object, const char* operation, std::initializer_list<int64_t> arguments = {})
    {
        if (pActive != nullptr)
            pActive->Add(object, operation, arguments);
    }

    // Notes a call that only hands out a value.
    template <class T>
    static T Answer(const char* object, const char* operation, T value)
    {
        Note(object, operation);
        return value;
    }

private:
    void Add(const char* object, const char* operation, std::initializer_list<int64_t> arguments);

    static inline thread_local CCallLog* pActive = nullptr;

    std::vector<std::string> calls;
    std::string failingCall;
};

// A yes that is not 1, since a host may answer any byte.
constexpr uint8_t AsByte(bool yes)
{
    return yes ? 0x80 : 0;
}

} // namespace hostsim
