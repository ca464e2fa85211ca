#include "AudioTestSupport.hpp"

#include "media/AVAudioFile.hpp"
#include "media/MediaError.hpp"

#include <gtest/gtest.h>

using namespace media;
using mediatest::fixture;

namespace {

std::vector<float> readAll(AVAudioFile& file) {
    std::vector<float> all;
    while (true) {
        auto chunk = file.read(4096);
        if (!chunk || chunk->empty()) break;
        all.insert(all.end(), chunk->begin(), chunk->end());
    }
    return all;
}

}  // namespace

// Every format decodes to the same tone at 48 kHz: a 0.5 sine has an RMS of 0.354.
TEST(AVAudioFile, DecodesEachFormatToTheMixerFormat) {
    const auto wav = mediatest::writeWav("tone.wav", 1.0, 44100, 1, mediatest::tone(1000, 0.5));
    for (const auto& path :
         {wav, fixture("tone.mp3"), fixture("tone.m4a"), fixture("tone.ogg"), fixture("tone.opus")}) {
        SCOPED_TRACE(path.string());
        auto file = AVAudioFile::forReading(foundation::URL::fileURL(path));
        ASSERT_TRUE(file) << file.error().localizedDescription;
        EXPECT_EQ((*file)->processingSampleRate(), 48000);
        EXPECT_NEAR((*file)->durationSeconds(), 1.0, 0.08);
        const auto samples = readAll(**file);
        const double seconds = double(samples.size()) / 2 / 48000;
        EXPECT_NEAR(seconds, 1.0, 0.08);
        // Skip the codecs' fade-in at the start; measure the steady tone.
        EXPECT_NEAR(mediatest::rms(samples, 4800, 40000), 0.3536, 0.02);
    }
}

TEST(AVAudioFile, SeekingLandsOnTheRequestedFrame) {
    // A tone that gets louder each half second shows where a read starts.
    const auto wav = mediatest::writeWav("steps.wav", 2.0, 48000, 2, [](double t) {
        return (t < 1.0 ? 0.2 : 0.6) * std::sin(2 * M_PI * 1000 * t);
    });
    auto file = AVAudioFile::forReading(foundation::URL::fileURL(wav));
    ASSERT_TRUE(file);
    ASSERT_TRUE((*file)->setFramePosition(48000 + 4800));
    auto after = (*file)->read(4800);
    ASSERT_TRUE(after);
    EXPECT_NEAR(mediatest::rms(*after), 0.6 / std::sqrt(2.0), 0.01);
    EXPECT_EQ((*file)->framePosition(), 48000 + 9600);
}

TEST(AVAudioFile, BadInputIsAnErrorNotACrash) {
    auto missing =
        AVAudioFile::forReading(foundation::URL::fileURL(mediatest::scratchFile("nothing-here.mp3")));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().domain, kAVFoundationErrorDomain);

    auto corrupt = AVAudioFile::forReading(foundation::URL::fileURL(fixture("corrupt.mp3")));
    ASSERT_FALSE(corrupt);
    EXPECT_EQ(corrupt.error().code, static_cast<long>(MediaErrorCode::fileFormatNotRecognized));

    // A file that breaks off plays what it has, then ends.
    auto truncated = AVAudioFile::forReading(foundation::URL::fileURL(fixture("truncated.mp3")));
    ASSERT_TRUE(truncated);
    const auto samples = readAll(**truncated);
    EXPECT_GT(samples.size(), 2u * 48000 / 10);
    EXPECT_LT(samples.size(), 2u * 48000 * 6 / 10);
}
