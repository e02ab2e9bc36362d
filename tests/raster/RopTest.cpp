/*
 * Compares the raster operation code with a plain bit-by-bit definition, on random bytes for the
 * three-operand operations and on one pair of values for the two-operand mixes.
 */
#include "RasterSupport.h"
#include "raster/CRopEvaluator.h"
#include "raster/Rop2.h"
#include "raster/kernels/CombineRows.h"

namespace glimo::test {
namespace {

TEST(RopTest, EvaluatorAndKernelFollowTheDefinitionForEveryRop3)
{
    CRandom random(1);
    for (uint32_t index = 0; index < 256; ++index) {
        // Lengths run from 40 to 71, so every remainder modulo 32 comes up and a kernel that works
        // in blocks must also finish its odd bytes.
        const size_t count = 40 + index % 32;
        const Bytes source = random.Bytes(count);
        const Bytes pattern = random.Bytes(count);
        const Bytes mask = random.Bytes(count);
        const Bytes before = random.Bytes(count);
        const uint32_t background = random.Bits() & 0xFF;
        CRopEvaluator evaluator;
        evaluator.SetRop4(static_cast<uint16_t>(background << 8 | index));
        Bytes after = before;
        // The kernel combines in place, so before keeps the old destination for the definition.
        ChooseCombineKernel(static_cast<uint8_t>(index))(after.data(), source.data(), pattern.data(), count);

        for (size_t i = 0; i < count; ++i) {
            const uint32_t front = Rop3ByDefinition(index, pattern[i], source[i], before[i]) & 0xFF;
            const uint32_t back = Rop3ByDefinition(background, pattern[i], source[i], before[i]) & 0xFF;
            ASSERT_EQ(after[i], front) << index;
            ASSERT_EQ(evaluator.Apply3(before[i], source[i], pattern[i]), front) << index;
            // The low byte of the ROP4 applies where mask bits are 1, the high byte where they are
            // 0.
            ASSERT_EQ(evaluator.Apply4(before[i], source[i], pattern[i], mask[i]),
                      (front & mask[i]) | (back & ~mask[i]))
                << index;
        }
    }
}

// With a pen of 1100 and a destination of 1010, a mix spells out its own truth table, which is its code less one.
TEST(RopTest, MixesStandInTheWindowsOrder)
{
    // Mix 7, for example, gives 0xCC ^ 0xAA = 0x66, which is 6 * 0x11.
    for (int mix = 1; mix <= 16; ++mix)
        EXPECT_EQ(Rop2Table[mix](0xCC, 0xAA), (mix - 1) * 0x11) << mix;
}

} // namespace
} // namespace glimo::test
