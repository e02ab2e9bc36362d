// Drives the built library as a host written in C would: through tables of function pointers and byte offsets. None of
// the project's interface classes or records is used, so a slot or a field that moves in the headers fails here.
#include "hostsim/CModule.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using Word = uint64_t;
using Arguments = std::array<Word, 5>;
using Bytes = std::vector<uint8_t>;

// Loads the library, obtains its object from GetClass and calls it by slot number. The other side
// consists of fake host objects, whose tables lead every slot into one function that records the
// number and runs the answer set for it. Records are raw byte buffers filled at fixed offsets, so
// sizes and positions are spelled out in the tests. The fixture hands the host over before a test
// body runs and ends the library's object afterwards; in between, tests set answers, call a slot
// and compare bytes.
template <class T>
Word Address(T* pointer)
{
    return reinterpret_cast<Word>(pointer);
}

// Zeros, with values at some byte offsets.
class CRecord {
public:
    explicit CRecord(size_t size) : bytes(size) {}

    // Stores the values back to back from the offset on, without alignment gaps. The type of an
    // argument decides its size: an int takes 4 bytes and a pointer 8, so Put(0, &bitmap, &brush)
    // fills bytes 0 to 15, and a 16-bit field needs an explicit uint16_t. Only the first byte of a
    // value is checked against the size, so the record must be made large enough.
    template <class... T>
    CRecord& Put(size_t offset, T... values)
    {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer is stored as a pointer
        ((std::memcpy(&bytes.at(offset), &values, sizeof(T)), offset += sizeof(T)), ...);
        return *this;
    }

    void* Data() { return bytes.data(); }

    Bytes bytes;
};

// A host object. Calling a slot that it has no answer for fails the test, and so does never calling one that it has.
class CBareObject {
public:
    CBareObject() : pTable(MakeTable(std::make_index_sequence<80>())) {}
    // Tests hand out the address of an object, and a copy would repeat the check in the
    // destructor.
    CBareObject(const CBareObject&) = delete;

    ~CBareObject()
    {
        for (const auto& answer : answers)
            EXPECT_TRUE(called.contains(answer.first)) << "slot " << answer.first << " was never called";
    }

    // Setting a slot again replaces its answer but keeps the record of earlier calls, so a
    // replacement need not be called for the test to pass.
    CBareObject& On(size_t slot, std::function<Word(const Arguments&)> answer)
    {
        answers[slot] = std::move(answer);
        return *this;
    }

    CBareObject& Answer(size_t slot, Word value = 0)
    {
        return On(slot, [value](const Arguments&) { return value; });
    }

    CBareObject& Give(size_t slot, const void* pointer) { return Answer(slot, Address(pointer)); }

private:
    using Slot = Word (*)(CBareObject*, Word, Word, Word, Word, Word);

    // The number is a template argument because a plain function pointer cannot tell which slot it
    // was called through. Callers may pass fewer than five arguments, and a 32-bit one need not
    // define the upper half of its word, so answers read only the words they know and narrow them
    // first.
    template <size_t Number>
    static Word Enter(CBareObject* self, Word a, Word b, Word c, Word d, Word e)
    {
        self->called.insert(Number);
        return self->answers.at(Number)({a, b, c, d, e});
    }

    // The table is shared by all objects, and self leads each call to its own answers.
    template <size_t... Number>
    static const Slot* MakeTable(std::index_sequence<Number...> /*all*/)
    {
        static const Slot table[] = {Enter<Number>...};
        return table;
    }

public:
    // Has to stay the first member: the caller finds the table in the object's first 8 bytes, and
    // the fields after it at 8 and 12.
    const Slot* pTable;
    uint32_t fields[2] = {}; // bytes 8 and 12
    std::map<size_t, std::function<Word(const Arguments&)>> answers;
    std::set<size_t> called;
};

// A byte answer is judged by its low byte alone.
constexpr Word kYes = 0x80;
// A test of the whole word would take 0x100 for a yes, and a comparison with 1 would take 0x80 for
// a no.
constexpr Word kNo = 0x100;

