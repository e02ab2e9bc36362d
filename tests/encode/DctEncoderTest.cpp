// The own JPEG encoder through its two slots.
#include "PlainJpeg.h"
#include "support/Allocations.h"
#include "support/CRandom.h"
#include "support/RenderTest.h"

#include <cmath>

namespace glimo::test {
namespace {

constexpr uint8_t kUntouched = 0xA5;
// Two components need 278 bytes more than one: 65 for the second quantisation table, 208 for the
// second pair of Huffman tables, and 5 for the component itself. Those 5 are 3 in the frame header
// and 2 in the scan header, and they come again for the third and the fourth component.
constexpr size_t kHeaderBytes[] = {0, 322, 600, 605, 610}; // by the number of components
constexpr size_t kFirstQuantValue = 23;                    // its place in the header

Picture Flat(uint32_t width, uint32_t height, uint32_t components, uint8_t level)
{
    return {width, height, components, Bytes(size_t{width} * height * components, level)};
}

Bytes Slice(const Bytes& bytes, size_t first, size_t count)
{
    return {bytes.begin() + first, bytes.begin() + first + count};
}

Bytes BehindHeader(const Bytes& stream, uint32_t components)
{
    return {stream.begin() + kHeaderBytes[components], stream.end()};
}

class DctEncoderTest : public RenderTest {
protected:
    // Starts an image and works out nWorstCase, on which Continue relies. The factor arrays are
    // cut to the number of components, so that a read past the last one leaves the vector.
    void Begin(const Picture& picture, const JpegSettings& settings = {}, const uint8_t* const* tables = nullptr)
    {
        const Bytes h(settings.hSampling.begin(), settings.hSampling.begin() + picture.nComponents);
        const Bytes v(settings.vSampling.begin(), settings.vSampling.begin() + picture.nComponents);
        render->DCTEncodeBegin(picture.nWidth, picture.nHeight, picture.nComponents, h.data(), v.data(), tables,
                               settings.fScale, nullptr, 0, settings.bTransform);
        nWorstCase = MaxDCTEncodeBytes(picture.nWidth, picture.nHeight, picture.nComponents, h.data(), v.data());
    }

    // Checks that the output behind the answer stays as it was.
    Bytes Continue(const Bytes& source, size_t size)
    {
        Bytes output(nWorstCase, kUntouched);
        // The source is the picture from its first byte in each call, and the size says how much
        // of it is there so far. It is not the size of a new piece.
        const size_t length = render->DCTEncode(source.data(), static_cast<uint32_t>(size), output.data());
        EXPECT_TRUE(Slice(output, length, nWorstCase - length) == Bytes(nWorstCase - length, kUntouched));
        output.resize(length);
        return output;
    }

    Bytes Encode(const Picture& picture, const JpegSettings& settings = {}, const uint8_t* const* tables = nullptr)
    {
        Begin(picture, settings, tables);
        return Continue(picture.samples, picture.samples.size());
    }

