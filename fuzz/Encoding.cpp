/*
 * Feeds the row compressors and the two JPEG encoders with generated data. Output buffers for the
 * row and DCT encoders are sized by the matching Max...Bytes function and no larger, so a byte
 * written beyond that bound lands outside the allocation. Sizes are mostly small, and those that
 * must be refused come with empty image buffers if they exceed the limits.
 */
#include "CInput.h"

#include <cstdlib>

namespace fuzz {
namespace {

// Mostly from 1 to the largest; now and then one that the encoder must refuse.
uint32_t MostlyValid(CInput& input, int32_t largest, uint32_t limit)
{
    // One pick in 32 gives 0, the first value above the limit, or something of at least 65536.
    return input.Between(0, 31) == 31 ? input.Pick<uint32_t>({0, limit + 1, input.Word() | 0x10000})
                                      : input.Between(1, largest);
}

} // namespace

void CompressRows(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    // Only the upper end is bounded. A negative count reaches the encoders as it is, with empty
    // rows behind it.
    const int32_t count = std::min(input.Coordinate(), 3000);
    const Bytes row = input.Data(std::max(count, 0));
    const Bytes seed = input.Data(row.size());
    render.EncodeRunLength(row.data(), count, Bytes(MaxRunLengthBytes(row.size())).data());
    render.EncodePackBits(row.data(), count, Bytes(MaxPackBitsBytes(row.size())).data());
    render.EncodeDeltaRow(row.data(), seed.data(), count, Bytes(MaxDeltaRowBytes(row.size())).data());
}

void OwnJpeg(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    const uint32_t width = MostlyValid(input, 80, kMaxDctSide);
    const uint32_t height = MostlyValid(input, 80, kMaxDctSide);
    const uint32_t components = MostlyValid(input, kMaxDctComponents, kMaxDctComponents);
    // Checked before any size is computed, since a refused side could otherwise ask for gigabytes.
    const bool plausible = width <= kMaxDctSide && height <= kMaxDctSide && components <= kMaxDctComponents;

    Bytes h(std::min(components, kMaxDctComponents));
    Bytes v(h.size());
    for (Bytes* factors : {&h, &v}) {
        for (uint8_t& factor : *factors)
            factor = static_cast<uint8_t>(MostlyValid(input, kMaxDctSampling, kMaxDctSampling));
    }
    const uint8_t* hSampling = input.Flag() ? nullptr : h.data();
    const uint8_t* vSampling = input.Flag() ? nullptr : v.data();
    const Bytes values = input.Data(64 * h.size());
    std::vector<const uint8_t*> tables(values.size());
    // The encoder takes an array of pointers, 64 for each component, and each leads to a single
    // byte.
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = &values[i];
    render.DCTEncodeBegin(width, height, components, hSampling, vSampling, input.Flag() ? nullptr : tables.data(),
                          input.Scale(), nullptr, 0, input.Byte());

    // Each call sees only the bytes that it is told of.
    const Bytes image = input.Data(plausible ? size_t{width} * height * components : 0);
    Bytes output(plausible ? MaxDCTEncodeBytes(width, height, components, hSampling, vSampling) : 0);
    const auto total = static_cast<int32_t>(image.size());
    // Two partial sizes come first, then the whole image twice, so a call also follows one that
    // was given everything. With 300 bytes the sizes might be 120, 0, 300 and 300.
    for (const int32_t size : {input.Between(0, total), input.Between(0, total), total, total})
        render.DCTEncode(Bytes(image.begin(), image.begin() + size).data(), size, output.data());
}

void Libjpeg(CInput& input, CApiRender& render, CRenderHost& /*host*/)
{
    const uint32_t width = MostlyValid(input, 60, kMaxDctSide);
    const uint32_t height = MostlyValid(input, 60, kMaxDctSide);
    const Bytes image = input.Data(width <= kMaxDctSide && height <= kMaxDctSide ? 3 * width * height : 0);
    uint8_t* stream = nullptr;
    render.CompressJPEG(width, height, image.data(), &stream);
    // The stream comes from malloc and belongs to the caller. It starts as null, which free
    // accepts, in case none was made.
    std::free(stream);
}

} // namespace fuzz
