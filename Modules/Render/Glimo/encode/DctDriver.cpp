// Drives the JPEG encoder through the bands that have arrived.
#include "CRndr_DCT.h"

#include "DctEntropy.h"
#include "DctHeaders.h"
#include "DctQuantizer.h"
#include "DctSamples.h"
#include "DctTransform.h"

#include <numeric>
#include <vector>

namespace glimo {
namespace {

// What a call needs for kLanes MCUs, whatever the size of the image. At up to 200 KiB it is too much for the host's
// stack.
struct Workspace {
    explicit Workspace(const CRndr_DCT& encoder)
        : pixels(encoder.McuWidth() * encoder.McuHeight() * encoder.nComponents),
          blocks(std::accumulate(encoder.blocksInMCU, encoder.blocksInMCU + encoder.nComponents, size_t{0}))
    {
        for (size_t slot = 0; slot < encoder.SlotsInUse(); ++slot)
            divisors[slot] = MakeDivisors(encoder.quantTables[slot]);
    }

    std::vector<Lanes<uint8_t>> pixels;
    std::vector<QuantizedBlock> blocks;
    Divisors divisors[kTableSlots] = {};
};

void QuantizeMCUs(const CRndr_DCT& encoder, Workspace& work, Bands bands, size_t first)
{
    DCT_FetchMCU(work.pixels, encoder, bands, first);
    if (encoder.bTransform != 0 && encoder.nComponents == kCmykComponents)
        DCT_InvertCMYK(work.pixels);

    auto quantized = work.blocks.begin();
    for (size_t c = 0; c < encoder.nComponents; ++c) {
        for (size_t index = 0; index < encoder.blocksInMCU[c]; ++index) {
            Block block;
            DCT_ExtractBlock(block, work.pixels, encoder, c, index);
            DCT_Forward8x8(block);
            DCT_Quantize(*quantized++, block, work.divisors[kTableSlotOf[c]]);
        }
    }
}

// A band that has arrived only in part waits for a later call.
size_t RowsToEncode(const CRndr_DCT& encoder, const DCTEncodeStream& stream)
{
    const size_t rows = (std::max(stream.dwSrcSize, encoder.dwConsumed) - encoder.dwConsumed) / encoder.RowBytes();
    return rows >= encoder.wRowsLeft ? encoder.wRowsLeft : rows - rows % encoder.McuHeight();
}

void EncodeBands(CRndr_DCT& encoder, DCTEncodeStream& stream, Workspace& work, size_t rows)
{
    const Bands bands{stream.pSrc + encoder.dwConsumed, rows};
    const size_t mcus = encoder.McusAcross() * CeilDiv(rows, encoder.McuHeight());
    for (size_t first = 0; first < mcus; first += kLanes) {
        QuantizeMCUs(encoder, work, bands, first);
        EncodeMCUs(encoder, stream, work.blocks, std::min(kLanes, mcus - first));
    }
    encoder.dwConsumed += static_cast<uint32_t>(rows * encoder.RowBytes());
    encoder.wRowsLeft = static_cast<uint16_t>(encoder.wRowsLeft - rows);
}

void mwel_DCTEncode_core(CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    Workspace work(encoder); // the one step that can fail, so it comes first

    if (encoder.bHeadersPending) {
        DCT_WriteHeaders(encoder, stream);
        encoder.bHeadersPending = false;
    }
    if (const size_t rows = RowsToEncode(encoder, stream); rows > 0)
        EncodeBands(encoder, stream, work, rows);
    if (encoder.wRowsLeft == 0)
        EndImage(encoder, stream);
}

} // namespace

uint32_t DCTEncode(CRndr_DCT& encoder, const uint8_t* source, uint32_t size, uint8_t* output)
{
    if (encoder.IsIdle())
        return 0;
    DCTEncodeStream stream{source, output, size};
    mwel_DCTEncode_core(encoder, stream);
    return stream.dwProduced;
}

} // namespace glimo
