/*
 * Times the audio code with Google Benchmark: how fast compressed files decode, what mixing a
 * short buffer costs, and how soon a new player gives sound. The sources are fixture tones and one
 * generated WAV in a scratch folder. The mixing and start-up benchmarks pull samples from the
 * shared engine themselves, turning the main run loop by hand under a manual clock. They measure
 * with steady_clock and hand over each iteration's time, so clean-up and waiting between
 * iterations stay out of the figures.
 */
#include "ContentServer.hpp"
#include "media/AVAudioFile.hpp"
#include "media/AVAudioPlayer.hpp"
#include "media/AVPlayer.hpp"
#include "media/AudioEngine.hpp"
#include "media/WavWriter.hpp"

#include "foundation/BackgroundActivity.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

const std::filesystem::path kFixtures = ZOVA_MEDIA_FIXTURES;

// A scratch folder with a 30-second tone as WAV (written once).
std::filesystem::path scratch() {
    // A function-local static runs the lambda on the first call only; later calls return the same
    // path. The file is rewritten once per process, even if an earlier run left one behind.
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "zova-media-bench";
        std::filesystem::create_directories(path);
        const int rate = 44100, seconds = 30;
        std::vector<float> samples;
        samples.reserve(std::size_t(rate) * seconds * 2);
        for (int frame = 0; frame < rate * seconds; ++frame) {
            // The sine is exactly zero at frame 0 and about 0.03 at frame 1, so a search for the
            // first non-zero sample meets the tone almost at its start.
            const auto sample =
                static_cast<float>(16000.0 / 32767 * std::sin(2 * M_PI * 440.0 * frame / rate));
            // The same value goes in twice, once per channel, which gives interleaved stereo:
            // 44100 * 30 * 2 = 2,646,000 floats, the amount reserved above.
            samples.insert(samples.end(), 2, sample);
        }
        if (!media::writeWav(path / "long.wav", {rate, 2, media::WavWriter::SampleFormat::pcm16}, samples))
            std::abort();
        return path;
    }();
    return folder;
}

// Declare it before any player in a benchmark: locals are destroyed in reverse order, so the
// players go first, on early returns too, and the manual clock outlives them.
struct ManualClockScope {
    ManualClockScope() {
        foundation::RunLoop::bindMainThread();
        foundation::ManualClock::install();
    }
    ~ManualClockScope() {
        // Work still queued on the main loop runs while the manual clock is in place; only then is
        // the shared clock cleared.
        foundation::RunLoop::main().runUntilIdle();
        foundation::Clock::setShared(nullptr);
    }
};

void decodeSpeed(benchmark::State& state, const std::string& name) {
    double decodedSeconds = 0;
    for (auto _ : state) {
        auto file = media::AVAudioFile::forReading(foundation::URL::fileURL(kFixtures / name));
        if (!file) {
            state.SkipWithError("fixture missing");
            return;
        }
        while (true) {
            auto chunk = (*file)->read(4096);
            // A failed read and an empty chunk both end the file, so only chunks that were really
            // decoded count.
            if (!chunk || chunk->empty()) break;
            // Chunk sizes count samples of both channels at 48 kHz, so 96,000 values add one
            // second.
            decodedSeconds += double(chunk->size()) / 2 / 48000;
        }
    }
    // kIsRate divides the total by the measured time: 30 seconds of sound decoded in half a second
    // reads as 60.
    state.counters["x_realtime"] = benchmark::Counter(decodedSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(decodeSpeed, mp3, std::string("tone.mp3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeSpeed, aac, std::string("tone.m4a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeSpeed, vorbis, std::string("tone.ogg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeSpeed, opus, std::string("tone.opus"))->Unit(benchmark::kMillisecond);

// One stream and two looping melodies cross-fading: what mixing 10 ms costs. The counter
// `core_share` is the fraction of one core the mixer takes at real time.
void mixerCost(benchmark::State& state) {
    ManualClockScope clock;
    auto& engine = media::AudioEngine::shared();
    auto stream = media::AVPlayer::make(foundation::URL::fileURL(scratch() / "long.wav"));
    auto first = media::AVAudioPlayer::make(foundation::URL::fileURL(kFixtures / "tone.ogg"));
    auto second = media::AVAudioPlayer::make(foundation::URL::fileURL(kFixtures / "tone.mp3"));
    if (!first || !second) {
        state.SkipWithError("fixtures missing");
        return;
    }
    for (auto& melody : {*first, *second}) {
        // A negative count loops without end, so the melodies do not run out however many
        // iterations the library picks.
        melody->setNumberOfLoops(-1);
        melody->setVolume(0.5f);
        melody->play();
    }
    (*first)->setVolume(0.0f, 1.0);
    foundation::RunLoop::main().runFor(std::chrono::milliseconds(50));
    stream->play();
    foundation::RunLoop::main().runFor(std::chrono::milliseconds(50));
    // These totals feed the counter below. Each chunk is 480 frames, 0.01 s of sound at 48 kHz, so
    // 1000 chunks mixed in 0.2 s give 100 * 0.2 / 10 = 2 percent.
    double rendering = 0;
    std::size_t chunks = 0;
    for (auto _ : state) {
        // The decoders refill between buffers, as they do at real time (not timed).
        foundation::BackgroundActivity::waitUntilQuiet(std::chrono::milliseconds(100));
        foundation::RunLoop::main().runUntilIdle();
        const auto start = std::chrono::steady_clock::now();
        // DoNotOptimize keeps the compiler from dropping a mix whose samples nobody reads.
        benchmark::DoNotOptimize(engine.renderForTesting(480));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        rendering += took;
        ++chunks;
    }
    // Seconds of mixing per second of sound, as a percentage of one core.
    state.counters["core_percent"] = chunks ? 100.0 * rendering / (double(chunks) * 0.01) : 0.0;
    stream.reset();
    first->reset();
    second->reset();
}
BENCHMARK(mixerCost)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From `play` on a new player to the first rendered sample that is not silent.
void timeToFirstSample(benchmark::State& state, bool streamed) {
    ManualClockScope clock;
    auto& engine = media::AudioEngine::shared();
    zova::contentserver::ContentServer server(scratch());
    // The server starts only for the streamed case; the local case plays the same WAV through a
    // file URL.
    if (streamed && !server.start()) {
        state.SkipWithError("no server");
        return;
    }
    const std::string address = streamed ? server.origin() + "/long.wav"
                                         : foundation::URL::fileURL(scratch() / "long.wav").absoluteString();
    for (auto _ : state) {
        // The clock starts before the player is made, so parsing the address and opening the
        // source count as well.
        const auto start = std::chrono::steady_clock::now();
        auto player = media::AVPlayer::make(*foundation::URL::make(address));
        player->play();
        bool heard = false;
        // The limit is on real time, since the manual clock does not drive steady_clock; a player
        // that stays silent cannot hang the benchmark.
        while (!heard && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            // The condition never holds and the time limit is zero, so the loop is turned without
            // waiting for sound to arrive.
            foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
            // Rendering 48 frames at a time, 1 ms at 48 kHz, keeps the step in which sound is
            // noticed small.
            for (float sample : engine.renderForTesting(48)) heard = heard || sample != 0.0f;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Releasing the player and draining the loop comes after the time is recorded, and keeps
        // one iteration's leftovers out of the next.
        player.reset();
        foundation::RunLoop::main().runUntilIdle();
    }
}
BENCHMARK_CAPTURE(timeToFirstSample, local, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(timeToFirstSample, streamed, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
