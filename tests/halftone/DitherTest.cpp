// The dither screen, through its two slots.
#include "RandomCases.h"
#include "halftone/HalftoneTables.h"
#include "halftone/ToneMapping.h"
#include "support/Allocations.h"
#include "support/RenderTest.h"

namespace glimo::test {
namespace {

class DitherTest : public RenderTest {
protected:
    // Dithers rows of 13 pixels of one gray value onto bytes of 0xAA.
    Bytes DitherFlat(uint8_t gray, int32_t height)
    {
        const Bytes src(16 * height, gray);
        Bytes dst(4 * height, 0xAA);
        const DitherParams params{src.data(), dst.data(), {}, 13, height, 0, 0};
        EXPECT_EQ(render->DitherGrayToMono(&params), 1);
        return dst;
    }

    const Bytes builtInRow = {0b0001'1111, 0b0001'1000, 0xAA, 0xAA}; // of gray 145, which only equals the first cell
    const uint8_t matrix[10] = {0, 200, 200, 0, 200, 200, 0, 0, 0, 0};
};

TEST_F(DitherTest, CallersMatrixRepeatsAcrossBytesAndRows)
{
    EXPECT_EQ(DitherFlat(145, 1), builtInRow);
    render->SetDitherMatrix(matrix, 5, 2);
    EXPECT_THAT(DitherFlat(145, 3), ElementsAre(0b1001'0100, 0b1010'0000, 0xAA, 0xAA, 0b0111'1011, 0b1101'1000, 0xAA,
                                                0xAA, 0b1001'0100, 0b1010'0000, 0xAA, 0xAA));
}

TEST_F(DitherTest, EmptyMatrixOrFailedAllocationBringsTheBuiltInOneBack)
{
    for (const uint32_t width : {0, 5}) {
        render->SetDitherMatrix(matrix, 5, 2);
        render->SetDitherMatrix(nullptr, width, 5 - width);
        EXPECT_EQ(DitherFlat(145, 1), builtInRow);
    }
    render->SetDitherMatrix(matrix, 5, 2);
    {
        const CAllocationWatch watch(0);
        EXPECT_THROW(render->SetDitherMatrix(matrix, 2, 5), std::bad_alloc);
    }
    EXPECT_EQ(DitherFlat(145, 1), builtInRow);
}

TEST_F(DitherTest, EveryDotIsItsToneAgainstItsThreshold)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        CRandom random(seed);
        const bool builtIn = random.OneIn(4);
        const POINT period{random.Between(1, random.Pick({9, 400})), random.Between(1, 24)};
        const Bytes cells = random.Bytes(period.x * period.y);
        render->SetDitherMatrix(cells.data(), builtIn ? 0 : period.x, period.y);

        const POINT size{random.Between(1, random.Pick({40, 600})), random.Between(1, 20)};
        CBitmap gray = RandomBitmap(random, size.x, -size.y, 8);
        CBitmap mono = RandomBitmap(random, size.x, -size.y, 1);
        TrimLastRow(gray);
        TrimLastRow(mono);
        const DitherParams params = {.pSrc = gray.bits.data(),
                                     .pDst = mono.bits.data(),
                                     .nWidth = size.x,
                                     .nHeight = size.y,
                                     .nContrast = RandomAdjustment(random),
                                     .nBrightness = RandomAdjustment(random)};

        CBitmap expected = mono;
        const ToneTable tones = MakeDitherTones(params.nBrightness, params.nContrast);
        for (int32_t y = 0; y < size.y; ++y) {
            for (int32_t x = 0; x < (size.x + 7) / 8 * 8; ++x) {
                const uint8_t threshold =
                    builtIn ? HalftoneMatrix16[y % 16][x % 16] : cells[y % period.y * period.x + x % period.x];
                expected.SetPixel(x, y, x < size.x && tones[gray.Pixel(x, y)] > threshold);
            }
        }
        render->DitherGrayToMono(&params);
        ASSERT_EQ(mono.bits, expected.bits) << "seed " << seed;
    }
}

} // namespace
} // namespace glimo::test