    // Set by Begin for the whole image. Tests that call DCTEncodeBegin themselves go on with the
    // value of the last Begin.
    size_t nWorstCase = 0;
};

TEST_F(DctEncoderTest, FlatBlocksGiveTheWorkedCodes)
{
    // A level of 128 is zero after the shift by 128. The DC difference 0 has the code 010 and the
    // end of the block is 010 as well, which gives 010010, filled up with ones to 0x4B.
    EXPECT_THAT(BehindHeader(Encode(Flat(8, 8, 1, 128)), 1), ElementsAre(0x4B, 0xFF, 0xD9));
    // The DC coefficient is 8 * -128 = -1024, and divided by 18 it rounds to -57. That takes the
    // code 1110 for 6 bits, then 000110, then 010 for the end of the block, and three ones as
    // filling.
    EXPECT_THAT(BehindHeader(Encode(Flat(1, 1, 1, 0)), 1), ElementsAre(0xE1, 0x97, 0xFF, 0xD9));
    // Here the DC coefficient is 8 * 127 = 1016, which gives 56 or 111000. The second block has
    // the same level, so its difference is 0 and it adds just 010010.
    EXPECT_THAT(BehindHeader(Encode(Flat(16, 8, 1, 255)), 1), ElementsAre(0xEE, 0x12, 0x5F, 0xFF, 0xD9));
    EXPECT_THAT(Continue({}, 0), ElementsAre(0xFF, 0xD9)) << "a call after the end";
}

// The answers come from a separately written encoder with its own copy of the tables, and cover the headers too.
TEST_F(DctEncoderTest, StreamsHaveTheKnownChecksums)
{
    const struct {
        Picture picture;
        JpegSettings settings;
        size_t length;
        uint32_t fnv1a;
    } cases[] = {
        {Flat(37, 21, 1, 0), {}, 484, 0xC2CC78FF},
        {Flat(37, 21, 2, 0), {{4, 3}, {2, 3}, 0.3F, 0}, 1385, 0x290F22F4},
        {Flat(300, 21, 3, 0), {{2, 1, 1}, {2, 1, 1}, 0.5F, 1}, 6107, 0x76058C1A},
        {Flat(37, 41, 4, 0), {{3, 2, 1, 4}, {4, 1, 3, 2}, 1, 2}, 1868, 0x3890FBB0},
    };
    // The loop takes a copy of the case, because the samples are filled in here. They follow from
    // a formula in whole numbers, so the checksums do not depend on a generator of random numbers.
    for (auto c : cases) {
        for (size_t i = 0; i < c.picture.samples.size(); ++i)
            c.picture.samples[i] = static_cast<uint8_t>(i * i / 1024);
        const Bytes stream = Encode(c.picture, c.settings);
        // The 32-bit FNV-1a hash. The product is meant to wrap around in unsigned arithmetic.
        uint32_t hash = 2166136261;
        for (const uint8_t byte : stream)
            hash = (hash ^ byte) * 16777619;
        EXPECT_EQ(stream.size(), c.length);
        EXPECT_EQ(hash, c.fnv1a) << c.picture.nComponents << " components";
    }
}

// A photograph, noise, or saturated colours by the pixel or by the block, which give the largest differences.
Picture RandomPicture(CRandom& random)
{
    const uint32_t width = random.Between(1, random.Pick({40, 40, 600}));
    const uint32_t height = random.Between(1, width > 100 ? 20 : 70);
    Picture picture = Photograph(width, height, random.Between(1, 4));
    if (random.OneIn(3))
        return picture;

    random.Fill(picture.samples);
    // A patch of 0 keeps the noise, 1 drives the components of each pixel to 0 or 255 on their
    // own, and 32 does so for squares of 32 by 32 pixels.
    if (const size_t patch = random.Pick({0, 1, 32}); patch != 0) {
        const Bytes noise = picture.samples;
        for (size_t i = 0; i < noise.size(); ++i) {
            const size_t x = i / picture.nComponents % width, y = i / picture.nComponents / width;
            // Steps back to the same component of the pixel in the patch's upper left corner. With
            // a patch of 32, the pixel at x = 33, y = 2 goes back 2 rows and 1 pixel, to x = 32, y
            // = 0.
            picture.samples[i] = noise[i - (y % patch * width + x % patch) * picture.nComponents] < 128 ? 0 : 255;
        }
    }
    return picture;
}

JpegSettings RandomSettings(CRandom& random, uint32_t components)
{
    JpegSettings settings;
    // A single component keeps factors of 1. The encoder ignores other ones there, but PlainBands
    // would apply them, and the two would differ.
    for (size_t c = 0; components > 1 && c < components; ++c) {
        settings.hSampling[c] = random.Pick<uint8_t>({1, 1, 2, 3, 4});
        settings.vSampling[c] = random.Pick<uint8_t>({1, 1, 2, 3, 4});
    }
    // The scale 0.01 brings the table's first values, 18, 12 and 13, down to divisors of 1, so
    // that many coefficients survive and long codes turn up.
    settings.fScale = random.Pick({0.01F, 0.01F, 0.3F, 1.0F, 2.7F});
    // With fewer than three components the plain coder must not be asked for the transform, as it
    // would read a third sample that the pixel does not have.
    settings.bTransform = components > 2 ? random.Pick<uint8_t>({0, 1, 2}) : 0;
    return settings;
}

TEST_F(DctEncoderTest, EachCallWritesThePlainEncodersBytesForTheBandsThatAreWhole)
{
    for (uint32_t seed = 0; seed < 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CRandom random(seed);
        const Picture picture = RandomPicture(random);
        const JpegSettings settings = RandomSettings(random, picture.nComponents);
        const std::vector<Bytes> bands = PlainBands(picture, settings);
        const size_t total = picture.samples.size();
        // A band is 8 rows times the largest vertical factor. For 40 pixels of 3 components and a
        // factor of 2 that is 120 * 16 = 1920 bytes. Factors of absent components are still 1 and
        // do not raise the maximum.
        const size_t bandBytes = total / picture.nHeight * 8 * std::ranges::max(settings.vSampling);

        Begin(picture, settings);
        // The header comes out with the first call, even without a sample, so the bands below are
        // compared without it.
        EXPECT_EQ(Continue({}, 0).size(), kHeaderBytes[picture.nComponents]);
        for (size_t size = 0, done = 0; size < total;) {
            // The steps end just before a band's last byte, on it, and several bands further on,
            // and also creep by single bytes.
            const size_t step = random.Pick<size_t>({1, bandBytes / 2, bandBytes - 1, bandBytes, 3 * bandBytes});
            size = std::min(total, size + step);
            Bytes expected;
            // A band counts once its last row is there. The last one may have fewer rows, and is
            // due when the picture is complete: with bands of 1920 bytes and 2400 in total, the
            // first comes at 1920 and the second at 2400.
            for (; done < (size == total ? bands.size() : size / bandBytes); ++done)
                std::ranges::copy(bands[done], std::back_inserter(expected));
            // The slice is a new vector of exactly the bytes announced, so the encoder can neither
            // read ahead nor rely on the address of an earlier call.
            EXPECT_EQ(Continue(Slice(picture.samples, 0, size), size), expected) << size;
        }
    }
}

TEST_F(DctEncoderTest, LibjpegDecodesTheStreamsCloseToTheSource)
{
    // The tolerance grows with what is lost: rounding alone, then the colour transform, then
    // coarser divisors and fewer chroma samples.
    const struct {
        uint32_t components;
        JpegSettings settings;
        double tolerance;
    } cases[] = {
        {1, {{1}, {1}, 0.01F, 0}, 0.2},
        {3, {{1, 1, 1}, {1, 1, 1}, 0.01F, 0}, 0.2},
        {3, {{1, 1, 1}, {1, 1, 1}, 0.01F, 1}, 0.6},
        {4, {{1, 1, 1, 1}, {1, 1, 1, 1}, 0.01F, 2}, 0.6},
        {3, {{2, 1, 1}, {2, 1, 1}, 0.5F, 1}, 4.5},
        {3, {{3, 1, 1}, {2, 1, 2}, 0.5F, 1}, 4.5},
        {4, {{1, 1, 1, 1}, {4, 1, 2, 2}, 1, 2}, 6.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Picture picture = Photograph(301, 99, c.components);
        ExpectDecodesTo(Encode(picture, c.settings), picture, c.tolerance);
    }
}

// Half of 13 is 6.5 and becomes 6. Twenty times 18 is 360 and is held at 255, while twenty times
// 12 stays 240. Negative scales and NaN end at 1, since a quantisation value in a JPEG stream must
// not be 0.
TEST_F(DctEncoderTest, ScaledValuesAreTruncatedInSinglePrecisionAndClamped)
{
    // The built-in table begins with 18, 12 and 13. The float below 5 / 6 times 18 or 12 rounds up to a whole number.
    const std::pair<float, Bytes> cases[] = {
        {0.5F, {9, 6, 6}},           {5.0F / 6, {15, 10, 10}}, {20, {255, 240, 255}},  {1e30F, {255, 255, 255}},
        {INFINITY, {255, 255, 255}}, {-3, {1, 1, 1}},          {-INFINITY, {1, 1, 1}}, {NAN, {1, 1, 1}}};
    for (const auto& [scale, values] : cases)
        EXPECT_EQ(Slice(Encode(Flat(1, 1, 1, 0), {.fScale = scale}), kFirstQuantValue, 3), values) << scale;
}

TEST_F(DctEncoderTest, CallersTablesOfTheFirstTwoComponentsServeAllFour)
{
    // The pointers run backwards through the values 1, 2, 3 and so on.
    Bytes values(256);
    // One pointer for each of 64 values in four components. As neighbouring pointers go down in
    // memory, an encoder that reads on from the first pointer gets wrong values.
    std::vector<const uint8_t*> tables(256);
    for (size_t i = 0; i < values.size(); ++i) {
        values[255 - i] = static_cast<uint8_t>(i + 1);
        tables[i] = &values[255 - i];
    }
    const Picture picture = Photograph(40, 40, 4);
    const Bytes stream = Encode(picture, {.fScale = 0.25F}, tables.data());
    // The header holds a quarter of each value, cut to a whole number but at least 1, in the order
    // of the pointers. The term i / 64 skips the byte in front of the second table: i = 64 has the
    // value 65, which is found as 16 at 23 + 65.
    for (size_t i = 0; i < 128; ++i)
        EXPECT_EQ(stream[kFirstQuantValue + i + i / 64], std::max<size_t>((i + 1) / 4, 1)) << i;
    ExpectDecodesTo(stream, picture, 4);
}

TEST_F(DctEncoderTest, SettingsThatMakeNoSenseForFewComponentsAreIgnored)
{
    const Picture gray = Photograph(20, 20, 1);
    const Picture pairs = Photograph(20, 20, 2);
    // The factors 0 and 9 would be refused for a component of a larger picture, but a single
    // component has nothing to be sampled against.
    EXPECT_EQ(Encode(gray, {{0}, {9}, 1, 1}), Encode(gray));
    EXPECT_EQ(Encode(pairs, {.bTransform = 2}), Encode(pairs));
}

TEST_F(DctEncoderTest, MissingSamplingArrayMeansFactorsOfOne)
{
    const Picture picture = Photograph(20, 20, 3);
    const uint8_t factors[] = {2, 1, 1};
    const Bytes wide = Encode(picture, {.hSampling = {2, 1, 1}});
    const Bytes tall = Encode(picture, {.vSampling = {2, 1, 1}});
    // This goes past Begin, which passes both arrays, so nWorstCase is still that of the tall
    // stream. The picture is square, and both ways it takes 6 units of 4 blocks.
    render->DCTEncodeBegin(20, 20, 3, factors, nullptr, nullptr, 1, nullptr, 0, 0);
    EXPECT_EQ(Continue(picture.samples, picture.samples.size()), wide);
    render->DCTEncodeBegin(20, 20, 3, nullptr, factors, nullptr, 1, nullptr, 0, 0);
    EXPECT_EQ(Continue(picture.samples, picture.samples.size()), tall);
}

TEST_F(DctEncoderTest, IsIdleWhenNewAndAfterParametersOutsideTheLimits)
{
    EXPECT_EQ(render->DCTEncode(nullptr, 1000, nullptr), 0U);

    // Some values look valid once they are cut short: 65544 is 8 in 16 bits, and 257 is 1 in 8
    // bits.
    const struct {
        uint32_t width, height, components;
        uint8_t h, v; // of the second component
    } cases[] = {{0, 8, 2, 1, 1}, {65536, 8, 2, 1, 1}, {8, 0, 2, 1, 1},   {8, 65544, 2, 1, 1},
                 {8, 8, 0, 1, 1}, {8, 8, 5, 1, 1},     {8, 8, 257, 1, 1}, {8, 8, 2, 0, 1},
                 {8, 8, 2, 5, 1}, {8, 8, 2, 1, 0},     {8, 8, 2, 1, 5}};
    for (const auto& c : cases) {
        // A valid image is begun first, so the refused call also has to end that one. If it went
        // on, the 1000 bytes announced would complete its 64 samples, and the null pointers would
        // be used.
        Begin(Flat(8, 8, 1, 0));
        const uint8_t h[] = {1, c.h};
        const uint8_t v[] = {1, c.v};
        render->DCTEncodeBegin(c.width, c.height, c.components, h, v, nullptr, 1, nullptr, 0, 0);
        EXPECT_EQ(render->DCTEncode(nullptr, 1000, nullptr), 0U) << &c - cases;
    }
}

TEST_F(DctEncoderTest, LongestSidesAreAccepted)
{
    // 65535 samples make 8192 blocks, the last one filled up. At 6 bits each that is 6144 bytes
    // with no bits left over.
    for (const Picture& picture : {Flat(65535, 1, 1, 128), Flat(1, 65535, 1, 128)})
        EXPECT_EQ(BehindHeader(Encode(picture), 1).size(), 8192U * 6 / 8 + 2); // 6 bits for a block, and EOI
}

TEST_F(DctEncoderTest, NewImageForgetsAnUnfinishedOneAndSizeMayBeAnything)
{
    const Picture picture = Photograph(30, 20, 3);
    const Bytes expected = Encode(picture);
    // Both sizes are negative as signed 32-bit numbers, and the larger one wraps around as soon as
    // something is added.
    for (const size_t size : {0x80000000, 0xFFFFFFFF}) {
        Begin(picture);
        // Half the picture is 900 bytes. That covers the first band of 720, so there are
        // predictors and pending bits for the next Begin to clear.
        Continue(picture.samples, picture.samples.size() / 2);
        EXPECT_THAT(Continue({}, 0), IsEmpty()) << "fewer bytes than before";
        Begin(picture);
        EXPECT_EQ(Continue(picture.samples, size), expected);
    }
}

TEST_F(DctEncoderTest, CallThatRanOutOfMemoryCanBeRepeated)
{
    const Picture picture = Photograph(30, 20, 3);
    const Bytes expected = Encode(picture);
    Begin(picture);
    {
        const CAllocationWatch watch(0);
        // The output is null, so the exception has to come before the first byte is written. The
        // repeated call then gives the whole stream, header included.
        EXPECT_THROW(render->DCTEncode(picture.samples.data(), UINT32_MAX, nullptr), std::bad_alloc);
    }
    EXPECT_EQ(Continue(picture.samples, picture.samples.size()), expected);
}

} // namespace
} // namespace glimo::test
