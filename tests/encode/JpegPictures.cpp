/*
 * Makes source pictures for the JPEG tests and measures how far a decoded stream is from them.
 * Photograph repacks a 24-bit bitmap into one to four interleaved components, and ExpectDecodesTo
 * sends a stream through libjpeg and averages the absolute differences over the samples. Nothing
 * is kept between calls.
 */
#include "JpegPictures.h"

#include "hostsim/Pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace glimo::test {
namespace {

// A fatal error ends the test program, with libjpeg's message.
Picture Decode(std::span<const uint8_t> stream)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before the decompressor is created, as that step can
    // already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<uint8_t*>(stream.data()), static_cast<uint32_t>(stream.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);

    Picture picture{info.output_width, info.output_height, static_cast<uint32_t>(info.output_components), {}};
    const size_t rowBytes = size_t{picture.nWidth} * picture.nComponents;
    picture.samples.resize(rowBytes * picture.nHeight);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &picture.samples[info.output_scanline * rowBytes];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    EXPECT_EQ(errors.num_warnings, 0);
    // Bytes left over here would mean that the stream goes on behind its EOI marker.
    EXPECT_EQ(info.src->bytes_in_buffer, 0U);
    jpeg_destroy_decompress(&info);
    return picture;
}

} // namespace

Picture Photograph(uint32_t width, uint32_t height, uint32_t components)
{
    const hostsim::CBitmap bitmap = hostsim::MakePhotograph(width, height, 24);
    Picture picture{width, height, components, {}};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* bgr = bitmap.Row(y) + 3 * x;
            // The bitmap stores blue first. The fourth component is the inverted green, and a
            // single component is the red.
            const uint8_t pixel[] = {bgr[2], bgr[1], bgr[0], static_cast<uint8_t>(~bgr[1])};
            std::copy_n(pixel, components, std::back_inserter(picture.samples));
        }
    }
    return picture;
}

void ExpectDecodesTo(std::span<const uint8_t> stream, const Picture& picture, double tolerance)
{
    const Picture decoded = Decode(stream);
    // A different size ends the check here, because the loop below indexes both pictures by the
    // length of one.
    ASSERT_EQ(std::tie(decoded.nWidth, decoded.nHeight, decoded.nComponents),
              std::tie(picture.nWidth, picture.nHeight, picture.nComponents));
    double distance = 0;
    for (size_t i = 0; i < picture.samples.size(); ++i)
        distance += std::abs(decoded.samples[i] - picture.samples[i]);
    EXPECT_LE(distance / static_cast<double>(picture.samples.size()), tolerance);
}

} // namespace glimo::test