class BareHostTest : public testing::Test {
protected:
    BareHostTest()
    {
        // Slot 6 yields the bitmap's header and slot 8 its pixels, by address. The buffer of
        // pixels must therefore not be replaced or resized during a test.
        bitmap.Give(6, header.Data()).Give(8, pixels.data());
        Call<void>(1, &host);
    }

    ~BareHostTest() override
    {
        // This runs in the destructor's body, while the host objects that the library may still
        // call are alive. Slot 0 must answer the object's own address, and no slot may be called
        // after it.
        EXPECT_EQ(Call<void*>(0, 1U), render);
        bitmap.called.insert({6, 8}); // not every test draws
    }

    // Argument types are deduced and form the signature of the call, so each argument must be
    // spelled with the width the slot expects: uint8_t{0} for a byte, 1.0F for a float, Word{0}
    // for 8 bytes.
    template <class Result, class... Args>
    Result Call(size_t slot, Args... args)
    {
        using Function = Result (*)(void*, Args...);
        return (*static_cast<Function**>(render))[slot](render, args...);
    }

    // Runs a drawing slot on the blank row of four gray pixels, and answers the row.
    Bytes Draw(size_t slot, CRecord& record)
    {
        // The row is cleared in place, since the bitmap has already given out its address.
        std::fill(pixels.begin(), pixels.end(), uint8_t{0});
        EXPECT_EQ(Call<uint8_t>(slot, record.Data(), uint8_t{0}), 1) << slot;
        return pixels;
    }

    // Declared first and so destroyed last, which keeps the library loaded until the host objects
    // are gone.
    const hostsim::CModule module{GLIMO_LIBRARY};
    void* render = module.Find<void*(const char*, uint32_t)>("GetClass")("CGlimo", 14);
    CBareObject host, device, bitmap, brush, clip, path;
    // A bitmap header with width 4 at byte 4, height 1 at byte 8 and 8 bits per pixel at byte 14.
    CRecord header = CRecord(40).Put(4, 4, 1).Put(14, uint16_t{8});
    Bytes pixels = Bytes(4);
    CRecord zeros{1024};
    CRecord blackAndWhite = CRecord(8).Put(4, 0xFFFFFF);
    CRecord monoHeader = CRecord(40).Put(4, 2, 1).Put(14, uint16_t{1});
    // The lowest byte is stored first, so 0x80 sets the leftmost pixel of a row with 1 bit per
    // pixel.
    CRecord firstBitSet = CRecord(4).Put(0, 0x80);
    CRecord gray50 = CRecord(8).Put(4, 0x505050);
};

TEST_F(BareHostTest, ModuleCommands)
{
    Bytes stored;
    const auto text = [](Word address) { return std::string(reinterpret_cast<const char*>(address)); };
    // Four letters, three escapes and the literal's own terminator make up the 8 bytes; the second
    // field thus holds 1.
    std::memcpy(host.fields, "MMqV\1\0\0", 8);
    host.Answer(5, 0x1122334455667788).Answer(6, kYes).Answer(14, kYes).Answer(18).Give(21, "mapped");
    // Slot 7 reads back what slot 8 stored and answers no as long as nothing is there.
    host.On(7, [&](const Arguments& a) {
        std::copy(stored.begin(), stored.end(), reinterpret_cast<uint8_t*>(a[1]));
        return stored.empty() ? kNo : kYes;
    });
    host.On(8, [&](const Arguments& a) {
        EXPECT_EQ(text(a[0]), "Render1");
        stored.assign(reinterpret_cast<uint8_t*>(a[1]), reinterpret_cast<uint8_t*>(a[1]) + 160);
        return kYes;
    });
    host.On(9, [&](const Arguments& a) {
        // The name and the number arrive apart and are joined here to form the same key.
        EXPECT_EQ(text(a[0]) + std::to_string(static_cast<uint32_t>(a[1])), "Render1");
        return kNo;
    });

    auto* run = module.Find<uint32_t(int32_t, void*, uint32_t, ...)>("RunZRModuleCmd");
    // Command 601 has to run first, because it stores the record in which the next line looks for
    // the text.
    ASSERT_EQ(run(601, &host, 0), 0U);
    EXPECT_EQ(text(Address(&stored[68])), "mapped");
    CRecord status(552);
    EXPECT_EQ(run(604, &host, 0, status.Data()), 0U);
    // The four values from byte 528 on end exactly at byte 552. Comparing the whole record shows
    // that the rest stays zero.
    EXPECT_EQ(status.bytes, CRecord(552).Put(520, 1).Put(528, 0x1122334455667788, 901, 0, 0x1122334455667788).bytes);
    EXPECT_EQ(run(602, &host, 0), 0U);
}

