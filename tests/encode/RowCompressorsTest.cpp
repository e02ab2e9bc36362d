// Run-length pairs, PackBits and delta row: worked answers, and seeded rows against byte-by-byte coders and decoders.
#include "support/CRandom.h"
#include "support/RenderTest.h"

#include <numeric>

namespace glimo::test {
namespace {

constexpr uint8_t kUntouched = 0xA5;

Bytes operator+(Bytes first, const Bytes& second)
{
    std::copy(second.begin(), second.end(), std::back_inserter(first));
    return first;
}

// Counts up from 1, so neighbours differ, and up to 255 bytes none is zero. Against a row of zeros
// all of them are then changes.
Bytes Distinct(size_t count)
{
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

class RowCompressorsTest : public RenderTest {
protected:
    // Gives the slot a buffer of exactly the worst case, and checks that the part behind its answer stays as it was.
    template <class Slot>
    static Bytes Written(size_t worstCase, Slot slot)
    {
        // The buffer has no room to spare, so a byte too many leaves the vector.
        Bytes output(worstCase, kUntouched);
        const size_t length = slot(output.data());
        EXPECT_LE(length, worstCase);
        EXPECT_TRUE(std::all_of(output.begin() + length, output.end(), [](uint8_t b) { return b == kUntouched; }));
        output.resize(length);
        return output;
    }

    static int32_t Count(const Bytes& row) { return static_cast<int32_t>(row.size()); }

    Bytes RunLength(const Bytes& row)
    {
        return Written(MaxRunLengthBytes(row.size()),
                       [&](uint8_t* out) { return render->EncodeRunLength(row.data(), Count(row), out); });
    }

    Bytes PackBits(const Bytes& row)
    {
        return Written(MaxPackBitsBytes(row.size()),
                       [&](uint8_t* out) { return render->EncodePackBits(row.data(), Count(row), out); });
    }

    Bytes DeltaRow(const Bytes& row, const Bytes& seed)
    {
        return Written(MaxDeltaRowBytes(row.size()),
                       [&](uint8_t* out) { return render->EncodeDeltaRow(row.data(), seed.data(), Count(row), out); });
    }

    Bytes DeltaFromZeros(const Bytes& row) { return DeltaRow(row, Bytes(row.size())); }
};

TEST_F(RowCompressorsTest, CountBelowOneTouchesNothing)
{
    // All pointers are null, so the count has to be checked before anything is read or written.
    for (const int32_t count : {0, -1, INT32_MIN}) {
        EXPECT_EQ(render->EncodeRunLength(nullptr, count, nullptr), 0U);
        EXPECT_EQ(render->EncodePackBits(nullptr, count, nullptr), 0U);
        EXPECT_EQ(render->EncodeDeltaRow(nullptr, nullptr, count, nullptr), 0U);
    }
}

TEST_F(RowCompressorsTest, RunsAreSplitAfter256Bytes)
{
    // A pair is the count less one and then the value: three fives are 2, 5 and the single seven
    // is 0, 7. A count byte of 0xFF is thus 256.
    EXPECT_THAT(RunLength({5, 5, 5, 7}), ElementsAre(2, 5, 0, 7));
    EXPECT_THAT(RunLength(Bytes(256, 9)), ElementsAre(0xFF, 9));
    EXPECT_THAT(RunLength(Bytes(257, 9)), ElementsAre(0xFF, 9, 0, 9));
}

TEST_F(RowCompressorsTest, PacketsRepeatUpTo127BytesAndQuoteUpTo128)
{
    // A header below 0x80 quotes header + 1 bytes, and a higher one repeats the next byte 257 -
    // header times, so 0x82 means 127. In the last row the final two bytes are equal, which takes
    // one of them out of the quote and leaves 127, header 0x7E.
    const std::pair<Bytes, Bytes> cases[] = {
        {{1, 2, 3, 3, 4}, {1, 1, 2, 0xFF, 3, 0, 4}},
        {Bytes(127, 9), {0x82, 9}},
        {Bytes(129, 9), {0x82, 9, 0xFF, 9}},
        {Bytes(128, 9) + Bytes{1}, {0x82, 9, 1, 9, 1}},
        {Distinct(128), Bytes{0x7F} + Distinct(128)},
        {Distinct(129), Bytes{0x7F} + Distinct(128) + Bytes{0, 129}},
        {Distinct(128) + Bytes{128}, Bytes{0x7E} + Distinct(127) + Bytes{0xFF, 128}},
    };
    for (const auto& [row, packets] : cases)
        EXPECT_EQ(PackBits(row), packets);
}

TEST_F(RowCompressorsTest, DeltaCommandsReplaceUpTo8BytesAtAnyOffset)
{
    // The low 5 bits of a command hold the offset. At 31 further bytes are added, up to and
    // including the first below 255: 285 is 31 + 254, but 286 is 31 + 255 + 0, and 545 is 31 + 255
    // + 255 + 4.
    const std::pair<size_t, Bytes> offsets[] = {
        {30, {0x1E}}, {31, {0x1F, 0}}, {285, {0x1F, 0xFE}}, {286, {0x1F, 0xFF, 0}}, {545, {0x1F, 0xFF, 0xFF, 4}}};
    for (const auto& [offset, command] : offsets)
        EXPECT_EQ(DeltaFromZeros(Bytes(offset) + Bytes{9, 0}), command + Bytes{9}) << offset;

    // The upper 3 bits are the number of bytes less one, so 0xE0 replaces 8 bytes at offset 0. The
    // ninth needs a command of its own, and the 7 follows after 2 unchanged bytes.
    EXPECT_EQ(DeltaFromZeros(Distinct(9) + Bytes{0, 0, 7}), (Bytes{0xE0} + Distinct(8) + Bytes{0, 9, 2, 7}));
    EXPECT_THAT(DeltaRow(Distinct(99), Distinct(99)), IsEmpty());
}

TEST_F(RowCompressorsTest, WorstCasesAreReached)
{
    // Goes 1, 2, 2, 1, 2, 2 and so on. A single byte and a pair both take a packet of 2 bytes, so
    // 3 bytes grow to 4.
    Bytes singlesAndPairs;
    for (size_t count = 1; count < 40; ++count) {
        singlesAndPairs.push_back(count % 3 == 1 ? 1 : 2);
        EXPECT_EQ(RunLength(Distinct(count)).size(), MaxRunLengthBytes(count));
        EXPECT_EQ(PackBits(singlesAndPairs).size(), MaxPackBitsBytes(count));
        EXPECT_EQ(DeltaFromZeros(Distinct(count)).size(), MaxDeltaRowBytes(count));
    }
}

// The seeded test decodes each stream, and checks that no packet or command ends before it has to. That leaves only
// one stream for a row.

Bytes DecodeRunLength(const Bytes& pairs)
{
    Bytes row;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        // A pair may be followed by one of the same value only if it is full.
        EXPECT_TRUE(i == 0 || pairs[i - 2] == 0xFF || pairs[i - 1] != pairs.at(i + 1));
        row.resize(row.size() + pairs[i] + 1, pairs.at(i + 1));
    }
    return row;
}

Bytes DecodePackBits(const Bytes& packets, const Bytes& original)
{
    // Tells whether a repeat packet has to begin at x in the original row. A quote must stop
    // there, and may stop elsewhere only when it is full or the row ends.
    const auto startsPair = [&](size_t x) { return x + 1 < original.size() && original[x] == original[x + 1]; };
    Bytes row;
    for (size_t i = 0; i < packets.size();) {
        const uint8_t header = packets[i++];
        if (header < 0x80) {
            for (int n = 0; n <= header; ++n) {
                EXPECT_FALSE(startsPair(row.size()));
                row.push_back(packets.at(i++));
            }
            EXPECT_TRUE(header == 0x7F || i == packets.size() || startsPair(row.size()));
        } else {
            row.resize(row.size() + 257 - header, packets.at(i++));
            // A repeat shorter than 127 must not be followed by the same byte. Looking from its
            // last byte, size - 1, finds that out.
            EXPECT_TRUE(header == 0x82 || (header > 0x82 && !startsPair(row.size() - 1)));
        }
    }
    return row;
}

Bytes DecodeDeltaRow(const Bytes& commands, Bytes row)
{
    size_t x = 0;
    // An offset of 0 is right at the start or behind a command of 8 bytes. Elsewhere the bytes
    // would have fitted into the command before.
    bool mayGoOn = true;
    for (size_t i = 0; i < commands.size();) {
        const size_t length = commands[i] / 32 + 1;
        size_t offset = commands[i++] % 32;
        // The body adds the byte at i, and the loop's step then moves past it and goes on only if
        // it was 255.
        for (bool more = offset == 31; more; more = commands[i++] == 255)
            offset += commands.at(i);
        EXPECT_TRUE(offset > 0 || mayGoOn);
        x += offset;
        // Each byte sent must differ from the seed row's byte that it replaces, or it was sent for
        // nothing.
        for (size_t n = 0; n < length; ++n, ++x, ++i)
            EXPECT_NE(std::exchange(row.at(x), commands.at(i)), commands[i]);
        mayGoOn = length == 8;
    }
    return row;
}

// Stretches of one value, of noise, and of the few values on which word-wide comparisons go wrong.
Bytes RandomRow(CRandom& random, size_t count)
{
    Bytes row(count);
    for (size_t x = 0; x < count;) {
        const int32_t kind = random.Between(0, 2);
        const size_t end = std::min(count, x + random.Between(1, random.Pick({3, 20, 400})));
        const auto value = random.Pick<uint8_t>({0x00, 0xFF});
        for (; x < end; ++x) {
            // All three choices are worked out for each byte, whatever the kind, while value stays
            // the same for the whole stretch.
            const uint8_t choices[] = {value, static_cast<uint8_t>(random.Bits()),
                                       random.Pick<uint8_t>({0, 1, 0x80, 0x81})};
            row[x] = choices[kind];
        }
    }
    return row;
}

TEST_F(RowCompressorsTest, SeededRowsComeBackFromTheLongestPackets)
{
    for (uint32_t seed = 0; seed < 2000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CRandom random(seed);
        const size_t count = random.Between(1, random.Pick({20, 900}));
        const Bytes row = RandomRow(random, count);
        // The seed row is drawn on its own, and the two rows agree where stretches of the same
        // value happen to overlap.
        const Bytes seedRow = RandomRow(random, count);
        EXPECT_EQ(DecodeRunLength(RunLength(row)), row);
        EXPECT_EQ(DecodePackBits(PackBits(row), row), row);
        EXPECT_EQ(DecodeDeltaRow(DeltaRow(row, seedRow), seedRow), row);
    }
}

} // namespace
} // namespace glimo::test
