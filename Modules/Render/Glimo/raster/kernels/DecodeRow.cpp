/*
 * Chooses a pair of decoding loops for a reader by comparing its getter with the known ones, once
 * for each operand rather than once for each pixel. One loop decodes consecutive columns, the
 * other takes its columns from a list. Both come from the same template for most formats, but runs
 * of one-bit pixels are expanded from a table, a byte at a time. The choice also tells the caller
 * whether decoding can be skipped altogether.
 */
#include "DecodeRow.h"

#include "raster/PixelGetters.h"

#include <array>

namespace glimo {
namespace {

// ---- Any format: the general path's getter, inlined into a loop

template <PixelGetter Get, int PixelBytes, class ColumnOf>
void DecodePixels(const PixelGetterCtx row, size_t count, uint8_t* __restrict out, ColumnOf columnOf)
{
    // Pixels must be decoded from left to right: in the other order, the fourth byte stored with a
    // colour pixel would damage its right neighbour.
    const auto decode = [&](size_t i) {
        const uint32_t pixel = Get(columnOf(i), row);
        if constexpr (PixelBytes == 1)
            out[i] = GrayOf(pixel);
        else
            Store(out + PixelBytes * i, pixel); // the next pixel overwrites the fourth byte
    };

    // A colour pixel is so little work that the loop's own cost shows unless it takes several at a time.
    constexpr size_t kGroup = PixelBytes == 1 ? 1 : 4;
    // The counter outlives the grouped loop so that the second loop can finish the rest: of 10
    // colour pixels, 8 go in groups and 2 singly.
    size_t i = 0;
    for (; i + kGroup <= count; i += kGroup) {
        for (size_t j = 0; j < kGroup; ++j)
            decode(i + j);
    }
    for (; i < count; ++i)
        decode(i);
}

template <PixelGetter Get, int PixelBytes>
void DecodeRun(const PixelGetterCtx& row, size_t first, size_t count, uint8_t* __restrict out)
{
    DecodePixels<Get, PixelBytes>(row, count, out, [first](size_t i) { return first + i; });
}

template <PixelGetter Get, int PixelBytes>
void DecodeColumns(const PixelGetterCtx& row, const int32_t* columns, size_t count, uint8_t* __restrict out)
{
    DecodePixels<Get, PixelBytes>(row, count, out, [columns](size_t i) { return static_cast<size_t>(columns[i]); });
}

template <PixelGetter Get, int PixelBytes>
constexpr DecodeKernels kKernelsOf = {DecodeRun<Get, PixelBytes>, DecodeColumns<Get, PixelBytes>, false};

// Stands in for all eight converters: a rotation moves a field either way.
template <class Word>
uint32_t PixelFromRotatedFields(size_t x, const PixelGetterCtx& row)
{
    // A field above its channel moves right, any other moves left. A red mask of 0xF800 lies below
    // 0xFF0000, so a shift of 8 takes it left to 0xF80000. A negative count makes std::rotl turn
    // right.
    const uint32_t raw = RawPixel<Word>(x, row);
    const auto move = [raw](uint32_t mask, int shift, uint32_t channel) {
        return std::rotl(raw & mask, mask > channel ? -shift : shift);
    };
    const BitFieldInfo& fields = *row.pBitFields;
    return move(fields.dwMaskR, fields.nShiftR, 0xFF0000) | move(fields.dwMaskG, fields.nShiftG, 0xFF00) |
           move(fields.dwMaskB, fields.nShiftB, 0xFF);
}

// ---- One bit per pixel, as in text and masks: eight pixels at a time

template <int PixelBytes>
using EightPixels = std::array<uint64_t, PixelBytes>;

// For each byte of bits, eight pixels that are all ones where the bit is set.
template <int PixelBytes>
constexpr auto kSpreadBits = [] {
    std::array<EightPixels<PixelBytes>, 256> table{};
    for (size_t bits = 0; bits < table.size(); ++bits) {
        // The highest bit is the leftmost pixel, and the lowest byte of a word comes first in
        // memory on a little-endian machine. With three bytes per pixel, bits 0x40 set bytes 3 to
        // 5, so the first word is 0xFFFFFF000000.
        for (size_t byte = 0; byte < sizeof(EightPixels<PixelBytes>); ++byte) {
            if ((bits << byte / PixelBytes & 0x80) != 0)
                table[bits][byte / 8] |= uint64_t{0xFF} << byte % 8 * 8;
        }
    }
    return table;
}();

template <int PixelBytes>
EightPixels<PixelBytes> Repeat(uint64_t pixel)
{
    if constexpr (PixelBytes == 1) {
        return {GrayOf(static_cast<uint32_t>(pixel)) * kEveryByte};
    } else {
        // Eight pixels of three bytes fill three words, and pixels straddle the word borders. For
        // 0x112233 the words are 0x2233112233112233, 0x3311223311223311 and 0x1122331122331122.
        // Bits above the low 24 must be clear, or they would mix into the next pixel.
        const uint64_t first = pixel | pixel << 24 | pixel << 48;
        return {first, pixel >> 16 | first << 8, pixel >> 8 | first << 16};
    }
}

template <int PixelBytes>
void DecodeMonoRun(const PixelGetterCtx& row, size_t first, size_t count, uint8_t* __restrict out)
{
    const EightPixels<PixelBytes> zeros = Repeat<PixelBytes>(PaletteEntry(row, 0));
    const EightPixels<PixelBytes> ones = Repeat<PixelBytes>(PaletteEntry(row, 1));
    const auto expand = [&](uint8_t bits, size_t index) {
        for (size_t word = 0; word < PixelBytes; ++word) {
            const uint64_t selector = kSpreadBits<PixelBytes>[bits][word];
            // Where the selector is all ones, the zeros cancel out and the colour for a set bit
            // remains; elsewhere the zeros stay.
            Store(out + PixelBytes * index + 8 * word, zeros[word] ^ (selector & (zeros[word] ^ ones[word])));
        }
    };

    const uint8_t* in = row.pLine + first / 8;
    // The shift drops the pixels before the first one wanted and leaves junk at the end, which the
    // next byte's pixels overwrite. With first at 5 and a count of 10, three pixels are good, and
    // the next byte is expanded at index 3. At most seven pixels, or 21 bytes, go beyond the
    // count, which kDecodeSlack covers.
    expand(static_cast<uint8_t>(*in << first % 8), 0);
    for (size_t index = 8 - first % 8; index < count; index += 8)
        expand(*++in, index);
}

// ---- Eight bits per pixel whose palette is the gray scale

bool HasGrayScalePalette(const CDIBReader& reader)
{
    const PixelGetterCtx row = reader.BindRow(0);
    // One differing entry is enough to refuse, since the indices are then no longer the gray
    // values themselves.
    for (uint32_t index = 0; index <= UINT8_MAX; ++index) {
        if (PaletteEntry(row, index) != MakePixel(index, index, index))
            return false;
    }
    return true;
}

template <int PixelBytes>
DecodeKernels ChooseFor(const CDIBReader& reader)
{
    // Knowing the getter at compile time is what lets it be inlined. A getter that matches none of
    // these tests is decoded as PixelFromSolid, so a new format needs its own test here.
    PixelGetter* const getter = reader.pfnGetPixel;
    if (getter == PixelFrom1Bpp)
        return {DecodeMonoRun<PixelBytes>, DecodeColumns<PixelFrom1Bpp, PixelBytes>, false};
    if (getter == PixelFrom4Bpp)
        return kKernelsOf<PixelFrom4Bpp, PixelBytes>;
    // The palette is read only for gray destinations, as an index byte can't stand for three
    // bytes.
    if (getter == PixelFrom8Bpp)
        return {DecodeRun<PixelFrom8Bpp, PixelBytes>, DecodeColumns<PixelFrom8Bpp, PixelBytes>,
                PixelBytes == 1 && HasGrayScalePalette(reader)};
    if (getter == PixelFrom555)
        return kKernelsOf<PixelFrom555, PixelBytes>;
    if (getter == PixelFrom16BitFields)
        return kKernelsOf<PixelFromRotatedFields<uint16_t>, PixelBytes>;
    if (getter == PixelFrom24Bpp)
        return {DecodeRun<PixelFrom24Bpp, PixelBytes>, DecodeColumns<PixelFrom24Bpp, PixelBytes>, PixelBytes == 3};
    if (getter == PixelFromBGRX)
        return kKernelsOf<PixelFromBGRX, PixelBytes>;
    if (getter == PixelFrom32BitFields)
        return kKernelsOf<PixelFromRotatedFields<uint32_t>, PixelBytes>;
    return kKernelsOf<PixelFromSolid, PixelBytes>;
}

} // namespace

DecodeKernels ChooseDecodeKernels(const CDIBReader& reader, size_t pixelBytes)
{
    return pixelBytes == 1 ? ChooseFor<1>(reader) : ChooseFor<3>(reader);
}

} // namespace glimo
