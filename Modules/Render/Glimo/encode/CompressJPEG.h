// JFIF streams through libjpeg. Only calls that version 9 and libjpeg-turbo share are used.
#pragma once

#include <cstdint>

namespace glimo {

// Answers the stream's length and puts a buffer from malloc into *output, or answers 0 and puts null there.
uint32_t CompressJPEG(uint32_t width, uint32_t height, const uint8_t* rows, uint8_t** output);

} // namespace glimo
