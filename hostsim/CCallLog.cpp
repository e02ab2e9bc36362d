/*
 * Turns a noted call into text, stores it and throws if it is the one chosen to fail.
 */
#include "CCallLog.h"

namespace hostsim {

void CCallLog::Add(const char* object, const char* operation, std::initializer_list<int64_t> arguments)
{
    std::string call = std::string(object) + '.' + operation;
    char separator = '(';
    for (const int64_t argument : arguments) {
        // Gives '(' the first time and ',' afterwards, so 3 and 4 become "(3,4)".
        call += std::exchange(separator, ',');
        call += std::to_string(argument);
    }
    if (arguments.size() != 0)
        call += ')';

    // Stored before the throw, so that the failing call is in the log too.
    calls.push_back(call);
    if (call == failingCall)
        throw HostFailure{};
}

} // namespace hostsim
