// All that the module asks of the operating system.
#pragma once

#include <cstdint>
#include <span>

namespace glimo::platform {

// The machine's setting for the debug trace; 0 when it is missing or is not a 32-bit number.
uint32_t ReadDebugSetting();

void WriteDebugOutput(const char* text);

// Shows the user an error and waits until it is acknowledged.
void ShowErrorBox(const char* caption, const char* text);

// Write the path of the module's file, cut to fit and terminated; the empty string when the system cannot name it.
void GetModulePath(void* module, std::span<char> path);
void GetModulePath(void* module, std::span<char16_t> path);

uint32_t GetActiveCodePage();

} // namespace glimo::platform
