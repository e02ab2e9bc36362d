// What the raster tests share: pictures as text, random host objects, and the definition of a ROP3.
#pragma once

#include "support/RandomBitmap.h"
#include "support/RenderTest.h"

#include <optional>

namespace glimo::test {

using Art = std::vector<std::string>;

// A top-down one-bit bitmap, 1 where the text has a '#'.
inline CBitmap FromArt(const Art& art)
{
    CBitmap bitmap(static_cast<int32_t>(art[0].size()), -static_cast<int32_t>(art.size()), 1, "src");
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, art[y][x] == '#' ? 1 : 0);
    }
    return bitmap;
}

// A '#' for every pixel that is not 0.
inline Art ToArt(const CBitmap& bitmap)
{
    Art art(bitmap.Height());
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            art[y] += bitmap.Pixel(x, y) != 0 ? '#' : '.';
    }
    return art;
}

inline uint32_t Rop3ByDefinition(uint32_t index, uint32_t pattern, uint32_t source, uint32_t destination)
{
    uint32_t result = 0;
    for (int bit = 0; bit < 24; ++bit)
        result |= (index >> (4 * (pattern >> bit & 1) + 2 * (source >> bit & 1) + (destination >> bit & 1)) & 1) << bit;
    return result;
}

// A pixel value 0x00RRGGBB as a destination of that depth holds it.
inline uint32_t InDepth(uint32_t pixel, const CBitmap& destination)
{
    const uint32_t gray = (5 * (pixel >> 16) + 9 * (pixel >> 8 & 0xFF) + 2 * (pixel & 0xFF)) / 16;
    return destination.header.biBitCount == 8 ? gray : pixel;
}

inline uint32_t SwapRedAndBlue(uint32_t color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

template <class T>
T* OrNull(std::optional<T>& object)
{
    return object ? &*object : nullptr;
}

// Of any size up to the given one, and either way up.
inline CBitmap BitmapUpTo(CRandom& random, int32_t largestWidth, int32_t largestHeight, uint16_t bitCount)
{
    const int32_t width = random.Between(1, largestWidth);
    const int32_t height = random.Between(1, largestHeight);
    return RandomBitmap(random, width, random.OneIn(2) ? height : -height, bitCount);
}

// Ascending in some rows; in others unsorted and overlapping, with empty and negative lengths.
inline CSpanRows RandomSpans(CRandom& random, const CBitmap& over)
{
    CSpanRows spans;
    for (int32_t y = 0; y < over.Height(); ++y) {
        const bool ascending = random.OneIn(2);
        int32_t x = -8;
        for (int count = random.Between(0, 5); count > 0; --count) {
            x = ascending ? x + random.Between(0, 6) : random.Between(-8, over.Width());
            const int32_t length = random.OneIn(30) ? INT32_MAX : random.Between(ascending ? 0 : -3, 25);
            spans.Add(y, x, length);
            x += std::min(length, 25);
        }
    }
    return spans;
}

inline std::optional<CClip> RandomClip(CRandom& random, const CBitmap& over)
{
    switch (random.Between(0, 3)) {
    case 0:
        return CClip::FromRect({random.Between(-3, 6), random.Between(-3, 3), random.Between(4, over.Width() + 4),
                                random.Between(2, over.Height() + 3)});
    case 1: return CClip::FromSpans(RandomSpans(random, over));
    default: return std::nullopt;
    }
}

// How many of a row's spans cover a column.
inline int Coverage(const CSpanRows& spans, int64_t x, int32_t y)
{
    const auto row = spans.rows.find(y);
    const auto covers = [x](const Span& span) { return x >= span.x && x - span.x < span.nLength; };
    return row == spans.rows.end() ? 0
                                   : static_cast<int>(std::count_if(row->second.begin(), row->second.end(), covers));
}

inline int Coverage(const std::optional<CClip>& clip, int64_t x, int32_t y)
{
    if (clip && clip->rect)
        return x >= clip->rect->left && x < clip->rect->right && y >= clip->rect->top && y < clip->rect->bottom ? 1 : 0;
    return clip ? Coverage(clip->spans, x, y) : 1;
}

} // namespace glimo::test
