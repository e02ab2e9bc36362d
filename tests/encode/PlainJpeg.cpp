/*
 * Encodes a picture to the entropy-coded part of a JPEG stream, as the reference for the fast
 * encoder. PlainBands walks the picture unit by unit, fetches blocks through Sample, transforms
 * them with PlainTransform and hands them to one CPlainCoder. That coder lives for the whole
 * picture, since its DC predictors and its unfinished byte carry over from one band to the next.
 * No header is written.
 */
#include "PlainJpeg.h"

#include "encode/DctTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace glimo::test {
namespace {

// Transforms the rows by a matrix product, and answers them as columns.
PlainBlock TransformRows(const PlainBlock& in, int shift)
{
    // Fixed point with 12 fractional bits, so 4096 is 1. The first row leaves out the factor of
    // the square root of 2 that the others have.
    static const PlainBlock basis = [] {
        PlainBlock matrix;
        for (int u = 0; u < 8; ++u) {
            for (int x = 0; x < 8; ++x) {
                const double wave = std::numbers::sqrt2 * std::cos((2 * x + 1) * u * std::numbers::pi / 16);
                matrix[8 * u + x] = u == 0 ? 4096 : static_cast<int>(std::lround(4096 * wave));
            }
        }
        return matrix;
    }();

    PlainBlock out;
    for (size_t i = 0; i < out.size(); ++i) {
        // Half of the divisor, so that the shift rounds instead of cutting off. Output i is
        // frequency i / 8 of row i % 8, so a second pass works on the columns and turns the block
        // back.
        int sum = 1 << (shift - 1);
        for (size_t x = 0; x < 8; ++x)
            sum += basis[i / 8 * 8 + x] * in[i % 8 * 8 + x];
        out[i] = sum >> shift;
    }
    return out;
}

// Positions beyond the right or lower edge repeat the last column or row, which fills up
// incomplete blocks.
int Sample(const Picture& picture, bool transform, uint32_t c, uint32_t x, uint32_t y)
{
    const size_t index = std::min(y, picture.nHeight - 1) * picture.nWidth + std::min(x, picture.nWidth - 1);
    const uint8_t* pixel = &picture.samples[index * picture.nComponents];
    if (!transform || c == 3)
        return pixel[c] - 128;

    const int inversion = picture.nComponents == 4 ? 255 : 0;
    const int r = pixel[0] ^ inversion, g = pixel[1] ^ inversion, b = pixel[2] ^ inversion;
    // For pure red this gives -51, -43 and 128. Chroma can thus reach 128, which does not fit into
    // a signed byte.
    const int ycc[] = {((77 * r + 150 * g + 29 * b + 128) >> 8) - 128, (-43 * r - 85 * g + 128 * b + 128) >> 8,
                       (128 * r - 107 * g - 21 * b + 128) >> 8};
    return ycc[c];
}

class CPlainCoder {
public:
    void PutBlock(const PlainBlock& coefficients, uint32_t c, float scale)
    {
        const size_t slot = c == 1 || c == 2 ? 1 : 0;
        const auto quantized = [&](size_t k) {
            const int divisor = std::clamp(static_cast<int>(scale * kQuantTables[slot][k]), 1, 255);
            return PlainQuantize(coefficients[kZigZag[k]], divisor);
        };
        // DC is coded as the difference from the previous block of the same component, and the
        // exchange stores the new value for the next one.
        PutValue(kDcTables[slot], 0, quantized(0) - std::exchange(predictors[c], quantized(0)));
        int run = 0;
        for (size_t k = 1; k < 64; ++k, ++run) {
            if (quantized(k) == 0)
                continue;
            // A symbol holds a run of at most 15, and 15 with category 0 stands for 16 zeros. A
            // run of 20 becomes that symbol and a run of 4.
            for (; run > 15; run -= 16)
                PutValue(kAcTables[slot], 15, 0);
            // The loop's increment brings the -1 to 0 for the next coefficient. If the last
            // coefficient is not zero, run ends at 0 and no end of block is written.
            PutValue(kAcTables[slot], std::exchange(run, -1), quantized(k));
        }
        if (run > 0)
            PutValue(kAcTables[slot], 0, 0);
    }

