// Renders a short mix through the real players and mixer and writes it as a 32-bit float WAV.
//
//   zova-render-mix OUT.wav [SECONDS]     headless, under a manual clock: exact and fast
//   zova-render-mix --device [SECONDS]    through the sound device (SDL), in real time
//
// The mix: 0-SECONDS a 1 kHz session tone at half scale through a player; a 440 Hz melody at
// 0.4 looping under it, fading in over the first two seconds; a short 660 Hz bell every second.
#include "media/AVAudioPlayer.hpp"
#include "media/AVPlayer.hpp"
#include "media/AudioEngine.hpp"

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::filesystem::path writeTone(const std::string& name, double seconds,
                                const std::function<double(double)>& signal) {
    const auto path = std::filesystem::temp_directory_path() / name;
    const int rate = 48000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), put32(36 + frames * 2), out.write("WAVEfmt ", 8), put32(16), put16(1), put16(1);
    put32(rate), put32(rate * 2), put16(2), put16(16), out.write("data", 4), put32(frames * 2);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        put16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(32767 * signal(double(frame) / rate)))));
    }
    return path;
}

void writeFloatWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 4);
    out.write("RIFF", 4), put32(36 + bytes), out.write("WAVEfmt ", 8), put32(16), put16(3), put16(2);
    put32(48000), put32(48000 * 8), put16(8), put16(32), out.write("data", 4), put32(bytes);
    out.write(reinterpret_cast<const char*>(stereo.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.wav|--device [SECONDS]\n", argv[0]);
        return 2;
    }
    const bool device = std::string(argv[1]) == "--device";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    foundation::RunLoop::bindMainThread();
    auto& engine = media::AudioEngine::shared();
    if (device) {
        engine.setPreferredOutput(media::AudioEngine::OutputKind::device);
    } else {
        foundation::ManualClock::install();
        engine.setCapturesOutput(true);
    }

    const auto session = writeTone("zova-mix-session.wav", seconds + 1,
                                   [](double t) { return 0.5 * std::sin(2 * M_PI * 1000 * t); });
    const auto melody =
        writeTone("zova-mix-melody.wav", 1.0, [](double t) { return 0.4 * std::sin(2 * M_PI * 440 * t); });
    const auto bell = writeTone("zova-mix-bell.wav", 0.2,
                                [](double t) { return 0.3 * std::sin(2 * M_PI * 660 * t) * (1 - t / 0.2); });

    auto player = media::AVPlayer::make(foundation::URL::fileURL(session));
    auto loop = media::AVAudioPlayer::make(foundation::URL::fileURL(melody));
    auto chime = media::AVAudioPlayer::make(foundation::URL::fileURL(bell));
    if (!loop || !chime) {
        std::fprintf(stderr, "the generated sounds did not open\n");
        return 1;
    }
    auto& loop_ = *loop;
    loop_->setNumberOfLoops(-1);
    loop_->setVolume(0.0f);
    auto& mainLoop = foundation::RunLoop::main();
    mainLoop.runFor(std::chrono::milliseconds(20));
    engine.takeCapturedOutput();
    player->play();
    loop_->play();
    loop_->setVolume(1.0f, 2.0);
    const auto started = std::chrono::steady_clock::now();
    for (int second = 0; second < static_cast<int>(seconds); ++second) {
        (*chime)->setCurrentTime(0);
        (*chime)->play();
        mainLoop.runFor(std::chrono::seconds(1));
    }
    std::printf("played %.1f s of mix on the %s output in %.2f s of wall time; player at %.3f s\n", seconds,
                engine.activeOutput() == media::AudioEngine::OutputKind::device ? "device" : "headless",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                player->currentTime().seconds());
    if (!device) {
        const auto rendered = engine.takeCapturedOutput();
        writeFloatWav(argv[1], rendered);
        std::printf("wrote %zu frames to %s\n", rendered.size() / 2, argv[1]);
    }
    player.reset();
    loop_.reset();
    chime->reset();
    mainLoop.runUntilIdle();
    return 0;
}
