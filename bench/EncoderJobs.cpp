// The row compressors against libtiff's PackBits, and both JPEG encoders against libjpeg-turbo.
#include "Job.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include <jpeglib.h>
#include <tiffio.h>

namespace bench {
namespace {

using namespace glimo;
using namespace hostsim;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kRowBytes = kBandWidth / 8;
constexpr int32_t kMarginBytes = 30; // a centimetre
constexpr uint8_t kWhite = 0xFF;
// HalftonedRows passes its packed buffer as a bitmap, whose rows end on four-byte borders, while
// the other code steps by kRowBytes.
static_assert(kRowBytes % 4 == 0, "the one-bit rows have no padding");

Bytes HalftonedRows(CApiRender& render)
{
    Bytes rows(kRowBytes * kBandHeight);
    const DitherParams params{Band(8).bits.data(), rows.data(), {}, kBandWidth, kBandHeight, 0, 0};
    render.DitherGrayToMono(&params);
    // The margins go in after the dithering, which would otherwise overwrite them. They give each
    // row a white run of 30 bytes, or 240 pixels, at both ends.
    for (auto row = rows.begin(); row != rows.end(); row += kRowBytes) {
        std::fill_n(row, kMarginBytes, kWhite);
        std::fill_n(row + kRowBytes - kMarginBytes, kMarginBytes, kWhite);
    }
    return rows;
}

Bytes NoisyRows(CApiRender& /*render*/)
{
    Bytes rows(kRowBytes * kBandHeight);
    // The engine starts from its default seed, so every run packs the same bytes. Its result type
    // is uint16_t because the standard allows no eight-bit type there; each value still has only 8
    // bits.
    std::generate(rows.begin(), rows.end(), std::independent_bits_engine<std::mt19937, 8, uint16_t>());
    return rows;
}

Bytes BlankRows(CApiRender& /*render*/)
{
    return Bytes(kRowBytes * kBandHeight, kWhite);
}

// Packs all rows as one strip, which libtiff does row by row, into a file that keeps nothing.
std::function<void()> TiffPackBits(Bytes rows)
{
    // Each callback reports success without doing anything: a transfer claims to have moved all
    // its bytes, and a seek to have arrived. So libtiff's time contains no file access.
    const auto transfer = [](thandle_t, void*, tmsize_t size) { return size; };
    const auto seek = [](thandle_t, toff_t offset, int) { return offset; };
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t) { return toff_t{0}; };
    // A std::function must be copyable, so its copies share one handle, and the last of them frees
    // it.
    const std::shared_ptr<TIFF> tiff(
        TIFFClientOpen("band", "w", nullptr, transfer, transfer, seek, close, size, nullptr, nullptr), TIFFCleanup);
    // These fields fix the row size that libtiff works with, so they have to be set before the
    // first strip is written. No strip height is given, and libtiff then puts the whole image into
    // one.
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, kBandWidth);
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, kBandHeight);
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
    // The closure owns its rows and is mutable because libtiff takes a pointer to non-const data.
    // Each call writes strip 0 again.
    return [tiff, rows = std::move(rows)]() mutable {
        // A failed write must not pass for a fast one.
        if (TIFFWriteEncodedStrip(tiff.get(), 0, rows.data(), std::ssize(rows)) < 0)
            throw std::runtime_error("libtiff failed");
    };
}

enum class RowFormat { kRunLength, kPackBits, kDeltaRow };

Job RowJob(const char* name, double limit, RowFormat format, Bytes (*makeRows)(CApiRender&))
{
    const auto setUp = [=](CApiRender& render, CRenderHost&) {
        const Bytes rows = makeRows(render);
        // The output buffer is allocated during the setup, so its allocation is not part of the
        // work that is repeated.
        const auto ours = [=, &render, output = Bytes(MaxRunLengthBytes(rows.size()))]() mutable {
            // A delta row is coded against the row above it, and the first against zeros. Starting
            // from zeros in every call keeps the repetitions equal.
            const uint8_t zeros[kRowBytes] = {};
            const uint8_t* seed = zeros;
            uint8_t* out = output.data();
            for (int32_t y = 0; y < kBandHeight; ++y) {
                const uint8_t* row = &rows[y * kRowBytes];
                switch (format) {
                case RowFormat::kRunLength: out += render.EncodeRunLength(row, kRowBytes, out); break;
                case RowFormat::kPackBits: out += render.EncodePackBits(row, kRowBytes, out); break;
                case RowFormat::kDeltaRow: out += render.EncodeDeltaRow(row, seed, kRowBytes, out); break;
                }
                // The seed points into rows and not to a copy, so moving on to the next row costs
                // nothing.
                seed = row;
            }
        };
        // The peer packs the same rows with PackBits whatever our format is, so for the other two
        // formats the contest compares different encodings.
        return Contest{ours, TiffPackBits(rows)};
    };
    return {name, "libtiff PackBits", limit, setUp};
}

