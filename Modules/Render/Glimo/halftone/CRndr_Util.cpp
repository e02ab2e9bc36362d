/*
 * Stateless helpers for bitmaps and clips: they reduce a clip to a rectangle, name the layout of
 * 16 and 32 bit pixels, and copy, mirror or turn pixels. Whole bytes or words go through kernels
 * where the depth allows it, and single pixels make up the rest. The callers provide the
 * destination buffers, and nothing is allocated here.
 */
#include "CRndr_Util.h"

#include "CopyPixel.h"
#include "Transpose.h"
#include "common/Region.h"
#include "frame/Trace.h"
#include "kernels/WordKernels.h"

#include <array>

namespace glimo {
namespace {

using Masks = std::array<uint32_t, 3>; // red, green, blue

constexpr Masks kMasks555 = {0x7C00, 0x03E0, 0x001F};
constexpr Masks kMasks565 = {0xF800, 0x07E0, 0x001F};
constexpr Masks kMasksBGRX = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr Masks kMasksRGBX = {0x0000FF, 0x00FF00, 0xFF0000};

constexpr int32_t kCounterClockwise = 2; // as a bottom-up picture is displayed

// The rectangle of a clip that consists of exactly one, otherwise null.
const RECT* GetSoleRect(CApiObjClip& clip)
{
    // A clip with a complex shape is ruled out before the simpler questions are asked; a region
    // counts only if it holds a single rectangle.
    if (clip.IsComplex() != 0 && clip.GetComplexShape() != nullptr)
        return nullptr;
    if (clip.IsRectangle() != 0)
        return clip.GetRect();

    const RGNDATA* region = clip.GetRegionData();
    return region != nullptr && region->rdh.nCount == 1 ? GetRegionRects(region) : nullptr;
}

// Copies count pixels from pixel first on to the start of dst. The kernels take the whole bytes or words.
template <unsigned Bits>
void ReadRow(const uint8_t* row, size_t first, size_t count, bool mirrored, uint8_t* dst)
{
    size_t done = 0;
    if (!mirrored) {
        // Rounds down to whole bytes: of 13 pixels of 1 bit, one byte is copied here and the loop
        // below adds the last 5.
        const size_t bytes = count * Bits / 8;
        CopyBytesFromBit(row, first * Bits, bytes, dst);
        done = bytes * 8 / Bits;
    } else if constexpr (std::has_single_bit(Bits)) {
        // MirrorWords gets the position behind the last pixel and works backwards. Of 19 pixels of
        // 8 bits, two words cover 16, and the loop takes the other three from first + 2 down to
        // first. A 24 bit pixel does not divide a word evenly, so that depth is mirrored by the
        // loop alone.
        const size_t words = count * Bits / 64;
        MirrorWords<Bits>(row, first + count, words, dst);
        done = words * 64 / Bits;
    }
    for (size_t i = done; i < count; ++i)
        CopyPixel<Bits>(row, mirrored ? first + count - 1 - i : first + i, dst, i);
}

using RowReader = decltype(&ReadRow<1>);

RowReader FindRowReader(uint16_t bitCount)
{
    switch (bitCount) {
    case 1: return ReadRow<1>;
    case 4: return ReadRow<4>;
    case 8: return ReadRow<8>;
    case 16: return ReadRow<16>;
    case 24: return ReadRow<24>;
    case 32: return ReadRow<32>;
    default: return nullptr;
    }
}

// A depth with its highest bit set is a host's negative number, not a pixel of a quarter of a gigabyte.
bool CanRotate(uint32_t bitCount)
{
    return bitCount == 1 || bitCount == 4 || (static_cast<int32_t>(bitCount) > 0 && bitCount % 8 == 0);
}

} // namespace

const RECT* CRndr_Util::ShouldClipImage(int32_t x, int32_t y, int32_t cx, int32_t cy, CApiObjClip* clip)
{
    const CTraceScope scope("CRndr_Util::ShouldClipImage");
    // Null covers several cases alike: no clip, a negative extent, a clip that is not a single
    // rectangle, and an image that needs no clipping.
    if (cx < 0 || cy < 0 || clip == nullptr)
        return nullptr;
    const RECT* rect = GetSoleRect(*clip);
    if (rect == nullptr)
        return nullptr;

    const bool inside =
        x >= rect->left && y >= rect->top && int64_t{x} + cx - 1 <= rect->right && int64_t{y} + cy - 1 <= rect->bottom;
    return inside ? nullptr : rect;
}

PixelLayout CRndr_Util::Classify16BitFormat(uint32_t compression, const void* masks)
{
    if (masks == nullptr)
        return kLayoutUnknown;
    // The masks matter only under kBiBitFields; any other compression means 555. Even so, a null
    // pointer has already been answered with unknown.
    if (compression != kBiBitFields || Load<Masks>(masks) == kMasks555)
        return kLayout555;
    return Load<Masks>(masks) == kMasks565 ? kLayout565 : kLayoutUnknown;
}

PixelLayout CRndr_Util::Classify32BitFormat(uint32_t compression, const void* masks)
{
    if (masks == nullptr)
        return kLayoutUnknown;
    if (compression != kBiBitFields || Load<Masks>(masks) == kMasksBGRX)
        return kLayoutBGRX;
    return Load<Masks>(masks) == kMasksRGBX ? kLayoutRGBX : kLayoutUnknown;
}

uint8_t CRndr_Util::ReadBitmapPixels(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t dirX, int32_t dirY,
                                     CApiObjBitmap& bitmap, uint8_t* dst)
{
    const BITMAPINFOHEADER& header = *bitmap.GetInfoHeader();
    const uint8_t* bits = bitmap.GetBits();
    const int64_t stride = bitmap.GetStride();
    const RowReader readRow = FindRowReader(header.biBitCount);
    // The depth is judged before the width, so an unsupported depth answers 0 even for an empty
    // rectangle.
    if (readRow == nullptr)
        return 0;
    if (cx <= 0)
        return 1;

    // Row 0 in memory is the bottom one. With a height of 100 and y of 10, the topmost row wanted
    // is row 89.
    const int64_t topRow = int64_t{header.biHeight} - 1 - y;
    const int64_t dstStride = DibStride(cx, header.biBitCount);
    for (int32_t i = 0; i < cy; ++i) {
        // For 5 rows from topRow 89, a negative dirY reads 89 down to 85, and any other reads 85
        // up to 89, which keeps the bottom-up order.
        const int64_t row = topRow - (dirY < 0 ? i : cy - 1 - i);
        readRow(bits + row * stride, x, cx, dirX < 0, dst + i * dstStride);
    }
    return 1;
}

uint32_t CRndr_Util::ExtractLineSegment(uint8_t bitCount, int32_t first, int32_t last, const uint8_t* src, uint8_t* dst,
                                        int32_t maxBytes)
{
    if (first < 0)
        return 0;

    const int64_t firstBit = int64_t{first} * bitCount;
    // The last pixel is included. Pixels 3 to 12 of 1 bit touch CeilDiv(13, 8) - 0 = 2 bytes.
    const int64_t touchedBytes = CeilDiv<int64_t>((int64_t{last} + 1) * bitCount, 8) - firstBit / 8;
    if (firstBit % 8 == 0) {
        CopyBytesFromBit(src, firstBit, std::max<int64_t>(touchedBytes, 0), dst);
    } else if (bitCount == 1 || bitCount == 4) {
        // The last byte is made separately, from one source byte, because shifting it together
        // from two would read beyond the segment. For pixels 3 to 12, dst[0] gets bits 3 to 10 and
        // dst[1] is src[1] << 3.
        const int64_t lastByte = std::max<int64_t>(touchedBytes - 1, 0);
        CopyBytesFromBit(src, firstBit, lastByte, dst);
        if (touchedBytes <= maxBytes)
            dst[lastByte] = static_cast<uint8_t>(src[firstBit / 8 + lastByte] << firstBit % 8);
    }
    return 0;
}

uint32_t CRndr_Util::RotateBitmap(const uint8_t* src, uint32_t& width, uint32_t& height, uint32_t bitCount,
                                  uint8_t* dst, int32_t direction)
{
    if (dst == nullptr || !CanRotate(bitCount))
        return 0;

    if (width != 0 && height != 0) {
        const Rows<const uint8_t> from{src, DibStride(width, bitCount)};
        // The turned picture has width rows of height pixels each, so its stride comes from the
        // height.
        const Rows<uint8_t> to{dst, DibStride(height, bitCount)};
        if (bitCount == 4) // the one depth at which hosts get the padding cleared
            std::memset(dst, 0, to.nStride * width);
        // Transposing alone would leave a mirror image; running through the rows of one side
        // backwards makes it a quarter turn. Reversing the source gives one direction, reversing
        // the destination the other, which serves every value but kCounterClockwise.
        if (direction == kCounterClockwise)
            Transpose(from.Backwards(height), to, width, height, bitCount);
        else
            Transpose(from, to.Backwards(width), width, height, bitCount);
    }
    // An empty picture has its sides exchanged too, while a refused call has returned earlier and
    // leaves them as they were.
    std::swap(width, height);
    return 1;
}

} // namespace glimo
