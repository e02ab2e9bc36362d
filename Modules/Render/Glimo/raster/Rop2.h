// The sixteen mixes of a pen with the destination.
#pragma once

#include <array>
#include <cstdint>

namespace glimo {

using Rop2Function = uint8_t (*)(uint8_t pen, uint8_t destination);

// Indexed by the mix code, so entry 0 is null.
extern const std::array<Rop2Function, 17> Rop2Table;

} // namespace glimo