struct JpegSettings {
    uint32_t nComponents;
    uint8_t hSampling[4];
    uint8_t vSampling[4];
    float fScale = 0.5F; // ours
    // libjpeg turns a quality of 75 into 200 - 2 * 75 = 50 percent of its standard tables, the
    // counterpart of a scale of 0.5. Change the two together.
    int nQuality = 75;   // libjpeg's
};

constexpr JpegSettings kRgb420 = {3, {2, 1, 1}, {2, 1, 1}};

const Bytes& Pixels(const JpegSettings& settings)
{
    // One, three or four components select the band with 8, 24 or 32 bits per pixel.
    return Band(static_cast<uint16_t>(8 * settings.nComponents)).bits;
}

// With kRgb420 these are libjpeg's defaults.
void CompressWithLibjpeg(const JpegSettings& settings, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // an error. The standard handler ends the program on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    info.image_width = kBandWidth;
    info.image_height = kBandHeight;
    info.input_components = static_cast<int>(settings.nComponents);
    info.in_color_space = settings.nComponents == 1 ? JCS_GRAYSCALE : settings.nComponents == 3 ? JCS_RGB : JCS_CMYK;
    // The defaults follow from the input colour space, so that must be set first.
    jpeg_set_defaults(&info);
    // By default libjpeg stores CMYK unconverted. YCCK adds the colour conversion and leaves K as
    // it is.
    if (info.in_color_space == JCS_CMYK)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, settings.nQuality, TRUE);
    // Choosing a colour space resets the sampling factors, so they're set only after it.
    for (uint32_t c = 0; c < settings.nComponents; ++c) {
        info.comp_info[c].h_samp_factor = settings.hSampling[c];
        info.comp_info[c].v_samp_factor = settings.vSampling[c];
    }
    // If the buffer is null, libjpeg allocates one; otherwise it starts in the caller's. Should
    // that be too small, it moves to a larger one of its own and changes the pointer.
    jpeg_mem_dest(&info, buffer, size);

    JSAMPROW rows[kBandHeight];
    // libjpeg only reads the rows, but its type for them is not const. With a pointer for each
    // row, a single call can take the whole band.
    for (size_t y = 0; y < kBandHeight; ++y)
        rows[y] = const_cast<JSAMPROW>(&Pixels(settings)[y * kBandWidth * settings.nComponents]);
    jpeg_start_compress(&info, TRUE);
    jpeg_write_scanlines(&info, rows, kBandHeight);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

// libjpeg-turbo reads the switch once in each thread, so the work gets a new one. Starting it is a few thousandths of
// the time.
void WithoutSimd(const std::function<void()>& work)
{
    setenv("JSIMD_FORCENONE", "1", 1);
    // The thread must have ended before the variable is removed, as the work reads it. The
    // variable applies to the whole process, so if it stayed set, later contests against SIMD
    // would lose theirs.
    std::thread(work).join();
    unsetenv("JSIMD_FORCENONE");
}

enum class Simd { kOff, kOn };

