#include "CRopEvaluator.h"

namespace glimo {
namespace {

constexpr uint32_t kFunctionCount = 16;

constexpr uint32_t TableIndex(uint32_t function, uint8_t source, uint8_t destination)
{
    return function << 16 | source << 8 | destination;
}

// Every function of two bits, applied to every pair of bytes. It is zero at load, and so takes no room in the file.
constinit uint8_t RopByteTable[TableIndex(kFunctionCount, 0, 0)] = {};

void FillRopByteTable()
{
    for (uint32_t function = 0; function < kFunctionCount; ++function) {
        const auto result = [function](int inputs) -> uint8_t { return (function >> inputs & 1) != 0 ? 0xFF : 0; };
        for (uint32_t source = 0; source <= UINT8_MAX; ++source) {
            const auto s = static_cast<uint8_t>(source);
            const uint8_t whereSet = SelectBits(s, result(0b11), result(0b01));
            const uint8_t whereClear = SelectBits(s, result(0b10), result(0b00));
            uint8_t* entries = &RopByteTable[TableIndex(function, s, 0)];
            for (uint32_t d = 0; d <= UINT8_MAX; ++d)
                entries[d] = SelectBits(static_cast<uint8_t>(d), whereSet, whereClear);
        }
    }
}

uint8_t ApplyRop3(const uint32_t* bases, uint8_t destination, uint8_t source, uint8_t pattern)
{
    const uint32_t pair = TableIndex(0, source, destination);
    return SelectBits(pattern, RopByteTable[bases[0] | pair], RopByteTable[bases[1] | pair]);
}

} // namespace

void CRopEvaluator::SetRop4(uint16_t rop4)
{
    // The first thread to get here fills the table; the language makes any other wait for it.
    [[maybe_unused]] static const bool bRopTableBuilt = (FillRopByteTable(), true);

    wRop4 = rop4;
    dwBase[0] = TableIndex(Foreground() >> 4, 0, 0);
    dwBase[1] = TableIndex(Foreground() & 0xF, 0, 0);
    dwBase[2] = TableIndex(Background() >> 4, 0, 0);
    dwBase[3] = TableIndex(Background() & 0xF, 0, 0);
}

uint8_t CRopEvaluator::Apply3(uint8_t destination, uint8_t source, uint8_t pattern) const
{
    return ApplyRop3(&dwBase[0], destination, source, pattern);
}

uint8_t CRopEvaluator::Apply4(uint8_t destination, uint8_t source, uint8_t pattern, uint8_t mask) const
{
    return SelectBits(mask, Apply3(destination, source, pattern), ApplyRop3(&dwBase[2], destination, source, pattern));
}

} // namespace glimo