TEST_F(BareHostTest, StateAndEmptySlots)
{
    // The value is read back by slot 4 only after the empty slots have run, so it also shows that
    // they leave it alone.
    Call<void>(3, 0xFFFFFFFFU);
    Call<void>(51);
    Call<void>(51);
    for (const size_t slot : {16, 19, 21, 45})
        Call<void>(slot, 1, 2, 3);
    for (const size_t slot : {17, 18, 20, 25})
        EXPECT_EQ(Call<uint64_t>(slot, 1, 2), 0U) << slot;
    for (const size_t slot : {22, 23, 27, 29, 32, 44, 46})
        EXPECT_EQ(Call<uint32_t>(slot, 1, 2, 3, 4, 5), 0U) << slot;
    for (const size_t slot : {13, 14})
        EXPECT_EQ(Call<uint8_t>(slot, nullptr), 1) << slot;
    EXPECT_EQ(Call<uint32_t>(4), 0xFFFFFFFFU);
    // The two calls of slot 51 count as one: slot 52 answers 1 once, clears the mark and then
    // answers 0.
    EXPECT_EQ(Call<uint32_t>(52), 1U);
    EXPECT_EQ(Call<uint32_t>(52), 0U);
}

TEST_F(BareHostTest, ClipListAndSubstitute)
{
    // The span starts at 7 and is 2 long. Within the bounds 0, 3, 9, 4 it becomes the rectangle 7,
    // 3, 9, 4.
    CRecord span = CRecord(16).Put(0, 7, 2);
    clip.Answer(7, kYes).Give(20, span.Data()).On(2, [](const Arguments& a) {
        return Address(std::memcpy(reinterpret_cast<void*>(a[0]), CRecord(16).Put(0, 0, 3, 9, 4).Data(), 16));
    });
    const int32_t* rects = nullptr;
    EXPECT_EQ(Call<uint32_t>(24, &clip, nullptr), 1U);
    ASSERT_EQ(Call<uint32_t>(28, &clip, &rects), 1U);
    // The rectangles are read before slot 26 drops the list; after that, slot 28 has nothing to
    // give.
    EXPECT_THAT(std::vector(rects, rects + 4), ElementsAre(7, 3, 9, 4));
    EXPECT_EQ(Call<uint32_t>(26), 1U);
    EXPECT_EQ(Call<uint32_t>(28, &clip, &rects), 0U);

    // A region header of 32 bytes with one rectangle behind it. That rectangle is all zeros, so
    // the image of 5 by 5 passes its edges and its address is the answer.
    CRecord region = CRecord(48).Put(0, 32, 1, 1);
    clip.Answer(10).Answer(6, kNo).Give(9, region.Data());
    EXPECT_EQ(Call<void*>(30, 0, 0, 5, 5, &clip), &region.bytes[32]);

    CBareObject made;
    CRecord madeHeader(40);
    made.Answer(0).Answer(1).Give(6, madeHeader.Data()).Answer(16);
    host.Give(29, &made);
    EXPECT_EQ(Call<void*>(42, &bitmap, 33, 7), &made);
    // The width of 33 is rounded up to a multiple of 32, which gives 64.
    EXPECT_EQ(madeHeader.bytes, CRecord(40).Put(4, 64, 7).Put(14, uint16_t{1}).bytes);
    EXPECT_EQ(Call<void*>(43, &made), &bitmap);
}

