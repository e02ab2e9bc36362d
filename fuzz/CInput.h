// Turns the fuzzer's bytes into numbers and host objects. Buffers have exactly the size that their description says.
#pragma once

#include "hostsim/HostSim.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

using namespace glimo;
using namespace hostsim;
using Bytes = std::vector<uint8_t>;

class CInput {
public:
    CInput(const uint8_t* data, size_t size) : provider(data, size) {}

    bool IsExhausted() { return provider.remaining_bytes() == 0; }

    bool Flag() { return provider.ConsumeBool(); }
    uint8_t Byte() { return provider.ConsumeIntegral<uint8_t>(); }
    uint32_t Word() { return provider.ConsumeIntegral<uint32_t>(); }
    int32_t Between(int32_t low, int32_t high) { return provider.ConsumeIntegralInRange(low, high); }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[provider.ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
    }

    // Anything in 32 bits, but often small or close to a limit.
    int32_t Coordinate();
    POINT Point() { return {Coordinate(), Coordinate()}; }
    RECT Rect() { return {Coordinate(), Coordinate(), Coordinate(), Coordinate()}; }

    // Any bits at all, but often a modest positive number.
    float Scale();

    // Runs, noise or extremes, from a seed.
    Bytes Data(size_t count);

    // Bottom-up, and sound.
    CBitmap Bitmap(uint16_t bitCount);
    uint16_t Depth() { return Pick<uint16_t>({1, 4, 8, 16, 24, 32, 2, 0, 48}); }

    // Of any depth and either way up; sometimes with a description that cannot be read.
    CBitmap Operand();
    CBitmap Destination();

    CBrush Brush();
    CSpanRows Spans();
    CClip Clip();

    // The object, or now and then null.
    template <class T>
    T* Maybe(T& object)
    {
        return Between(0, 3) != 3 ? &object : nullptr;
    }

private:
    FuzzedDataProvider provider;
};

// Each makes one or a few calls to the render object.
using Step = void(CInput& input, CApiRender& render, CRenderHost& host);

Step BitBlt, StretchBlt, Fills, Strokes, GlyphText, CharacterText, ClipsAndSubstitutes;
Step Dither, HalftoneImage, HalftoneBitmap, ReadPixels, ExtractSegment, Rotate;
Step CompressRows, OwnJpeg, Libjpeg;

} // namespace fuzz
