// Pictures to feed the module with, and a way to look at what it makes.
#pragma once

#include "CBitmap.h"

#include <string>

namespace hostsim {

// A mountain landscape with the gradients, edges and grain of a photograph; the same bytes on every machine. The
// depth is 8 (gray), 24 or 32, and a negative height is top-down.
CBitmap MakePhotograph(int32_t width, int32_t height, uint16_t bitCount);

// Both throw std::runtime_error on failure.
void SaveFile(const std::string& path, const std::vector<uint8_t>& bytes);
void SaveBmp(const std::string& path, const CBitmap& bitmap);

} // namespace hostsim
