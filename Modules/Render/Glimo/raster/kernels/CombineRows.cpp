// One loop, instantiated for each of the 256 operations so that the compiler can fold the truth table away.
#include "CombineRows.h"

#include "raster/CRopEvaluator.h"

#include <array>
#include <utility>

namespace glimo {
namespace {

// Evaluates a truth table bit by bit; the first operand chooses between its halves. Written as
// low XOR (operand AND (low XOR high)), every term that the table does not need becomes a constant 0.
template <unsigned Table>
uint8_t Evaluate()
{
    return Table != 0 ? 0xFF : 0;
}

template <unsigned Table, class... Rest>
uint8_t Evaluate(uint8_t first, Rest... rest)
{
    constexpr unsigned kHalf = 1U << sizeof...(Rest);
    constexpr unsigned kLow = Table & ((1U << kHalf) - 1);
    constexpr unsigned kHigh = Table >> kHalf;
    return Evaluate<kLow>(rest...) ^ (first & Evaluate<kLow ^ kHigh>(rest...));
}

template <uint8_t Rop3>
void CombineRows(uint8_t* __restrict destination, const uint8_t* source, const uint8_t* pattern, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t p = RopUsesPattern(Rop3) ? pattern[i] : 0;
        const uint8_t s = RopUsesSource(Rop3) ? source[i] : 0;
        destination[i] = Evaluate<Rop3>(p, s, destination[i]);
    }
}

template <size_t... Rop3>
constexpr std::array<CombineKernel, sizeof...(Rop3)> MakeKernels(std::index_sequence<Rop3...> /*all*/)
{
    return {CombineRows<Rop3>...};
}

constexpr auto kKernels = MakeKernels(std::make_index_sequence<UINT8_MAX + 1>());

} // namespace

CombineKernel ChooseCombineKernel(uint8_t rop3)
{
    return kKernels[rop3];
}

} // namespace glimo
