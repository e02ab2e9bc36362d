#include "Transpose.h"

#include "CopyPixel.h"
#include "kernels/WordKernels.h"

namespace glimo {
namespace {

// The source is read downwards, in bands so low that a cache line of each row stays until all of it has been used.
constexpr size_t kBandHeight = 512;

// Part of the source; right and bottom are exclusive.
struct Area {
    size_t left, top, right, bottom;
};

// Calls visit(x, y) for the corner of each square of an area that is made of whole squares.
template <size_t Side, class Visitor>
void ForEachSquare(const Area& area, Visitor visit)
{
    for (size_t top = area.top; top < area.bottom; top += kBandHeight) {
        const size_t bottom = std::min(top + kBandHeight, area.bottom);
        for (size_t x = area.left; x < area.right; x += Side) {
            for (size_t y = top; y < bottom; y += Side)
                visit(x, y);
        }
    }
}

template <unsigned Bits>
void TransposePixels(Rows<const uint8_t> src, Rows<uint8_t> dst, const Area& area)
{
    ForEachSquare<1>(area, [=](size_t x, size_t y) { CopyPixel<Bits>(src[y], x, dst[x], y); });
}

// The kernel takes the whole squares, and the general path the strips that remain at the right and the bottom.
template <unsigned Bits, class Word>
void TransposeByWords(Rows<const uint8_t> src, Rows<uint8_t> dst, size_t width, size_t height)
{
    constexpr size_t kSide = 8 * sizeof(Word) / Bits;
    const Area squares{0, 0, width - width % kSide, height - height % kSide};
    ForEachSquare<kSide>(squares, [=](size_t x, size_t y) {
        TransposeSquare<Bits, Word>(src[y] + x * Bits / 8, src.nStride, dst[x] + y * Bits / 8, dst.nStride);
    });
    TransposePixels<Bits>(src, dst, {squares.right, 0, width, squares.bottom});
    TransposePixels<Bits>(src, dst, {0, squares.bottom, width, height});
}

void TransposeWidePixels(Rows<const uint8_t> src, Rows<uint8_t> dst, const Area& area, size_t bytes)
{
    ForEachSquare<1>(area, [=](size_t x, size_t y) { std::memcpy(dst[x] + y * bytes, src[y] + x * bytes, bytes); });
}

} // namespace

void Transpose(Rows<const uint8_t> src, Rows<uint8_t> dst, size_t width, size_t height, uint32_t bitCount)
{
    // Squares of at most 8 x 8 pixels keep the remaining strips narrow, also for glyphs and thin bands.
    switch (bitCount) {
    case 1: TransposeByWords<1, uint8_t>(src, dst, width, height); break;
    case 4: TransposeByWords<4, uint32_t>(src, dst, width, height); break;
    case 8: TransposeByWords<8, uint64_t>(src, dst, width, height); break;
    case 16: TransposeByWords<16, uint64_t>(src, dst, width, height); break;
    case 24: TransposePixels<24>(src, dst, {0, 0, width, height}); break;
    case 32: TransposePixels<32>(src, dst, {0, 0, width, height}); break;
    default: TransposeWidePixels(src, dst, {0, 0, width, height}, bitCount / 8); break;
    }
}

} // namespace glimo