TEST_F(BareHostTest, TransfersAndFills)
{
    CRecord unenlarged = CRecord(650).Put(648, uint16_t{0x1800});
    host.Give(17, &device);
    device.Give(76, unenlarged.Data());
    Call<void>(2);

    CBareObject mono;
    mono.Give(6, monoHeader.Data()).Give(7, blackAndWhite.Data()).Give(8, firstBitSet.Data());
    brush.Give(2, gray50.Data()).Give(19, zeros.Data()).Answer(10, kYes);
    CRecord rect = CRecord(16).Put(0, 0, 0, 3, 1);
    clip.Answer(6, kYes).Give(8, rect.Data());
    // The mask is 2 wide and read from its second column, so its set bit falls on pixel 1. There
    // 0xCC copies the white source pixel, and 0xF0 paints 0x50 where the mask is clear. The clip
    // ends before pixel 3, which stays 0.
    EXPECT_THAT(
        Draw(5, CRecord(88).Put(0, &bitmap, &mono, &mono, &brush, &clip, 0, 0, 4, 1, 1, 0, 1, 0, 0xCC0000, 0xF00000)),
        ElementsAre(0x50, 0xFF, 0x50, 0));
    // The target starts at 3 with width -4, so the image is mirrored: the white left pixel is
    // doubled onto pixels 3 and 2, the black one onto 1 and 0.
    EXPECT_THAT(Draw(7, CRecord(120).Put(0, &mono, &bitmap).Put(40, 0, 0, 2, 1, 3, 0, -4, 1).Put(92, 0xCC0000)),
                ElementsAre(0, 0, 0xFF, 0xFF));
    EXPECT_THAT(Draw(10, CRecord(56).Put(0, &bitmap, &brush).Put(40, rect.Data(), 1)),
                ElementsAre(0x50, 0x50, 0x50, 0));

    CRecord span = CRecord(16).Put(0, 2, 2);
    path.Give(12, span.Data()).Answer(13);
    // The path covers pixels 2 and 3, and the clip cuts off the latter.
    EXPECT_THAT(Draw(11, CRecord(64).Put(0, &bitmap, &brush, &clip, &path, 0, 0, 4, 1, 13, 13)),
                ElementsAre(0, 0, 0x50, 0));

    CRecord patBlt = CRecord(48).Put(0, &bitmap, &clip, &brush, 0, 0, 4, 1, 0xF00000);
    brush.Answer(10, kNo).Answer(9, kYes).Answer(24);
    brush.Give(17, firstBitSet.Data()).Give(22, monoHeader.Data()).Give(30, blackAndWhite.Data());
    EXPECT_THAT(Draw(6, patBlt), ElementsAre(0xFF, 0, 0xFF, 0));
    // The pattern must come out the same whether the brush says yes in slot 9 or in slot 11.
    brush.Answer(9, kNo).Answer(11, kYes);
    EXPECT_THAT(Draw(6, patBlt), ElementsAre(0xFF, 0, 0xFF, 0));
}

TEST_F(BareHostTest, Strokes)
{
    // One record serves twice: its points, from byte 8 on, make the first line, and the whole of
    // it is what the path answers for the second.
    CRecord record = CRecord(24).Put(0, 0x110, 2, -5, 0, 4, 0);
    brush.Answer(5, 0x505050);
    // The column is narrowed to a signed 32-bit number before the comparison. Refusing column 1
    // leaves the gap in the expected row.
    clip.Answer(6, kNo).On(21, [](const Arguments& a) { return static_cast<int32_t>(a[0]) != 1 ? kYes : kNo; });
    EXPECT_THAT(Draw(8, CRecord(64).Put(0, &bitmap, &clip, &brush).Put(40, 2).Put(48, &record.bytes[8], 13)),
                ElementsAre(0x50, 0, 0x50, 0x50));

    CBareObject pen;
    const uint32_t dash = 1;
    pen.Answer(5, 0x100).Answer(6).Answer(8, 1).Give(9, &dash).Answer(19, 0xFFFFFF);
    path.Give(1, record.Data()).Answer(3);
    EXPECT_THAT(Draw(12, CRecord(64).Put(0, &bitmap).Put(16, &path, &pen).Put(52, 13)), ElementsAre(0xFF, 0xFF, 0, 0));
}

