/*
 * Shrinks one raster row at a time into run-length pairs, PackBits packets or differences from a
 * seed row. Each encoder measures the stretch at the front of what is left, writes it out and
 * steps past it, and nothing carries over between calls. A count below zero passes for an empty
 * row. The encoders are not told the size of the output, so the caller must provide for the worst
 * case.
 */
#include "RowCompressors.h"

#include "ByteRuns.h"

namespace glimo {
namespace {

constexpr size_t kMaxRun = 256;

constexpr size_t kMaxLiteral = 128;
constexpr size_t kMaxRepeat = 127; // the format allows 128, but printers and hosts may rely on this

constexpr size_t kMaxReplacement = 8;
constexpr size_t kOffsetBits = 5;
constexpr size_t kOffsetFollows = 31; // in the command byte
constexpr size_t kOffsetGoesOn = 255; // in an offset byte

size_t RowLength(int32_t count)
{
    return std::max(count, 0);
}

// Whether the first of the bytes that are left has an equal neighbour.
bool StartsRun(const uint8_t* bytes, size_t left)
{
    return left > 1 && bytes[0] == bytes[1];
}

// The limit is at least 1 and includes the first byte: 5 5 5 7 with limit 4 has two equal pairs in
// front, so the run is 3.
size_t RunLength(const uint8_t* bytes, size_t limit)
{
    return 1 + CountEqual(bytes, bytes + 1, limit - 1);
}

// A literal packet ends before the first two equal neighbours. The row's last byte has no neighbour, and joins it.
size_t LiteralLength(const uint8_t* bytes, size_t left)
{
    // In A B C C two pairs differ before C meets C, so the literal is A B. In A B C both pairs
    // differ, which equals left - 1, so all three bytes go out.
    const size_t length = CountDifferent(bytes, bytes + 1, std::min(left - 1, kMaxLiteral));
    return length == left - 1 ? std::min(left, kMaxLiteral) : length;
}

// Offset 300 with length 3 gives 95 (2 << 5 | 31), 255 and 14, as 31 + 255 + 14 = 300. An offset
// of exactly 31 still needs a closing 0, because 31 announces another byte.
uint8_t* PutDeltaCommand(size_t offset, size_t length, uint8_t* out)
{
    *out++ = static_cast<uint8_t>((length - 1) << kOffsetBits | std::min(offset, kOffsetFollows));
    if (offset >= kOffsetFollows) {
        for (offset -= kOffsetFollows; offset >= kOffsetGoesOn; offset -= kOffsetGoesOn)
            *out++ = kOffsetGoesOn;
        *out++ = static_cast<uint8_t>(offset);
    }
    return out;
}

} // namespace

uint32_t EncodeRunLength(const uint8_t* row, int32_t count, uint8_t* output)
{
    uint8_t* out = output;
    for (size_t left = RowLength(count); left > 0;) {
        const size_t length = StartsRun(row, left) ? RunLength(row, std::min(left, kMaxRun)) : 1;
        *out++ = static_cast<uint8_t>(length - 1);
        *out++ = *row;
        row += length;
        left -= length;
    }
    return static_cast<uint32_t>(out - output);
}

uint32_t EncodePackBits(const uint8_t* row, int32_t count, uint8_t* output)
{
    uint8_t* out = output;
    for (size_t left = RowLength(count); left > 0;) {
        size_t length = 0;
        if (StartsRun(row, left)) {
            // A run of 3 is stored as 1 - 3, the byte 254. Lengths 2 to 127 thus give 255 to 130,
            // apart from the literals' 0 to 127.
            length = RunLength(row, std::min(left, kMaxRepeat));
            *out++ = static_cast<uint8_t>(1 - length);
            *out++ = *row;
        } else {
            length = LiteralLength(row, left);
            *out++ = static_cast<uint8_t>(length - 1);
            out = std::copy_n(row, length, out);
        }
        row += length;
        left -= length;
    }
    return static_cast<uint32_t>(out - output);
}

uint32_t EncodeDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t count, uint8_t* output)
{
    const size_t end = RowLength(count);
    uint8_t* out = output;
    for (size_t last = 0;;) {
        const size_t start = last + CountEqual(row + last, seed + last, end - last);
        // Equal bytes at the end need no command, so a row like its seed takes 0 bytes.
        if (start == end)
            return static_cast<uint32_t>(out - output);
        // Ten changed bytes in a row become commands of 8 and 2, the second with offset 0.
        const size_t length = CountDifferent(row + start, seed + start, std::min(end - start, kMaxReplacement));
        out = PutDeltaCommand(start - last, length, out);
        out = std::copy_n(row + start, length, out);
        last = start + length;
    }
}

} // namespace glimo