    void Finish()
    {
        // Fills the last byte with ones. The marker then goes straight into bytes, as PutBits
        // would put a zero behind its 0xFF.
        while (nBits != 0)
            PutBits(1, 1);
        bytes.push_back(0xFF);
        bytes.push_back(0xD9);
    }

    std::vector<uint8_t> bytes;

private:
    void PutBits(int bits, int count)
    {
        while (count-- > 0) {
            bByte = static_cast<uint8_t>(2 * bByte + (bits >> count & 1));
            nBits = (nBits + 1) % 8;
            if (nBits == 0)
                bytes.push_back(bByte);
            if (nBits == 0 && bByte == 0xFF)
                bytes.push_back(0);
        }
    }

    void PutValue(const HuffTable& table, int run, int value)
    {
        // The category is the number of bits in the magnitude, for example 6 for -57.
        int category = 0;
        while (std::abs(value) >> category != 0)
            ++category;

        const uint8_t* symbol = table.values;
        // Codes count up within a length and double on the way to the next one.
        for (int length = 1, code = 0; length <= 16; ++length, code *= 2) {
            for (int i = 0; i < table.bits[length - 1]; ++i, ++code) {
                if (*symbol++ == 16 * run + category) {
                    PutBits(code, length);
                    // For -57 the low 6 bits of -58 are written, 000110.
                    PutBits(value < 0 ? value - 1 : value, category);
                    return;
                }
            }
        }
        std::abort(); // a symbol without a code
    }

    int predictors[4] = {};
    uint8_t bByte = 0;
    int nBits = 0;
};

} // namespace

PlainBlock PlainTransform(const PlainBlock& samples)
{
    // A block of 128 gives 1024 after the first pass, 8 * 4096 * 128 >> 12, and again 1024 after
    // the second, 8 * 4096 * 1024 >> 15.
    return TransformRows(TransformRows(samples, 12), 15);
}

int PlainQuantize(int coefficient, int divisor)
{
    return (coefficient < 0 ? coefficient - divisor / 2 : coefficient + divisor / 2) / divisor;
}

std::vector<std::vector<uint8_t>> PlainBands(const Picture& picture, const JpegSettings& settings)
{
    const uint32_t maxH =
        *std::max_element(settings.hSampling.begin(), settings.hSampling.begin() + picture.nComponents);
    const uint32_t maxV =
        *std::max_element(settings.vSampling.begin(), settings.vSampling.begin() + picture.nComponents);

    CPlainCoder coder;
    const auto putMcu = [&](uint32_t left, uint32_t top) {
        for (uint32_t c = 0; c < picture.nComponents; ++c) {
            const uint32_t h = settings.hSampling[c], v = settings.vSampling[c];
            for (uint32_t b = 0; b < h * v; ++b) {
                PlainBlock block;
                for (uint32_t i = 0; i < block.size(); ++i)
                    block[i] = Sample(picture, settings.bTransform != 0, c, left + (b % h * 8 + i % 8) * maxH / h,
                                      top + (b / h * 8 + i / 8) * maxV / v);
                coder.PutBlock(PlainTransform(block), c, settings.fScale);
            }
        }
    };

    std::vector<std::vector<uint8_t>> bands;
    for (uint32_t top = 0; top < picture.nHeight; top += 8 * maxV) {
        for (uint32_t left = 0; left < picture.nWidth; left += 8 * maxH)
            putMcu(left, top);
        if (top + 8 * maxV >= picture.nHeight)
            coder.Finish();
        // Takes the whole bytes only. Bits of an unfinished byte stay in the coder and come out
        // with the next band.
        bands.push_back(std::exchange(coder.bytes, {}));
    }
    return bands;
}

} // namespace glimo::test
