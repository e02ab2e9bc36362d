// The jobs of the dither screen, the scaled halftone and the bitmap utilities.
#include "Job.h"
#include "Leptonica.h"

#include <cstring>

namespace bench {
namespace {

using namespace glimo;
using namespace hostsim;

// The halftoning calls take the same pair, DitherGrayToMono through its params and HalftoneImageEx
// as its last two arguments. The peers apply no such adjustment and only compare each gray level
// with kPeerThreshold.
constexpr int32_t kContrast = 20;
constexpr int32_t kBrightness = -10;
constexpr int32_t kPeerThreshold = 128;

// The top left corner of the band at any depth: halftoned at 1 bit, and with each channel's high bits at 4 and 16.
CBitmap Picture(CApiRender& render, uint16_t depth, int32_t width = kBandWidth, int32_t height = kBandHeight)
{
    // The mono band is dithered whatever the depth, with contrast and brightness at 0, but only a
    // depth of 1 reads it.
    CBitmap mono(kBandWidth, kBandHeight, 1);
    const DitherParams params{Band(8).bits.data(), mono.bits.data(), {}, kBandWidth, kBandHeight, 0, 0};
    render.DitherGrayToMono(&params);

    // Both operands are lvalues, so the reference binds to mono or to the shared band without a
    // copy. Sources of 4 and 8 bits start from gray, deeper ones from colour.
    const CBitmap& band = depth == 1 ? mono : Band(depth <= 8 ? 8 : 24);
    CBitmap picture(width, height, depth);
    // Nothing limits width and height here, so they must not exceed the band's own size.
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t pixel = band.Pixel(x, y);
            // Moves the top five bits of each channel into place: 0x3070C0 gives 0x1800 for red,
            // 0x01C0 for green and 0x0018 for blue, together 0x19D8.
            const uint32_t as555 = (pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x03E0) | (pixel >> 3 & 0x001F);
            picture.SetPixel(x, y, depth == 4 ? pixel >> 4 : depth == 16 ? as555 : pixel);
        }
    }
    picture.colors.resize(256); // deep sources need a table too, though it is not read
    return picture;
}

// A matrix side of 0 stands for the built-in matrix.
Job Dither(const char* name, double limit, uint32_t matrixSide, int32_t width = kBandWidth,
           int32_t height = kBandHeight)
{
    const auto setUp = [=](CApiRender& render, CRenderHost&) -> Contest {
        CBitmap gray = Picture(render, 8, width, height);
        CBitmap mono(width, height, 1);
        // The band's own bytes serve as thresholds, so a custom matrix needs no data of its own.
        // The setting stays in the render object, which is why it is made here, once, and not in
        // the timed call.
        render.SetDitherMatrix(Band(8).bits.data(), matrixSide, matrixSide);
        // The closure owns copies of both bitmaps, and takes their addresses on each call.
        // Pointers taken during set-up would refer to the locals, which are gone by the time the
        // job runs.
        return {[=, &render]() mutable {
                    const DitherParams params = {.pSrc = gray.bits.data(),
                                                 .pDst = mono.bits.data(),
                                                 .nWidth = width,
                                                 .nHeight = height,
                                                 .nContrast = kContrast,
                                                 .nBrightness = kBrightness};
                    render.DitherGrayToMono(&params);
                },
                [pix = ToPix(gray)] { Own(pixThresholdToBinary(pix.get(), kPeerThreshold)); }};
    };
    return {name, "pixThresholdToBinary", limit, setUp};
}

// Negative destination sizes ask for mirroring, so buffers are sized by their absolute values.
struct Scaling {
    uint16_t nDepth;
    int32_t cxSrc, cySrc, cxDst, cyDst;
    int32_t xDst = 0;
    int16_t nQuality = 600;
};

Job Halftone(const char* name, double limit, const Scaling& s)
{
    const auto setUp = [=](CApiRender& render, CRenderHost& host) -> Contest {
        // Goes into the job's own host, so the resolution of one job does not carry over to the
        // next.
        host.device.devmode.dmPrintQuality = s.nQuality;
        CBitmap source = Picture(render, s.nDepth, s.cxSrc, s.cySrc);
        // Wide enough for the offset as well: with xDst at 3 and cxDst at -4960 the bitmap has
        // 4963 columns.
        CBitmap mono(s.xDst + std::abs(s.cxDst), std::abs(s.cyDst), 1);
        return {[=, &render]() mutable {
                    render.HalftoneImageEx(source.bits.data(), mono.bits.data(), 0, 0, s.xDst, 0, s.cxSrc, s.cySrc,
                                           s.cxDst, s.cyDst, static_cast<int32_t>(source.Stride()),
                                           static_cast<int32_t>(mono.Stride()), source.colors.data(), s.nDepth, 0, 0,
                                           s.cySrc, mono.Height(), kBiRgb, 1, kBrightness, kContrast);
                },
                // The peer starts from colour, whatever our depth.
                [s, pix = ToPix(Picture(render, 24, s.cxSrc, s.cySrc))] {
                    const PixPtr gray = Own(pixConvertRGBToLuminance(pix.get()));
                    // The peer gets absolute sizes and no offset, so it neither mirrors nor
                    // shifts; a mirrored job is still compared with a plain scaling.
                    const PixPtr scaled =
                        Own(pixScaleBySamplingToSize(gray.get(), std::abs(s.cxDst), std::abs(s.cyDst)));
                    Own(pixThresholdToBinary(scaled.get(), kPeerThreshold));
                }};
    };
    return {name, "luminance, scale, threshold", limit, setUp};
}

