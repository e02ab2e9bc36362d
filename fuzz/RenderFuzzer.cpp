// Drives one render object through a few operations with any parameters, keeping only to the caller's contracts on
// buffers. The sanitizers and libFuzzer's time limit are the judges.
#include "CInput.h"
#include "frame/Exports.h"

#include <cstdlib>
#include <new>

using namespace fuzz;

// No buffer here comes near this size, so a larger request fails as it would on a small machine. Except where a step
// expects that, the exception is a finding.
void* operator new[](size_t size)
{
    constexpr size_t kLargestRequest = size_t{16} << 20;
    return size <= kLargestRequest ? operator new(size) : throw std::bad_alloc();
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInput input(data, size);
    CRenderHost host;
    const RenderPtr render(GetClass(kRenderClassName, kRenderInterfaceVersion));
    render->SetHost(&host);

    for (int steps = 0; steps < 3 && !input.IsExhausted(); ++steps) {
        Step* const step = input.Pick({BitBlt, StretchBlt, Fills, Strokes, GlyphText, CharacterText,
                                       ClipsAndSubstitutes, Dither, HalftoneImage, HalftoneBitmap, ReadPixels,
                                       ExtractSegment, Rotate, CompressRows, OwnJpeg, Libjpeg});
        host.device.SetPatternEnlargement(input.Pick({1, 2, 4}));
        host.device.devmode.dmPrintQuality = input.Pick<int16_t>({600, 1200});
        host.device.privateSettings.nBrightness = static_cast<int16_t>(input.Coordinate());
        host.device.privateSettings.nContrast = static_cast<int16_t>(input.Coordinate());
        render->UpdateDeviceSettings();
        step(input, *render, host);
    }
    if (host.nLiveBitmaps != 0)
        std::abort();
    return 0;
}