// Both sides write into a buffer that is there already.
Job OwnJpegJob(const char* name, double limit, Simd simd, const JpegSettings& settings)
{
    const auto setUp = [=](CApiRender& render, CRenderHost&) {
        // Both contestants keep the buffer alive and write into it, so they can't run at the same
        // time.
        const auto output = std::make_shared<Bytes>(
            MaxDCTEncodeBytes(kBandWidth, kBandHeight, settings.nComponents, settings.hSampling, settings.vSampling));
        const auto ours = [=, &render] {
            // Begin is repeated in every run, just as libjpeg sets up its compressor anew each
            // time.
            render.DCTEncodeBegin(kBandWidth, kBandHeight, settings.nComponents, settings.hSampling, settings.vSampling,
                                  nullptr, settings.fScale, nullptr, 0, settings.nComponents == 4 ? 2 : 1);
            render.DCTEncode(Pixels(settings).data(), static_cast<uint32_t>(Pixels(settings).size()), output->data());
        };
        const auto peer = [=] {
            unsigned char* buffer = output->data();
            // libjpeg overwrites the size with that of the finished file, so each run starts again
            // from the full capacity.
            unsigned long size = output->size();
            CompressWithLibjpeg(settings, &buffer, &size);
        };
        return simd == Simd::kOn ? Contest{ours, peer} : Contest{ours, [peer] { WithoutSimd(peer); }};
    };
    return {name, simd == Simd::kOn ? "libjpeg-turbo, SIMD" : "libjpeg-turbo, no SIMD", limit, setUp};
}

// Both sides let libjpeg allocate the buffer.
Contest CompressJpegContest(CApiRender& render, CRenderHost& /*host*/)
{
    const auto ours = [&render] {
        // The null pointer asks for a new buffer in every run. It comes from malloc, hence
        // std::free, and both sides include the release in their work.
        uint8_t* buffer = nullptr;
        render.CompressJPEG(kBandWidth, kBandHeight, Pixels(kRgb420).data(), &buffer);
        std::free(buffer);
    };
    const auto peer = [] {
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        CompressWithLibjpeg(kRgb420, &buffer, &size);
        std::free(buffer);
    };
    return {ours, peer};
}

} // namespace

void AddEncoderJobs(Jobs& jobs)
{
    using enum RowFormat;
    jobs.push_back(RowJob("PackBits, halftoned rows", 1, kPackBits, HalftonedRows));
    jobs.push_back(RowJob("PackBits, noisy rows", kNoLimit, kPackBits, NoisyRows));
    jobs.push_back(RowJob("PackBits, blank rows", kNoLimit, kPackBits, BlankRows));
    jobs.push_back(RowJob("delta row, halftoned rows", 1, kDeltaRow, HalftonedRows));
    jobs.push_back(RowJob("delta row, noisy rows", kNoLimit, kDeltaRow, NoisyRows));
    jobs.push_back(RowJob("run-length, halftoned rows", kNoLimit, kRunLength, HalftonedRows));
    jobs.push_back(RowJob("run-length, noisy rows", kNoLimit, kRunLength, NoisyRows));

    jobs.push_back(OwnJpegJob("own JPEG, RGB 4:2:0", 0.75, Simd::kOff, kRgb420));
    jobs.push_back(OwnJpegJob("own JPEG, RGB 4:2:0, against SIMD", kNoLimit, Simd::kOn, kRgb420));
    jobs.push_back(OwnJpegJob("own JPEG, gray", kNoLimit, Simd::kOn, {1, {1}, {1}}));
    jobs.push_back(OwnJpegJob("own JPEG, RGB 4:4:4", kNoLimit, Simd::kOn, {3, {1, 1, 1}, {1, 1, 1}}));
    // Each unit covers 24 x 16 pixels and has 3 * 2 + 1 + 1 = 8 blocks.
    jobs.push_back(OwnJpegJob("own JPEG, RGB with 3 x 2 luminance", kNoLimit, Simd::kOn, {3, {3, 1, 1}, {2, 1, 1}}));
    // The first and fourth components keep full resolution. This makes 4 + 1 + 1 + 4 = 10 blocks
    // in a unit, the most that baseline JPEG allows.
    jobs.push_back(OwnJpegJob("own JPEG, CMYK", kNoLimit, Simd::kOn, {4, {2, 1, 1, 2}, {2, 1, 1, 2}}));
    // Quality 100 gives 200 - 2 * 100 = 0 percent, which libjpeg raises to divisors of 1. Hardly
    // any coefficient then becomes zero, so the entropy coder has far more to do.
    jobs.push_back(OwnJpegJob("own JPEG, scale 0.01", kNoLimit, Simd::kOn, {3, {2, 1, 1}, {2, 1, 1}, 0.01F, 100}));
    jobs.push_back({"CompressJPEG", "libjpeg called directly", 1.15, CompressJpegContest});
}

} // namespace bench
