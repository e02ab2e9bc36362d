/*
 * Drives dithering, halftoning, pixel reading, segment extraction and rotation, which work on raw
 * buffers. Each step makes a sound source, picks an area that fits it, and sizes or picks the
 * output to match. What remains free, such as contrast, brightness and a destination's position,
 * may take extreme values. Inside and AnyRangeAround keep the rectangles within what the callee
 * may touch.
 */
#include "CInput.h"

namespace fuzz {
namespace {

struct Box {
    int32_t x, y, cx, cy;
};

// These operations ask their caller to keep rectangles inside the bitmaps.
Box Inside(CInput& input, const CBitmap& bitmap, int32_t smallest)
{
    // The size is picked first and the corner from what is left: in a width of 150, a cx of 100
    // leaves x from 0 to 50. A smallest of 0 allows empty boxes.
    const int32_t cx = input.Between(smallest, bitmap.Width());
    const int32_t cy = input.Between(smallest, bitmap.Height());
    return {input.Between(0, bitmap.Width() - cx), input.Between(0, bitmap.Height() - cy), cx, cy};
}

// One axis of a destination of any size, and of a small clip somewhere inside it.
struct ClippedRange {
    int32_t nStart, nExtent, nClipStart, nClipEnd;
};

ClippedRange AnyRangeAround(CInput& input, int32_t clipExtent)
{
    // The extent is at least the clip's, and the start is capped so that start + extent stays
    // within INT32_MAX; the sums below therefore cannot overflow.
    const int32_t extent = std::max(input.Coordinate(), clipExtent);
    const int32_t start = std::min(input.Coordinate(), INT32_MAX - extent);
    // Half of the clips end exactly where the range ends. For start -64, extent 191 and clip
    // extent 50 that is 77 to 127; the others start anywhere from -64 to 77.
    const int32_t clipStart =
        input.Flag() ? start + extent - clipExtent : start + input.Between(0, extent - clipExtent);
    return {start, extent, clipStart, clipStart + clipExtent};
}

} // namespace

void Dither(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    if (input.Flag()) {
        const POINT size = {input.Between(0, 70), input.Between(0, 20)};
        // The matrix is a temporary that is gone after this statement, so a pointer kept from it
        // would dangle in the dithering below. Without the flag, the matrix already in the render
        // object is used.
        render.SetDitherMatrix(input.Data(size.x * size.y).data(), size.x, size.y);
    }
    const CBitmap gray = input.Bitmap(8);
    CBitmap dots(gray.Width(), gray.Height(), 1);
    const DitherParams params = {.pSrc = gray.bits.data(),
                                 .pDst = dots.bits.data(),
                                 .nWidth = gray.Width(),
                                 .nHeight = gray.Height(),
                                 .nContrast = input.Coordinate(),
                                 .nBrightness = input.Coordinate()};
    render.DitherGrayToMono(&params);
}

void HalftoneImage(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    CBitmap source = input.Bitmap(input.Depth());
    CBitmap dots = input.Bitmap(1);
    const Box from = Inside(input, source, 1);
    const Box to = Inside(input, dots, 0);
    // A flipped sign changes only the extent; to.x and to.y remain the low corner of the box.
    render.HalftoneImageEx(input.Flag() ? nullptr : source.GetBits(), dots.GetBits(), from.x, from.y, to.x, to.y,
                           from.cx, from.cy, to.cx * input.Pick({1, -1}), to.cy * input.Pick({1, -1}),
                           source.GetStride(), dots.GetStride(), input.Flag() ? nullptr : source.GetColorTable(),
                           source.header.biBitCount, input.Coordinate(), input.Coordinate(), source.Height(),
                           dots.Height(), source.header.biCompression, input.Byte(), input.Coordinate(),
                           input.Coordinate());
}

void HalftoneBitmap(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    CBitmap source = input.Bitmap(input.Depth());
    CBitmap dots = input.Bitmap(1);
    const Box from = Inside(input, source, 1);
    // Only the clip's size is tied to dots. The destination around it may lie anywhere in 32 bits,
    // far larger than any buffer here.
    const ClippedRange x = AnyRangeAround(input, input.Between(0, dots.Width()));
    const ClippedRange y = AnyRangeAround(input, input.Between(0, dots.Height()));
    const RECT clip = {x.nClipStart, y.nClipStart, x.nClipEnd, y.nClipEnd};
    render.HalftoneBitmap(&source, from.x, from.y, from.cx, from.cy, x.nStart, y.nStart, x.nExtent, y.nExtent,
                          input.Maybe(clip), dots.GetBits(), dots.GetStride(), input.Byte());
}

void ReadPixels(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    CBitmap source = input.Bitmap(input.Depth());
    const Box box = Inside(input, source, 0);
    // The copy has the size of the box rather than of the source, so its rows have a stride of
    // their own. An empty box gives an empty buffer.
    CBitmap copy(box.cx, box.cy, source.header.biBitCount);
    render.ReadBitmapPixels(box.x, box.y, box.cx, box.cy, input.Coordinate(), input.Coordinate(), &source,
                            copy.GetBits());

    const uint32_t masks[] = {input.Word(), input.Word(), input.Word()};
    render.Classify16BitFormat(source.header.biCompression, masks);
    render.Classify32BitFormat(source.header.biCompression, masks);
}

void ExtractSegment(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    const uint8_t bitCount = input.Flag() ? input.Byte() : input.Pick<uint8_t>({1, 4});
    const int32_t first = input.Between(0, 200);
    const int32_t last = input.Between(first, 400);
    // The last pixel is included. Pixels 3 to 9 at 4 bits need (10 * 4 + 7) / 8 = 5 bytes of row.
    const Bytes row = input.Data(((last + 1) * bitCount + 7) / 8);
    // The output starts at the byte that holds the first pixel: in that example 12 / 8 = 1 byte is
    // skipped and 4 remain.
    Bytes out(row.size() - first * bitCount / 8);
    render.ExtractLineSegment(bitCount, first, last, row.data(), out.data(), input.Coordinate());
}

void Rotate(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    CBitmap source = input.Bitmap(input.Flag() ? input.Byte() : input.Depth());
    // The sides are swapped, and so is the padding: 150 by 40 at 8 bits takes 152 * 40 = 6080
    // bytes, turned 40 * 150 = 6000.
    CBitmap turned(source.Height(), source.Width(), source.header.biBitCount);
    uint32_t width = source.Width();
    uint32_t height = source.Height();
    render.RotateBitmap(source.GetBits(), &width, &height, source.header.biBitCount, turned.GetBits(),
                        input.Between(0, 3));
}

} // namespace fuzz
