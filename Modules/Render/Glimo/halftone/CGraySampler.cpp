/*
 * Turns source rows into gray rows of the destination's width. The constructor chooses the fetcher
 * and its kernels once, by depth and masks, and decides whether the kernels may be used at all.
 * GrayRow then converts a row by kernel or pixel by pixel, and keeps the result so that asking for
 * the same row again costs nothing.
 */
#include "CGraySampler.h"

#include "CRndr_Util.h"
#include "kernels/GrayKernels.h"

namespace glimo {

// A fetcher and the kernels that are made of it.
struct GrayFormat {
    GrayFetcher pfnFetch;
    decltype(&ConvertRun<GrayFromGray>) pfnConvertRun;
    decltype(&ConvertSamples<GrayFromGray>) pfnConvertSamples;
};

namespace {

constexpr size_t kMinKernelWidth = 8;

template <GrayFetcher Fetch>
constexpr GrayFormat kFormatOf{Fetch, ConvertRun<Fetch>, ConvertSamples<Fetch>};

const GrayFormat* FormatOfLayout(PixelLayout layout)
{
    switch (layout) {
    case kLayout555: return &kFormatOf<GrayFrom555>;
    case kLayout565: return &kFormatOf<GrayFrom565>;
    case kLayoutBGRX: return &kFormatOf<GrayFromBGRX>;
    case kLayoutRGBX: return &kFormatOf<GrayFromRGBX>;
    default: return nullptr;
    }
}

const GrayFormat* FindFormat(const SourceImage& source)
{
    // Only 24 bit pixels do without pColorTable: the depths up to 8 look their colors up there,
    // and 16 and 32 bits find their masks there.
    if (source.pBits == nullptr || (source.pColorTable == nullptr && source.nBitCount != 24))
        return nullptr;

    switch (source.nBitCount) {
    case 1: return &kFormatOf<GrayFrom1Bpp>;
    case 4: return &kFormatOf<GrayFrom4Bpp>;
    case 8: return &kFormatOf<GrayFrom8Bpp>;
    case 16: return FormatOfLayout(CRndr_Util::Classify16BitFormat(source.dwCompression, source.pColorTable));
    case 24: return &kFormatOf<GrayFrom24Bpp>;
    case 32: return FormatOfLayout(CRndr_Util::Classify32BitFormat(source.dwCompression, source.pColorTable));
    default: return nullptr;
    }
}

} // namespace

// The initializer of bUsesKernels asks columns, so columns must stay declared before it. The
// vector starts out as zeros, which is the black row of a source without a format.
CGraySampler::CGraySampler(const SourceImage& image, const CSampleAxis& columnAxis, size_t width)
    : source(image), pFormat(FindFormat(image)), columns(columnAxis), nWidth(width),
      bUsesKernels(width >= kMinKernelWidth && columns.StaysInside(width)), gray(width)
{}

const uint8_t* CGraySampler::GrayRow(size_t row)
{
    if (pFormat != nullptr && row != lastRow) {
        const uint8_t* bits = source.pBits + static_cast<int64_t>(row) * source.nStride;
        if (bUsesKernels)
            FetchWithKernels(bits, gray.data());
        else
            FetchScaledGrayRow(bits, gray.data());
        lastRow = row;
    }
    return gray.data();
}

void CGraySampler::FetchScaledGrayRow(const uint8_t* bits, uint8_t* out) const
{
    // No column yet, so the first pixel is fetched and not copied from in front of the row.
    size_t lastX = SIZE_MAX;
    for (size_t i = 0; i < nWidth; ++i) {
        const size_t x = columns.At(i);
        out[i] = x == lastX ? out[i - 1] : pFormat->pfnFetch(bits, x, source.pColorTable);
        lastX = x;
    }
}

void CGraySampler::FetchWithKernels(const uint8_t* bits, uint8_t* out)
{
    const int64_t step = columns.Step();
    if (step == CSampleAxis::kOnePixel) {
        pFormat->pfnConvertRun(bits, source.pColorTable, columns.At(0), nWidth, out);
    } else if (Magnitude(step) > CSampleAxis::kOnePixel) {
        pFormat->pfnConvertSamples(bits, source.pColorTable, columns.Start(), step, nWidth, out);
    } else {
        // No column between the two ends is skipped, so each is converted once and then repeated.
        const auto [low, high] = std::minmax({columns.At(0), columns.At(nWidth - 1)});
        run.resize(high - low + 1);
        pFormat->pfnConvertRun(bits, source.pColorTable, low, run.size(), run.data());
        // Makes the start relative to the run: a start at column 13.5 with low at 10 becomes 3.5.
        const uint64_t startInRun = columns.Start() - (low << CSampleAxis::kFractionBits);
        ConvertSamples<GrayFromGray>(run.data(), nullptr, startInRun, step, nWidth, out);
    }
}

} // namespace glimo