TEST_F(BareHostTest, Text)
{
    CBareObject font, raster, glyph, made;
    const uint16_t character = 'A';
    CRecord position = CRecord(8).Put(0, 1, 0);
    CRecord text =
        CRecord(120).Put(0, &bitmap, &font).Put(24, &brush).Put(56, &character, 1, 0, position.Data()).Put(116, 13);
    brush.Give(2, gray50.Data()).Give(19, zeros.Data()).Answer(10, kYes);

    CRecord fontInfo = CRecord(116).Put(0, 9).Put(52, 12.0F);
    CRecord scale = CRecord(8).Put(0, 1, 2.0F);
    CRecord metrics = CRecord(24).Put(8, 0, 0, 2, 1);
    font.Give(2, fontInfo.Data());
    host.Give(10, scale.Data()).Give(61, &glyph);
    glyph.Give(1, metrics.Data()).Give(2, firstBitSet.Data());
    EXPECT_THAT(Draw(9, text), ElementsAre(0, 0x50, 0x50, 0));

    CRecord devmode = CRecord(220).Put(96, int16_t{600});
    CRecord cell = CRecord(28).Put(24, 10);
    CRecord madeHeader = CRecord(40).Put(20, 4);
    CRecord madeColors(8);
    CRecord madeBits(4);
    // Changing the first word from 9 to 0 sends the same text another way: its glyph now comes
    // from the raster object and is drawn through a bitmap made by the host.
    fontInfo.Put(0, 0);
    font.Give(6, &raster);
    host.Give(17, &device).Give(29, &made);
    device.Give(12, devmode.Data());
    made.Answer(0).Give(5, madeBits.Data()).Give(6, madeHeader.Data()).Give(8, madeBits.Data());
    // The check runs at the moment slot 7 is called, so the header must be complete before the
    // colour table is asked for.
    made.On(7, [&](const Arguments&) {
        const CRecord described = CRecord(40).Put(4, 2, -1, int16_t{1}, int16_t{1}).Put(20, 4).Put(32, 2);
        EXPECT_EQ(madeHeader.bytes, described.bytes) << "a host may derive the colour table from the header";
        return Address(madeColors.Data());
    });
    raster.Answer(16).Give(17, cell.Data()).Answer(32).Answer(33).On(8, [&](const Arguments& a) {
        EXPECT_EQ(static_cast<uint32_t>(a[2]), 2300U);
        std::memcpy(reinterpret_cast<void*>(a[1]), firstBitSet.Data(), 4);
        std::memcpy(reinterpret_cast<void*>(a[3]), CRecord(24).Put(0, 2, 1, 2, 0).Data(), 24);
        return Word{4};
    });
#ifndef _WIN32 // where the code page cannot be chosen
    setenv("GLIMO_CODE_PAGE", "949", 1);
    host.Answer(11);
#endif
    // The text position 1 and the offset 2 in the raster's record add up to pixel 3, where the
    // single set bit lands.
    EXPECT_THAT(Draw(9, text), ElementsAre(0, 0, 0, 0x50));
}

