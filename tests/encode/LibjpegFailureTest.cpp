// A fatal libjpeg error after the output buffer has moved. Freeing the old one again ends the program in most C
// runtimes, and the sanitizers also see a leak of the new one.
#include "support/CRandom.h"
#include "support/RenderTest.h"

#include <cstdio>

#include <jpeglib.h>

namespace {

thread_local bool g_failOnceGrown = false;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" JDIMENSION __real_jpeg_write_scanlines(j_compress_ptr info, JSAMPARRAY rows, JDIMENSION count);

extern "C" JDIMENSION __wrap_jpeg_write_scanlines(j_compress_ptr info, JSAMPARRAY rows, JDIMENSION count)
{
    const size_t roomBefore = info->dest->free_in_buffer;
    const JDIMENSION written = __real_jpeg_write_scanlines(info, rows, count);
    if (g_failOnceGrown && info->dest->free_in_buffer > roomBefore) {
        g_failOnceGrown = false;
        jpeg_finish_compress(info); // fatal, as rows are missing
    }
    return written;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace glimo::test {
namespace {

using LibjpegFailureTest = RenderTest;

TEST_F(LibjpegFailureTest, ErrorAfterTheBufferHasGrownAnswersZeroAndNull)
{
    Bytes noise = CRandom(1).Bytes(200 * 200 * 3);
    uint8_t* output = noise.data();
    g_failOnceGrown = true;
    EXPECT_EQ(render->CompressJPEG(200, 200, noise.data(), &output), 0U);
    EXPECT_EQ(output, nullptr);
    EXPECT_FALSE(std::exchange(g_failOnceGrown, false)) << "the buffer never grew";
}

} // namespace
} // namespace glimo::test
