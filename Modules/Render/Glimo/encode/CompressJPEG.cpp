#include "CompressJPEG.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h takes FILE and size_t for granted
#include <cstdlib>
#include <utility>

#include <jpeglib.h>

namespace glimo {
namespace {

constexpr int kRgbComponents = 3;

// jpeg_mem_dest counts in unsigned long or in size_t, depending on the library's release.
template <class Count>
Count CountOf(void (*)(j_compress_ptr, unsigned char**, Count*));
using ByteCount = decltype(CountOf(jpeg_mem_dest));

// All that libjpeg changes. It lives outside the function that calls setjmp, so its values survive the jump.
struct Compression {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failure;
    unsigned char* pBuffer;
    ByteCount nBytes;
};

// In place of the standard exit, which would end the host's process.
[[noreturn]] void LeaveLibjpeg(j_common_ptr info)
{
    std::longjmp(static_cast<Compression*>(info->client_data)->failure, 1);
}

// Answers false after a fatal error. Nothing in here may have a destructor: the jump would pass it by.
bool Compress(Compression& compression, uint32_t width, uint32_t height, const uint8_t* rows)
{
    jpeg_compress_struct* const info = &compression.info;
    info->err = jpeg_std_error(&compression.errors);
    info->err->error_exit = LeaveLibjpeg;
    info->client_data = &compression;
    if (setjmp(compression.failure) != 0)
        return false;

    jpeg_create_compress(info);
    info->image_width = width;
    info->image_height = height;
    info->input_components = kRgbComponents;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    info->write_JFIF_header = TRUE;
    jpeg_mem_dest(info, &compression.pBuffer, &compression.nBytes);

    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        auto* row = const_cast<JSAMPROW>(rows + size_t{info->next_scanline} * width * kRgbComponents);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

} // namespace

uint32_t CompressJPEG(uint32_t width, uint32_t height, const uint8_t* rows, uint8_t** output)
{
    *output = nullptr;

    // libjpeg checks the sides as long values. Where those have 32 bits, the largest pass as negative and crash it.
    if (width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return 0;

    Compression compression{};
    const bool finished = Compress(compression, width, height, rows);

    // Once the destination has grown, pBuffer dangles until the destination is terminated.
    if (!finished && compression.pBuffer != nullptr)
        compression.info.dest->term_destination(&compression.info);
    jpeg_destroy_compress(&compression.info);

    if (!finished || !std::in_range<uint32_t>(compression.nBytes)) {
        std::free(compression.pBuffer);
        return 0;
    }
    *output = compression.pBuffer;
    return static_cast<uint32_t>(compression.nBytes);
}

} // namespace glimo
