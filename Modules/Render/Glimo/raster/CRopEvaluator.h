// Evaluates a ROP4 on whole bytes.
//
// A ROP3 index is a truth table: its bit 4 P + 2 S + D is the result for those bits of pattern, source and destination.
// A ROP4 has the index for the mask's 1 bits in its low byte, and that for its 0 bits in its high byte.
#pragma once

#include <cstdint>

namespace glimo {

// Between the index and the GDI code that carries it.
constexpr uint8_t Rop3Index(uint32_t code)
{
    return static_cast<uint8_t>(code >> 16);
}

constexpr uint32_t Rop3Code(uint32_t index)
{
    return index << 16;
}

// Each of these takes a ROP4, or a ROP3 index alone.
constexpr bool RopUsesPattern(uint16_t rop)
{
    return (rop & 0xF0F0) >> 4 != (rop & 0x0F0F);
}

constexpr bool RopUsesSource(uint16_t rop)
{
    return (rop & 0xCCCC) >> 2 != (rop & 0x3333);
}

constexpr bool RopUsesDestination(uint16_t rop)
{
    return (rop & 0xAAAA) >> 1 != (rop & 0x5555);
}

class CRopEvaluator {
public:
    void SetRop4(uint16_t rop4);

    uint16_t Rop4() const { return wRop4; }
    uint8_t Foreground() const { return static_cast<uint8_t>(wRop4); }
    uint8_t Background() const { return static_cast<uint8_t>(wRop4 >> 8); }
    bool UsesMask() const { return Foreground() != Background(); }

    // The foreground ROP3 alone.
    uint8_t Apply3(uint8_t destination, uint8_t source, uint8_t pattern) const;
    uint8_t Apply4(uint8_t destination, uint8_t source, uint8_t pattern, uint8_t mask) const;

private:
    uint16_t wRop4 = 0;
    uint32_t dwBase[4] = {}; // in RopByteTable: foreground for P = 1 and P = 0, then background likewise
};

// The bits of one where the selector has a 1, and those of the other where it has a 0.
constexpr uint8_t SelectBits(uint8_t selector, uint8_t one, uint8_t other)
{
    return static_cast<uint8_t>(other ^ (selector & (one ^ other)));
}

} // namespace glimo
