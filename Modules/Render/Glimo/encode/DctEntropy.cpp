#include "DctEntropy.h"

#include "CBitWriter.h"

#include <bit>

namespace glimo {
namespace {

// An AC symbol is 16 times a run of zeros, plus the category of the value behind it.
constexpr size_t kMaxRun = 15;
constexpr size_t kSymbolsPerRun = 16;

// A difference of two DC coefficients reaches 2040 and so category 11, an AC coefficient 1020 and category 10.
constexpr int kMaxMagnitude = 2047;

struct HuffCode {
    uint16_t wCode;
    uint32_t dwLength;
};

using HuffCodes = std::array<HuffCode, 256>; // by symbol

// T.81 Annex C.
constexpr HuffCodes DCT_MakeHuffCodes(const HuffTable& table)
{
    HuffCodes codes{};
    const uint8_t* symbol = table.values;
    uint32_t code = 0;
    for (uint32_t length = 1; length <= kMaxCodeLength; ++length, code *= 2) {
        for (size_t i = 0; i < table.bits[length - 1]; ++i)
            codes[*symbol++] = {static_cast<uint16_t>(code++), length};
    }
    return codes;
}

constexpr HuffCodes kDcCodes[kTableSlots] = {DCT_MakeHuffCodes(kDcTables[0]), DCT_MakeHuffCodes(kDcTables[1])};
constexpr HuffCodes kAcCodes[kTableSlots] = {DCT_MakeHuffCodes(kAcTables[0]), DCT_MakeHuffCodes(kAcTables[1])};

// A value as its category, and as many bits that tell it from the others in the category (T.81 F.1.2.1.1).
struct Categorized {
    uint16_t wCategory;
    uint16_t wExtraBits;
};

constexpr auto kCategorized = [] {
    std::array<Categorized, 2 * kMaxMagnitude + 1> table{};
    for (uint32_t magnitude = 0; magnitude <= kMaxMagnitude; ++magnitude) {
        const auto category = static_cast<uint16_t>(std::bit_width(magnitude));
        table[kMaxMagnitude + magnitude] = {category, static_cast<uint16_t>(magnitude)};
        table[kMaxMagnitude - magnitude] = {category, static_cast<uint16_t>((1U << category) - 1 - magnitude)};
    }
    return table;
}();

void PutValue(CBitWriter& writer, ptrdiff_t value, const HuffCode* codeOfCategory)
{
    const Categorized& categorized = kCategorized[kMaxMagnitude + value];
    const uint32_t category = categorized.wCategory;
    const HuffCode& code = codeOfCategory[category];
    writer.DCT_PutCode(uint32_t{code.wCode} << category | categorized.wExtraBits, code.dwLength + category);
}

void DCT_EncodeDC(CBitWriter& writer, int difference, const HuffCodes& codes)
{
    PutValue(writer, difference, codes.data());
}

// The value 0 stands for the end of the block after no run, and for a 16th zero after the longest.
void DCT_EncodeAC(CBitWriter& writer, int value, size_t run, const HuffCodes& codes)
{
    PutValue(writer, value, &codes[run * kSymbolsPerRun]);
}

void DCT_EncodeBlock(CBitWriter& writer, const QuantizedBlock& block, size_t lane, size_t slot, int16_t& predictor)
{
    const int16_t dc = block.coefficients[0][lane];
    DCT_EncodeDC(writer, dc - predictor, kDcCodes[slot]);
    predictor = dc;

    const HuffCodes& codes = kAcCodes[slot];
    size_t next = 1;
    for (uint64_t left = block.nonZero[lane] & ~uint64_t{1}; left != 0; left &= left - 1) {
        const size_t k = std::countr_zero(left);
        size_t run = k - next;
        for (; run > kMaxRun; run -= kMaxRun + 1)
            DCT_EncodeAC(writer, 0, kMaxRun, codes);
        DCT_EncodeAC(writer, block.coefficients[k][lane], run, codes);
        next = k + 1;
    }
    if (next < kBlockSize)
        DCT_EncodeAC(writer, 0, 0, codes);
}

} // namespace

void EncodeMCUs(CRndr_DCT& encoder, DCTEncodeStream& stream, std::span<const QuantizedBlock> blocks, size_t count)
{
    CBitWriter::Buffer buffer;
    CBitWriter writer(buffer, encoder.partialByte);
    for (size_t lane = 0; lane < count; ++lane) {
        auto block = blocks.begin();
        for (size_t c = 0; c < encoder.nComponents; ++c) {
            for (size_t index = 0; index < encoder.blocksInMCU[c]; ++index) {
                writer.MakeRoomForBlock(stream);
                DCT_EncodeBlock(writer, *block++, lane, kTableSlotOf[c], encoder.dcPredictor[c]);
            }
        }
    }
    encoder.partialByte = writer.Flush(stream);
}

void EndImage(CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    if (const uint32_t used = encoder.partialByte.nBits; used != 0) {
        CBitWriter::Buffer buffer;
        CBitWriter writer(buffer, encoder.partialByte);
        writer.DCT_PutCode(0xFF >> used, 8 - used);
        encoder.partialByte = writer.Flush(stream);
    }
    PutMarker(stream, Marker::kEOI);
}

} // namespace glimo