Job Rotate(const char* name, double limit, uint16_t depth)
{
    const auto setUp = [=](CApiRender& render, CRenderHost&) -> Contest {
        CBitmap source = Picture(render, depth);
        // A quarter turn swaps the sides, so the result is 512 pixels wide and 4960 high.
        CBitmap turned(kBandHeight, kBandWidth, depth);
        return {[=, &render]() mutable {
                    // The sizes are passed by address, so they are set again for every run; each
                    // call then starts from the unturned size, whatever the last one left in them.
                    uint32_t width = kBandWidth;
                    uint32_t height = kBandHeight;
                    render.RotateBitmap(source.bits.data(), &width, &height, depth, turned.bits.data(), 1);
                },
                [pix = ToPix(source)] { Own(pixRotate90(pix.get(), 1)); }};
    };
    return {name, "pixRotate90", limit, setUp};
}

// Leaves out the first column, so that packed pixels have to be shifted.
Job ReadPixels(const char* name, uint16_t depth, int32_t dirX)
{
    const auto setUp = [=](CApiRender& render, CRenderHost&) -> Contest {
        CBitmap source = Picture(render, depth);
        // Copying the source is a short way to get a destination with the same depth and stride.
        CBitmap copy = source;
        return {[=, &render]() mutable {
                    render.ReadBitmapPixels(1, 0, kBandWidth - 2, kBandHeight, dirX, 1, &source, copy.bits.data());
                },
                [=]() mutable { std::memcpy(copy.bits.data(), source.bits.data(), source.bits.size()); }};
    };
    // The peer copies the whole bitmap without shifting or mirroring, so the ratio shows the cost
    // over a bare copy and has no limit.
    return {name, "memcpy", kNoLimit, setUp};
}

} // namespace

// The order here is the order of the printed table. A limit is the largest accepted ratio of our
// time to the peer's, so 0.6 asks for at most 60% of it.
void AddHalftoneJobs(Jobs& jobs)
{
    constexpr int32_t kWidth = kBandWidth;
    constexpr int32_t kHeight = kBandHeight;
    // Rounds down to 1653 columns, and 170 rows below, so the source stays within the band and the
    // enlargement is slightly more than 3.
    constexpr int32_t kThirdWidth = kWidth / 3;
    constexpr int32_t kThirdHeight = kHeight / 3;
    jobs.push_back(Dither("DitherGrayToMono, contrast and brightness", 0.6, 0));
    jobs.push_back(Dither("DitherGrayToMono, 5 x 5 matrix", kNoLimit, 5));
    // Only 4096 pixels instead of about 2.5 million, so the fixed cost of a call weighs far more.
    jobs.push_back(Dither("DitherGrayToMono, 64 x 64 pixels", kNoLimit, 0, 64, 64));
    jobs.push_back(Halftone("HalftoneImage, 24 bits by 3, adjusted, tone curve", 0.75,
                            {24, kThirdWidth, kThirdHeight, kWidth, kHeight}));
    jobs.push_back(Halftone("HalftoneImage, by 3, mirrored, unaligned, 1200 dpi", kNoLimit,
                            {24, kThirdWidth, kThirdHeight, -kWidth, -kHeight, 3, 1200}));
    // Multiplying before dividing matters in integers: 4960 * 2 / 3 is 3306, while 2 / 3 on its
    // own would be 0.
    jobs.push_back(
        Halftone("HalftoneImage, 24 bits, reduced", kNoLimit, {24, kWidth, kHeight, kWidth * 2 / 3, kHeight * 2 / 3}));
    jobs.push_back(Halftone("HalftoneImage, 24 bits, 1:1", kNoLimit, {24, kWidth, kHeight, kWidth, kHeight}));
    jobs.push_back(Halftone("HalftoneImage, 8 bits, 1:1", kNoLimit, {8, kWidth, kHeight, kWidth, kHeight}));
    jobs.push_back(Halftone("HalftoneImage, 1 bit, 1:1", kNoLimit, {1, kWidth, kHeight, kWidth, kHeight}));
    jobs.push_back(Rotate("RotateBitmap, 1 bit, halftoned", 0.5, 1));
    jobs.push_back(Rotate("RotateBitmap, 8 bits", 0.75, 8));
    jobs.push_back(Rotate("RotateBitmap, 24 bits", kNoLimit, 24));
    jobs.push_back(ReadPixels("ReadBitmapPixels, 1 bit, mirrored", 1, -1));
    jobs.push_back(ReadPixels("ReadBitmapPixels, 24 bits, mirrored", 24, -1));
}

} // namespace bench
