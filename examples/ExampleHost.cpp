// Does what a driver core does with the module: loads and installs it, draws an A4 page in bands, and turns each band
// into printer data. Writes page.jpg and page-halftone.bmp into the current folder.
#include "Page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace glimo;
using namespace hostsim;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kBandHeight = 512;

// For a colour printer: the page as one JPEG stream, which grows as the bands arrive.
class CJpegOutput {
public:
    explicit CJpegOutput(CApiRender& renderObject) : render(renderObject)
    {
        rgb.reserve(size_t{3} * kPageWidth * kPageHeight);
        render.DCTEncodeBegin(kPageWidth, kPageHeight, 3, kSampling, kSampling, nullptr, 0.5F, nullptr, 0, 1);
    }

    void AddBand(const CBitmap& band)
    {
        // The encoder takes R, G, B from the top down, and always from the start of the page.
        size_t end = rgb.size();
        rgb.resize(end + size_t{3} * kPageWidth * band.Height());
        for (int32_t y = 0; y < band.Height(); ++y) {
            const uint8_t* pixel = band.Row(y);
            for (int32_t x = 0; x < kPageWidth; ++x, pixel += 3, end += 3)
                std::reverse_copy(pixel, pixel + 3, &rgb[end]);
        }
        const uint32_t size = render.DCTEncode(rgb.data(), static_cast<uint32_t>(rgb.size()), output.data());
        stream.insert(stream.end(), output.begin(), output.begin() + size);
    }

    uint32_t SizeThroughLibjpeg()
    {
        uint8_t* jfif = nullptr;
        const uint32_t size = render.CompressJPEG(kPageWidth, kPageHeight, rgb.data(), &jfif);
        std::free(jfif);
        return size;
    }

    Bytes stream;

private:
    static constexpr uint8_t kSampling[] = {2, 1, 1};

    CApiRender& render;
    Bytes rgb;
    Bytes output = Bytes(MaxDCTEncodeBytes(kPageWidth, kBandHeight, 3, kSampling, kSampling));
};

// For a monochrome printer: one-bit rows. A driver would send each in whichever compression is shortest.
class CHalftoneOutput {
public:
    explicit CHalftoneOutput(CApiRender& renderObject) : render(renderObject) {}

    void AddBand(CBitmap& band, int32_t top)
    {
        // In the page's coordinates, so that the screen runs on from band to band.
        const RECT part = {0, top, kPageWidth, top + band.Height()};
        render.HalftoneBitmap(&band, 0, 0, kPageWidth, band.Height(), 0, top, kPageWidth, band.Height(), &part,
                              dots.Row(part.bottom - 1), kRowBytes, 1);

        for (int32_t y = part.top; y < part.bottom; ++y) {
            nRunLength += render.EncodeRunLength(dots.Row(y), kRowBytes, output.data());
            nPackBits += render.EncodePackBits(dots.Row(y), kRowBytes, output.data());
            nDeltaRow += render.EncodeDeltaRow(dots.Row(y), seed.data(), kRowBytes, output.data());
            std::copy_n(dots.Row(y), kRowBytes, seed.begin());
        }
    }

    CBitmap dots{kPageWidth, kPageHeight, 1};
    size_t nRunLength = 0;
    size_t nPackBits = 0;
    size_t nDeltaRow = 0;

private:
    static constexpr int32_t kRowBytes = kPageWidth / 8;

    CApiRender& render;
    Bytes seed = Bytes(kRowBytes);
    Bytes output = Bytes(MaxRunLengthBytes(kRowBytes)); // the largest of the three worst cases
};

void PrintPage()
{
    const CModule module(GLIMO_LIBRARY);
    CInstallHost installHost;
    if (module.Find<RunZRModuleCmdProc>("RunZRModuleCmd")(kCommandInstall, &installHost, 0) != kResultDone)
        throw std::runtime_error("the module could not be installed");

    CRenderHost host;
    const RenderPtr render = module.CreateRender(host);
    CPage page(*render, host);
    CJpegOutput jpeg(*render);
    CHalftoneOutput halftone(*render);

    const auto start = std::chrono::steady_clock::now();
    for (int32_t top = 0; top < kPageHeight; top += kBandHeight) {
        CBitmap band(kPageWidth, std::min(kBandHeight, kPageHeight - top), 24);
        page.DrawBand(band, top);
        jpeg.AddBand(band);
        halftone.AddBand(band, top);
    }
    const uint32_t jfifSize = jpeg.SizeThroughLibjpeg();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    SaveFile("page.jpg", jpeg.stream);
    SaveBmp("page-halftone.bmp", halftone.dots);
    std::printf("Wrote page.jpg and page-halftone.bmp to %s\n", std::filesystem::current_path().string().c_str());
    std::printf("Colour:   own JPEG %zu bytes, libjpeg %u\n", jpeg.stream.size(), jfifSize);
    std::printf("Halftone: %zu bytes; run-length %zu, PackBits %zu, delta row %zu\n", halftone.dots.bits.size(),
                halftone.nRunLength, halftone.nPackBits, halftone.nDeltaRow);
    std::printf("Drawing, halftoning and compressing %d x %d pixels took %.2f s\n", kPageWidth, kPageHeight,
                time.count());
}

} // namespace

int main()
{
    try {
        PrintPage();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
