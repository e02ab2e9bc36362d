// The kernels of the utilities that move pixels: they shift, mirror and transpose whole words of them.
//
// Words are loaded as they lie in memory, so their bytes count up from the lowest, while the pixels within a byte count
// down from its highest bit.
#pragma once

#include "common/Pixels.h"

namespace glimo {

// Runs of that many ones and zeros by turns, with ones lowest: 0x...5555, 0x...3333, 0x...0F0F and so on.
template <unsigned Run>
inline constexpr uint64_t kLowRuns = UINT64_MAX / ((uint64_t{1} << Run) + 1);

// The eight bytes that begin shift bits, 0 to 7, into src. A ninth byte is read only if some of it is needed.
inline uint64_t LoadShiftedWord(const uint8_t* src, size_t shift)
{
    if (shift == 0)
        return Load<uint64_t>(src);
    const uint64_t fromNext = kEveryByte * ((1U << shift) - 1);
    return (Load<uint64_t>(src) << shift & ~fromNext) | (Load<uint64_t>(src + 1) >> (8 - shift) & fromNext);
}

// Copies count bytes that begin firstBit bits into a row.
inline void CopyBytesFromBit(const uint8_t* row, size_t firstBit, size_t count, uint8_t* dst)
{
    const uint8_t* src = row + firstBit / 8;
    const size_t shift = firstBit % 8;
    if (shift == 0 && count != 0) {
        std::memmove(dst, src, count);
        return;
    }
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
        Store(dst + i, LoadShiftedWord(src + i, shift));
    for (; i < count; ++i)
        dst[i] = static_cast<uint8_t>(src[i] << shift | src[i + 1] >> (8 - shift));
}

// Reverses the order of a word's pixels: neighbours change places, then pairs of them, and so on.
template <unsigned Bits>
uint64_t ReversePixels(uint64_t word)
{
    if constexpr (Bits == 64)
        return word;
    else
        return ReversePixels<2 * Bits>((word & kLowRuns<Bits>) << Bits | (word >> Bits & kLowRuns<Bits>));
}

// Fills count words with the pixels that lie left of pixel end of a row, from right to left. Bits is a power of two.
template <unsigned Bits>
void MirrorWords(const uint8_t* row, size_t end, size_t count, uint8_t* dst)
{
    const uint8_t* src = row + end * Bits / 8;
    for (size_t i = 0; i < count; ++i)
        Store(dst + 8 * i, ReversePixels<Bits>(LoadShiftedWord(src - 8 * (i + 1), end * Bits % 8)));
}

// Transposes a square of one word for each row: the corners off the diagonal change places, then those of each quarter.
template <unsigned Bits, unsigned Half, class Word, size_t Side>
void ExchangeCorners(Word (&words)[Side])
{
    constexpr unsigned kRun = Half * Bits;
    for (size_t pair = 0; pair < Side / 2; ++pair) {
        const size_t upper = pair / Half * 2 * Half + pair % Half;
        const auto difference = static_cast<Word>((words[upper] >> kRun ^ words[upper + Half]) & kLowRuns<kRun>);
        words[upper] ^= static_cast<Word>(difference << kRun);
        words[upper + Half] ^= difference;
    }
    if constexpr (Half > 1)
        ExchangeCorners<Bits, Half / 2>(words);
}

// Transposes a square of pixels that is one Word wide. Bits is a power of two.
template <unsigned Bits, class Word>
void TransposeSquare(const uint8_t* src, ptrdiff_t srcStride, uint8_t* dst, ptrdiff_t dstStride)
{
    constexpr ptrdiff_t kSide = 8 * sizeof(Word) / Bits;
    constexpr ptrdiff_t kOrderInByte = Bits < 8 ? 8 / Bits - 1 : 0; // puts the rows in the order of a word's pixels

    Word words[kSide];
    for (ptrdiff_t y = 0; y < kSide; ++y)
        words[y ^ kOrderInByte] = Load<Word>(src + y * srcStride);
    ExchangeCorners<Bits, kSide / 2>(words);
    for (ptrdiff_t y = 0; y < kSide; ++y)
        Store(dst + y * dstStride, words[y ^ kOrderInByte]);
}

} // namespace glimo
