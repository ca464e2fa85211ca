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
#include "media/WavWriter.hpp"

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Builds the sound in memory as one channel at 48000 frames a second, so 1.0 s gives 48000
// samples, and stores it as 16-bit PCM in the temp directory. A failed write ends the process
// here, so callers need not test the path.
std::filesystem::path writeTone(const std::string& name, double seconds,
                                const std::function<double(double)>& signal) {
    const auto path = std::filesystem::temp_directory_path() / name;
    const int rate = 48000;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    // The cast to double comes before the division: frame 24000 is sampled at t = 0.5, where
    // integer division would give 0 for the whole first second.
    for (std::size_t frame = 0; frame < samples.size(); ++frame)
        samples[frame] = static_cast<float>(signal(double(frame) / rate));
    if (auto written = media::writeWav(path, {rate, 1, media::WavWriter::SampleFormat::pcm16}, samples);
        !written) {
        std::fprintf(stderr, "%s\n", written.error().localizedDescription.c_str());
        std::exit(1);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. A leading dash other than
    // --device gets the usage text instead of becoming a file name.
    if (argc < 2 || argc > 3 ||
        (std::string_view(argv[1]).starts_with('-') && std::string_view(argv[1]) != "--device")) {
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

    // One second longer than asked, so the tone outlasts the rounds below: 5 s of mix plays from a
    // 6 s file.
    const auto session = writeTone("zova-mix-session.wav", seconds + 1,
                                   [](double t) { return 0.5 * std::sin(2 * M_PI * 1000 * t); });
    // One second holds exactly 440 cycles, so the end meets the start without a jump when it
    // repeats.
    const auto melody =
        writeTone("zova-mix-melody.wav", 1.0, [](double t) { return 0.4 * std::sin(2 * M_PI * 440 * t); });
    // The last factor falls in a straight line from 1 to 0 (0.5 at t = 0.1), so the bell ends in
    // silence.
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
    // Silent before play, so that the later two-second ramp to 1 starts from nothing.
    loop_->setVolume(0.0f);
    auto& mainLoop = foundation::RunLoop::main();
    mainLoop.runFor(std::chrono::milliseconds(20));
    // Drops what the 20 ms lead-in rendered, so the WAV starts with the mix itself.
    engine.takeCapturedOutput();
    player->play();
    loop_->play();
    loop_->setVolume(1.0f, 2.0);
    const auto started = std::chrono::steady_clock::now();
    // The cast drops a fraction, so 2.9 gives two rounds. Each round rewinds the bell, which is
    // over long before the next.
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
        // The samples are interleaved stereo, hence the halving below: 96000 samples are 48000
        // frames.
        if (auto written = media::writeWav(argv[1], {}, rendered); !written) {
            std::fprintf(stderr, "%s\n", written.error().localizedDescription.c_str());
            return 1;
        }
        std::printf("wrote %zu frames to %s\n", rendered.size() / 2, argv[1]);
    }
    player.reset();
    // loop_ refers to the pointer inside loop, so this empties loop too. All three players go
    // before the last run of the main loop, which then handles whatever their release queued.
    loop_.reset();
    chime->reset();
    mainLoop.runUntilIdle();
    return 0;
}
