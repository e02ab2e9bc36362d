/*
 * Mixes one pen byte with one destination byte, bit by bit. Callers pick a function from the table
 * by mix code and call it through the pointer. The functions keep no state.
 */
#include "Rop2.h"

namespace glimo {
namespace {

// clang-format off
uint8_t Rop2Black(uint8_t, uint8_t)           { return 0; }
// The complement is an int, so the cast cuts it back to a byte: pen 0x0F and destination 0x30 give
// 0xC0.
uint8_t Rop2NotMergePen(uint8_t p, uint8_t d) { return static_cast<uint8_t>(~(p | d)); }
uint8_t Rop2MaskNotPen(uint8_t p, uint8_t d)  { return static_cast<uint8_t>(d & ~p); }
uint8_t Rop2NotCopyPen(uint8_t p, uint8_t)    { return static_cast<uint8_t>(~p); }
uint8_t Rop2MaskPenNot(uint8_t p, uint8_t d)  { return static_cast<uint8_t>(p & ~d); }
uint8_t Rop2Not(uint8_t, uint8_t d)           { return static_cast<uint8_t>(~d); }
uint8_t Rop2XorPen(uint8_t p, uint8_t d)      { return p ^ d; }
uint8_t Rop2NotMaskPen(uint8_t p, uint8_t d)  { return static_cast<uint8_t>(~(p & d)); }
uint8_t Rop2MaskPen(uint8_t p, uint8_t d)     { return p & d; }
uint8_t Rop2NotXorPen(uint8_t p, uint8_t d)   { return static_cast<uint8_t>(~(p ^ d)); }
uint8_t Rop2Nop(uint8_t, uint8_t d)           { return d; }
uint8_t Rop2MergeNotPen(uint8_t p, uint8_t d) { return static_cast<uint8_t>(d | ~p); }
uint8_t Rop2CopyPen(uint8_t p, uint8_t)       { return p; }
uint8_t Rop2MergePenNot(uint8_t p, uint8_t d) { return static_cast<uint8_t>(p | ~d); }
uint8_t Rop2MergePen(uint8_t p, uint8_t d)    { return p | d; }
uint8_t Rop2White(uint8_t, uint8_t)           { return 0xFF; }
// clang-format on

} // namespace

// The order is fixed: the code minus 1, in binary, lists the results for pen and destination bits
// 11, 10, 01 and 00. Code 7 gives 0110, which is XOR. The extern declaration in the header is what
// lets other files link to this constexpr array.
constexpr std::array<Rop2Function, 17> Rop2Table = {
    nullptr,         Rop2Black,   Rop2NotMergePen, Rop2MaskNotPen, Rop2NotCopyPen, Rop2MaskPenNot,
    Rop2Not,         Rop2XorPen,  Rop2NotMaskPen,  Rop2MaskPen,    Rop2NotXorPen,  Rop2Nop,
    Rop2MergeNotPen, Rop2CopyPen, Rop2MergePenNot, Rop2MergePen,   Rop2White};

} // namespace glimo
