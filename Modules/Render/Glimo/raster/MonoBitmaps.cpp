/*
 * Works out the size of packed images, and scales or turns one-bit ones, with no state kept
 * between calls. Callers can ask for the byte count with a null dst, then pass a buffer of that
 * size. Scaling a whole image is scaling a window that covers the result, so both sample the same
 * pixels.
 */
#include "MonoBitmaps.h"

#include "common/Pixels.h"

namespace glimo {
namespace {

// Writes count columns of a scaled row, beginning with its column first, into a row that is all zeros.
void ScaleRow(const uint8_t* in, int64_t srcWidth, uint8_t* out, int64_t dstWidth, int32_t first, int32_t count)
{
    // Quotient and remainder of column * srcWidth / dstWidth, carried along instead of divided anew.
    int64_t column = first * srcWidth / dstWidth;
    // Stays below dstWidth between steps, so one carry is enough. With srcWidth 3 and dstWidth 5
    // the steps are 0 and 3, and columns 0 to 4 read source columns 0, 0, 1, 1, 2.
    int64_t remainder = first * srcWidth % dstWidth;
    const int64_t columnStep = srcWidth / dstWidth;
    const int64_t remainderStep = srcWidth % dstWidth;
    for (int32_t x = 0; x < count; ++x) {
        SetPackedPixel<1>(out, x, GetPackedPixel<1>(in, column));
        remainder += remainderStep;
        const bool carry = remainder >= dstWidth;
        column += columnStep + (carry ? 1 : 0);
        remainder -= carry ? dstWidth : 0;
    }
}

} // namespace

size_t CalcRowStride(int32_t width, int32_t bitsPerPixel, int32_t alignment)
{
    return CeilDiv(int64_t{width} * bitsPerPixel, int64_t{8} * alignment) * alignment;
}

size_t CalcImageSize(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t alignment)
{
    return CalcRowStride(width, bitsPerPixel, alignment) * height;
}

size_t ScaleMonoBitmap(const MonoRows& src, uint8_t* dst, int32_t dstAlignment, Size dstSize)
{
    const size_t bytes = CalcImageSize(dstSize.cx, dstSize.cy, 1, dstAlignment);
    // An empty result stops here, because ScaleRow divides by the width.
    if (dst != nullptr && bytes != 0)
        ScaleMonoWindow(src, dst, dstAlignment, dstSize, {0, 0, dstSize.cx, dstSize.cy});
    return bytes;
}

void ScaleMonoWindow(const MonoRows& src, uint8_t* dst, int32_t dstAlignment, Size dstSize, const RECT& window)
{
    const int32_t width = window.right - window.left;
    const size_t srcStride = CalcRowStride(src.size.cx, 1, src.nAlignment);
    const size_t dstStride = CalcRowStride(width, 1, dstAlignment);
    // Rows can be copied when no column is dropped or repeated. If the new row is longer, only the
    // bytes with pixels are copied: 10 pixels going from alignment 1 to 4 copy 2 bytes and leave 2
    // zeros.
    const bool keepsColumns = width == dstSize.cx && width == src.size.cx;
    std::memset(dst, 0, dstStride * (window.bottom - window.top));

    const uint8_t* previous = nullptr;
    for (int64_t y = window.top; y < window.bottom; ++y, dst += dstStride) {
        const uint8_t* in = src.pBits + srcStride * (y * src.size.cy / dstSize.cy);
        // Enlarging 2 rows to 4 reads source rows 0, 0, 1, 1, so a repeat copies the finished row
        // above.
        if (in == previous)
            std::memcpy(dst, dst - dstStride, dstStride);
        else if (keepsColumns)
            std::memcpy(dst, in, dstStride > srcStride ? CalcRowStride(width, 1, 1) : dstStride);
        else
            ScaleRow(in, src.size.cx, dst, dstSize.cx, window.left, width);
        previous = in;
    }
}

size_t RotateMonoBitmap(const uint8_t* src, int32_t width, int32_t height, uint8_t* dst, int32_t direction)
{
    const size_t srcStride = CalcRowStride(width, 1, 1);
    const size_t dstStride = CalcRowStride(height, 1, 1);
    if (dst != nullptr && direction != 0) {
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                // With width 3 and height 2, pixel (2, 0) goes to (0, 0) for a positive direction
                // and to (1, 2) for a negative one.
                const POINT to = direction > 0 ? POINT{y, width - 1 - x} : POINT{height - 1 - y, x};
                SetPackedPixel<1>(dst + dstStride * to.y, to.x, GetPackedPixel<1>(src + srcStride * y, x));
            }
        }
    }
    return dstStride * width;
}

Size ScaleSize(Size size, double factor)
{
    // A factor of 1 keeps a side of 0, which other factors turn into 1.
    if (factor == 1.0)
        return size;
    const auto scale = [factor](int32_t side) {
        const int32_t scaled = TruncateInto(side * factor, INT32_MIN, INT32_MAX);
        return scaled != 0 ? scaled : 1;
    };
    return {scale(size.cx), scale(size.cy)};
}

} // namespace glimo
