/*
 * Writes WAV files with WavWriter and checks them byte by byte and through AVAudioFile, then
 * provokes the errors a caller has to handle. A writer is created for a path and format, takes
 * interleaved float samples in whole frames, and is finished once; the header sizes are checked
 * after finishing. Scratch files live in the folder named by ZOVA_HOME.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "foundation/URL.hpp"
#include "media/AVAudioFile.hpp"
#include "media/WavWriter.hpp"

namespace media {
namespace {

using Format = WavWriter::Format;
using SampleFormat = WavWriter::SampleFormat;

// ZOVA_HOME has to be set before the tests run, because the path is built directly from what
// getenv returns.
std::filesystem::path scratch(const char* name) {
    return std::filesystem::path(std::getenv("ZOVA_HOME")) / name;
}

std::vector<unsigned char> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes, lowest first, as WAV stores its sizes: 2C 01 00 00 gives 0x2C + 256 = 300. The
// top byte is made unsigned before the shift, so values from 128 up do not run into the sign bit
// of int.
std::uint32_t le32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Written in pieces as a render writes it, the file reads back through the decoder whole.
TEST(WavWriter, AppendsInPiecesAndTheDecoderReadsTheWholeFile) {
    const struct {
        SampleFormat sampleFormat;
        // Two channels of 4-byte floats make 8 bytes, and two channels of 2-byte integers make 4.
        std::uint32_t bytesPerFrame;
    } cases[] = {{SampleFormat::float32, 8}, {SampleFormat::pcm16, 4}};
    for (const auto& c : cases) {
        const auto path = scratch("pieces.wav");
        auto writer = WavWriter::create(path, {48000, 2, c.sampleFormat});
        ASSERT_TRUE(writer) << writer.error().localizedDescription;
        // 4800 stereo frames are 9600 samples; ten such pieces give the 48000 frames expected
        // below.
        const std::vector<float> piece(4800 * 2, 0.25f);  // 0.1 s
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(writer->append(piece));
        ASSERT_TRUE(writer->finish());
        EXPECT_EQ(writer->frames(), 48000u);

        const auto bytes = bytesOf(path);
        // The header takes 44 bytes. For floats the file is 44 + 384000 = 384044 bytes, so the
        // RIFF size is 384036 and the data size 384000.
        ASSERT_EQ(bytes.size(), 44u + 48000u * c.bytesPerFrame);
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8) << "the RIFF size is filled in";
        EXPECT_EQ(le32(bytes, 40), 48000u * c.bytesPerFrame) << "the data size is filled in";
        auto file = AVAudioFile::forReading(foundation::URL::fileURL(path));
        ASSERT_TRUE(file) << file.error().localizedDescription;
        EXPECT_EQ((*file)->length(), 48000);
        auto samples = (*file)->read(16);
        ASSERT_TRUE(samples && !samples->empty());
        // The tolerance leaves room for rounding to 16 bits, since the same check serves both
        // formats.
        EXPECT_NEAR(samples->front(), 0.25f, 1e-3);
    }
}

TEST(WavWriter, PCMClampsLoudSamplesAndSilencesNaN) {
    const auto path = scratch("clamped.wav");
    ASSERT_TRUE(writeWav(path, {8000, 1, SampleFormat::pcm16},
                         std::vector<float>{2.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}));
    const auto bytes = bytesOf(path);
    ASSERT_EQ(bytes.size(), 44u + 6u);
    const auto sample = [&](std::size_t i) {
        // Joins two bytes, low one first; the conversion to int16_t brings back the sign.
        return std::int16_t(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
    };
    EXPECT_EQ(sample(0), 32767);
    // The value is limited to -1 and then scaled by 32767, so the lowest result is -32767 and not
    // -32768.
    EXPECT_EQ(sample(1), -32767);
    EXPECT_EQ(sample(2), 0);
}

// A path that cannot be written fails at once, and a full disk fails at the latest when the
// file is finished: no render is reported written when it is not.
TEST(WavWriter, WriteFailuresAreErrorsNamingTheFile) {
    auto missing = WavWriter::create("/nonexistent-folder/mix.wav", {});
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().localizedDescription.find("/nonexistent-folder/mix.wav"), std::string::npos);

    auto folder = WavWriter::create(std::getenv("ZOVA_HOME"), {});
    EXPECT_FALSE(folder) << "a folder is no WAV file";

    auto full = WavWriter::create("/dev/full", {});
    ASSERT_TRUE(full) << "opening /dev/full succeeds; writing to it does not";
    const std::vector<float> second(48000 * 2, 0.1f);
    // Whether the error shows up here or in finish() depends on how much is buffered, so the test
    // accepts either.
    auto appended = full->append(second);
    // Finishes just when the append went through; otherwise the append's own error is kept for the
    // checks below.
    auto finished = appended ? full->finish() : appended;
    ASSERT_FALSE(finished);
    EXPECT_NE(finished.error().localizedDescription.find("No space left"), std::string::npos)
        << finished.error().localizedDescription;
}

TEST(WavWriter, RefusesPartialFramesBadFormatsAndUseAfterFinish) {
    auto writer = WavWriter::create(scratch("frames.wav"), {48000, 2, SampleFormat::float32});
    ASSERT_TRUE(writer);
    EXPECT_FALSE(writer->append(std::vector<float>{0.1f, 0.2f, 0.3f}))
        << "three samples are not stereo frames";
    // The rejected append does not spoil the writer: it can still be finished normally.
    ASSERT_TRUE(writer->finish());
    // Two samples are a whole stereo frame, so the refusal comes from the writer being finished
    // and not from the sample count.
    EXPECT_FALSE(writer->append(std::vector<float>{0.1f, 0.2f}));
    EXPECT_FALSE(writer->finish());
    EXPECT_FALSE(WavWriter::create(scratch("zero.wav"), {0, 2, SampleFormat::float32}));
    EXPECT_FALSE(WavWriter::create(scratch("none.wav"), {48000, 0, SampleFormat::float32}));
    // 32-bit sizes: about 3.1 hours of 48 kHz stereo floats fit in one file.
    EXPECT_EQ(WavWriter::maxFrames({48000, 2, SampleFormat::float32}), (0xFFFFFFFFull - 44) / 8);
}

}  // namespace
}  // namespace media