TEST_F(BareHostTest, Halftoning)
{
    const Bytes gray = {10, 200, 90, 110};
    const uint8_t threshold = 100;
    Bytes bits(4);
    // Installs a threshold tile of one cell for the next call. Against 100 the grays 10, 200, 90
    // and 110 give 0, 1, 0, 1, with the leftmost pixel in the highest bit.
    Call<void>(15, &threshold, 1U, 1U);
    EXPECT_EQ(Call<uint8_t>(53, CRecord(40).Put(0, gray.data(), bits.data()).Put(24, 4, 1, 0, 0).Data()), 1);
    EXPECT_EQ(bits[0], 0b0101'0000);

    // The settings brighten everything to white; the explicit values leave black and white as they are.
    CRecord bright = CRecord(650).Put(486, int16_t{200}, int16_t{0});
    host.Give(17, &device);
    device.Give(12, zeros.Data()).Give(76, bright.Data());
    pixels[1] = 1;
    bitmap.Answer(3, 4).Give(7, blackAndWhite.Data());
    CRecord part = CRecord(16).Put(0, 0, 0, 4, 1);
    // Slots 35 and 36 take raw pixels, 37 and 38 a bitmap object. In both pairs the odd slot uses
    // the explicit values and keeps the one white pixel, while the even slot follows the settings
    // and turns all four white.
    for (const size_t slot : {35, 36, 37, 38}) {
        bits[0] = 0;
        const uint32_t answer = slot < 37 ? Call<uint32_t>(slot, pixels.data(), bits.data(), 0, 0, 0, 0, 4, 1, 4, 1, 4,
                                                           4, blackAndWhite.Data(), 8, 0, 0, 1, 1, 0, uint8_t{0}, 0, 0)
                                          : Call<uint32_t>(slot, &bitmap, 0, 0, 4, 1, 0, 0, 4, 1, part.Data(),
                                                           bits.data(), 4, uint8_t{0}, 0, 0);
        EXPECT_EQ(answer, 1U) << slot;
        EXPECT_EQ(bits[0], slot % 2 != 0 ? 0b0100'0000 : 0b1111'0000) << slot;
    }
}

TEST_F(BareHostTest, BitmapUtilities)
{
    // The three calls share this buffer without clearing it, so the later expectations contain
    // bytes left by the earlier ones and the order of the calls matters.
    Bytes out(8);
    std::copy_n(Bytes{1, 2, 3, 4}.begin(), 4, pixels.begin());
    bitmap.Answer(3, 4);
    EXPECT_EQ(Call<uint8_t>(31, 1, 0, 3, 1, -1, 1, &bitmap, out.data()), 1);
    EXPECT_THAT(out, ElementsAre(4, 3, 2, 0, 0, 0, 0, 0));
    EXPECT_EQ(Call<uint32_t>(47, uint8_t{8}, 1, 2, pixels.data(), out.data(), 0), 0U);
    // Only 2 and 3 are new; the third byte is left from the mirrored read.
    EXPECT_THAT(out, ElementsAre(2, 3, 2, 0, 0, 0, 0, 0));

    uint32_t width = 2;
    uint32_t height = 1;
    EXPECT_EQ(Call<uint32_t>(48, pixels.data(), &width, &height, 8, out.data(), 2), 1U);
    // The turned image has two rows of 4 bytes, so its pixels land at bytes 0 and 4. The 3 and 2
    // between them are old padding.
    EXPECT_THAT(out, ElementsAre(1, 3, 2, 0, 2, 0, 0, 0));
    EXPECT_EQ(Call<uint32_t>(33, 0, zeros.Data()), 1U);
    EXPECT_EQ(Call<uint32_t>(34, 0, zeros.Data()), 3U);
}

TEST_F(BareHostTest, Encoders)
{
    Bytes out(2000);
    const auto first = [&](uint32_t count) { return Bytes(out.begin(), out.begin() + count); };
    const Bytes row = {0, 0, 0, 7};
    // The first byte of a pair is the count less one: 2, 0 stands for three zeros and 0, 7 for a
    // single 7.
    EXPECT_THAT(first(Call<uint32_t>(39, row.data(), 4, out.data())), ElementsAre(2, 0, 0, 7));
    // Here a run is counted by a negative byte: 0xFE is -2, which repeats the next byte 1 + 2 = 3
    // times. The 0 after it announces one literal byte.
    EXPECT_THAT(first(Call<uint32_t>(40, row.data(), 4, out.data())), ElementsAre(0xFE, 0, 0, 7));
    // Compared with a previous row of zeros only the last byte differs, so the output is a skip of
    // 3 and the new value.
    EXPECT_THAT(first(Call<uint32_t>(41, row.data(), zeros.Data(), 4, out.data())), ElementsAre(3, 7));

    const Bytes white(64, 255);
    Call<void>(49, 8, 8, 1, nullptr, nullptr, nullptr, 1.0F, nullptr, Word{0}, uint8_t{0});
    ASSERT_EQ(Call<uint32_t>(50, white.data(), 64, out.data()), 326U);
    // 0xFF 0xD9 is the marker that ends a JPEG stream, so the returned length reaches exactly to
    // its end.
    EXPECT_THAT(Bytes(&out[322], &out[326]), ElementsAre(0xEE, 0x17, 0xFF, 0xD9));

    uint8_t* stream = nullptr;
    // More than 11 bytes make sure that the name at byte 6 and its terminating zero can be read
    // below.
    ASSERT_GT(Call<uint32_t>(54, 4, 4, white.data(), &stream), 11U);
    EXPECT_STREQ(reinterpret_cast<char*>(stream + 6), "JFIF");
    std::free(stream); // the host's own free, across the library's boundary
}

} // namespace
