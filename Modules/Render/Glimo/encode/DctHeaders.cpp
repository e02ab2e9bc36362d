/*
 * Writes everything from the SOI marker to the scan header into the caller's output, using the
 * encoder's parameters and the fixed Huffman tables. Each segment has its own function, which
 * opens a CSegment on the stream and puts its fields through it. Returning from that function ends
 * the segment, so its length is in place before the next marker is written. Nothing in the encoder
 * changes here.
 */
#include "DctHeaders.h"

#include <numeric>

namespace glimo {
namespace {

constexpr uint8_t kAdobeSignature[] = {'A', 'd', 'o', 'b', 'e'};
constexpr uint16_t kAdobeVersion = 100;
constexpr uint8_t kSamplePrecision = 8;
constexpr uint8_t kDcClass = 0;
constexpr uint8_t kAcClass = 1;

// A marker segment. Its length is filled in when it ends.
class CSegment {
public:
    CSegment(DCTEncodeStream& output, Marker marker) : stream(output)
    {
        PutMarker(stream, marker);
        nStart = stream.dwProduced;
        Word(0);
    }

    ~CSegment()
    {
        // The count starts behind the marker and includes the two length bytes themselves. The
        // Adobe segment, for example, gives 2 + 5 + 2 + 2 + 2 + 1 = 14.
        const size_t length = stream.dwProduced - nStart;
        stream.pDst[nStart] = static_cast<uint8_t>(length >> 8);
        stream.pDst[nStart + 1] = static_cast<uint8_t>(length);
    }

    void Byte(size_t value) { DCT_PutByte(stream, static_cast<uint8_t>(value)); }
    void Bytes(const uint8_t* bytes, size_t count) { DCT_PutBytes(stream, bytes, count); }
    void Nibbles(size_t high, size_t low) { Byte(high << 4 | low); }

    void Word(uint16_t value)
    {
        Byte(value >> 8);
        // Byte keeps only the low 8 bits, so the high half needs no mask.
        Byte(value);
    }

private:
    DCTEncodeStream& stream;
    size_t nStart;
};

void WriteAdobeMarker(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    CSegment segment(stream, Marker::kAPP14);
    segment.Bytes(kAdobeSignature, sizeof kAdobeSignature);
    segment.Word(kAdobeVersion);
    segment.Word(0); // two words of flags
    segment.Word(0);
    segment.Byte(encoder.bTransform);
}

void WriteQuantTables(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    CSegment segment(stream, Marker::kDQT);
    for (size_t slot = 0; slot < encoder.SlotsInUse(); ++slot) {
        // The high four bits are 0 and announce 8-bit values; the low four name the slot.
        segment.Byte(slot);
        segment.Bytes(encoder.quantTables[slot].data(), kBlockSize);
    }
}

void WriteFrameHeader(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    CSegment segment(stream, Marker::kSOF0);
    segment.Byte(kSamplePrecision);
    // This is the full image height only while no band has been encoded, since each band lowers
    // wRowsLeft.
    segment.Word(encoder.wRowsLeft);
    segment.Word(encoder.wWidth);
    segment.Byte(encoder.nComponents);
    for (size_t c = 0; c < encoder.nComponents; ++c) {
        // The scan header must use these same component numbers, counted from 1.
        segment.Byte(c + 1);
        segment.Nibbles(encoder.hSampling[c], encoder.vSampling[c]);
        segment.Byte(kTableSlotOf[c]);
    }
}

void WriteHuffTables(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    CSegment segment(stream, Marker::kDHT);
    for (const uint8_t tableClass : {kDcClass, kAcClass}) {
        for (size_t slot = 0; slot < encoder.SlotsInUse(); ++slot) {
            const HuffTable& table = tableClass == kDcClass ? kDcTables[slot] : kAcTables[slot];
            segment.Nibbles(tableClass, slot);
            segment.Bytes(table.bits, kMaxCodeLength);
            // The counts of codes for each length add up to the number of symbols that follow.
            segment.Bytes(table.values, std::accumulate(table.bits, table.bits + kMaxCodeLength, size_t{0}));
        }
    }
}

void WriteScanHeader(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    CSegment segment(stream, Marker::kSOS);
    segment.Byte(encoder.nComponents);
    for (size_t c = 0; c < encoder.nComponents; ++c) {
        segment.Byte(c + 1);
        segment.Nibbles(kTableSlotOf[c], kTableSlotOf[c]);
    }
    segment.Byte(0); // from the first coefficient to the last, without successive approximation
    segment.Byte(kBlockSize - 1);
    segment.Nibbles(0, 0);
}

} // namespace

// The scan header must come last, because the coded blocks follow directly behind it.
void DCT_WriteHeaders(const CRndr_DCT& encoder, DCTEncodeStream& stream)
{
    PutMarker(stream, Marker::kSOI);
    WriteAdobeMarker(encoder, stream);
    WriteQuantTables(encoder, stream);
    WriteFrameHeader(encoder, stream);
    WriteHuffTables(encoder, stream);
    WriteScanHeader(encoder, stream);
}

} // namespace glimo
