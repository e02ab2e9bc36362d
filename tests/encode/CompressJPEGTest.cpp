// JFIF streams through libjpeg.
#include "JpegPictures.h"
#include "support/RenderTest.h"

#include <cstdlib>

namespace glimo::test {
namespace {

using CompressJPEGTest = RenderTest;

// The pointer starts at a local byte, so the test notices if the call leaves it there. The new
// buffer belongs to the caller, who frees it.
TEST_F(CompressJPEGTest, UnpaddedRgbRowsBecomeAJfifStreamInANewBuffer)
{
    for (const Picture& picture : {Photograph(1, 1, 3), Photograph(401, 203, 3)}) {
        uint8_t callersOwn = 0;
        uint8_t* output = &callersOwn;
        const uint32_t length = render->CompressJPEG(picture.nWidth, picture.nHeight, picture.samples.data(), &output);
        ASSERT_GT(length, 11U);
        EXPECT_THAT(Bytes(output, output + 11), ElementsAre(0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0));
        ExpectDecodesTo({output, length}, picture, 4);
        std::free(output);
    }
}

TEST_F(CompressJPEGTest, SideOutsideLibjpegsLimitsAnswersZeroAndNull)
{
    // libjpeg takes sides up to 65500, so 65501 is the first one beyond. UINT32_MAX would turn
    // into -1 in a signed int.
    const std::pair<uint32_t, uint32_t> sizes[] = {{0, 1},     {1, 0},          {65501, 1},
                                                   {1, 65501}, {UINT32_MAX, 1}, {1, UINT32_MAX}};
    for (const auto& [width, height] : sizes) {
        uint8_t callersOwn = 0;
        uint8_t* output = &callersOwn;
        // The samples are null, so the sizes have to be refused before a row is read.
        EXPECT_EQ(render->CompressJPEG(width, height, nullptr, &output), 0U);
        EXPECT_EQ(output, nullptr);
    }
}

} // namespace
} // namespace glimo::test
