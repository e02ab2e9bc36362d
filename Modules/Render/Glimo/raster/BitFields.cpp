#include "BitFields.h"

#include "common/Pixels.h"

#include <array>

namespace glimo {
namespace {

// A converter's number has one of these for each field that moves right.
constexpr int kRedMovesRight = 4;
constexpr int kGreenMovesRight = 2;
constexpr int kBlueMovesRight = 1;

template <int Number>
uint32_t ConvertBitFields(const BitFieldInfo& info, uint32_t raw)
{
    const auto move = [raw](uint32_t mask, int shift, int rightFlag) {
        return (Number & rightFlag) != 0 ? (raw & mask) >> shift : (raw & mask) << shift;
    };
    return move(info.dwMaskR, info.nShiftR, kRedMovesRight) | move(info.dwMaskG, info.nShiftG, kGreenMovesRight) |
           move(info.dwMaskB, info.nShiftB, kBlueMovesRight);
}

constexpr std::array kConverters = {ConvertBitFields<0>, ConvertBitFields<1>, ConvertBitFields<2>, ConvertBitFields<3>,
                                    ConvertBitFields<4>, ConvertBitFields<5>, ConvertBitFields<6>, ConvertBitFields<7>};

// Sets up the field whose top bit belongs at the given place, and answers whether it moves right.
bool SetupField(uint32_t given, int place, uint32_t& mask, int16_t& shift)
{
    // Bits below the top eight would spill into the next channel.
    const auto top = static_cast<int>(HighestBitIndex(given));
    mask = given & (0xFF000000 >> (31 - top));
    shift = static_cast<int16_t>(Magnitude(place - top));
    return top > place;
}

} // namespace

void SetupBitFields(BitFieldInfo& info, const void* masks)
{
    const auto [red, green, blue] = Load<std::array<uint32_t, 3>>(masks);
    const int number = (SetupField(red, 23, info.dwMaskR, info.nShiftR) ? kRedMovesRight : 0) |
                       (SetupField(green, 15, info.dwMaskG, info.nShiftG) ? kGreenMovesRight : 0) |
                       (SetupField(blue, 7, info.dwMaskB, info.nShiftB) ? kBlueMovesRight : 0);
    info.pfnConvert = kConverters[number];
}

uint32_t HighestBitIndex(uint32_t value)
{
    return 31 - std::countl_zero(value | 1);
}

} // namespace glimo
