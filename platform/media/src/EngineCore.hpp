#pragma once

#include "media/AudioEngine.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/Clock.hpp"

namespace media {

class EngineClient;
class MixerVoice;
class SdlAudioOutput;

// The mixer behind `AudioEngine`. Voices live in a fixed table of slots that the audio thread
// reads without locks; what the main thread unpublishes is freed only once no render that could
// still see it is running (a render sequence number, odd while rendering).
class EngineCore {
public:
    static constexpr std::size_t kMaxVoices = 64;
    static constexpr std::size_t kMaxRenderFrames = 4096;
    static constexpr std::size_t kHeadlessStepFrames = 480;  // 10 ms

    EngineCore();
    ~EngineCore();

    // Main thread.
    void attach(const std::shared_ptr<MixerVoice>& voice);
    void detach(const std::shared_ptr<MixerVoice>& voice);
    // Frees `object` once the audio thread can no longer see anything it owned.
    void retire(std::shared_ptr<void> object);
    void addClient(std::weak_ptr<EngineClient> client);
    // Starts the output if it is not running (a voice began to play).
    void ensureOutput();

    // Any thread but a device's audio thread: the clients hear about it on the main thread.
    void postSync();

    // Renders `frames` into `out`; `fromDevice` says it runs on a real-time audio thread.
    void render(float* out, std::size_t frames, bool fromDevice);

    void setPreferredOutput(AudioEngine::OutputKind kind);
    AudioEngine::OutputKind preferredOutput() const { return preferred_.load(); }
    AudioEngine::OutputKind activeOutput() const { return active_.load(); }
    void setCapturesOutput(bool captures);
    std::vector<float> takeCapturedOutput();

private:
    void renderChunk(float* out, std::size_t frames);
    void deliverSync();
    void sweepRetired();
    bool anyVoiceAttached() const;
    bool anyVoiceRunning() const;
    void startHeadless();
    void scheduleHeadlessStep(foundation::Clock::TimePoint deadline);
    void headlessStep();
    void stopOutput();
    void pumpLoop();

    std::array<std::atomic<MixerVoice*>, kMaxVoices> slots_{};
    std::vector<std::shared_ptr<MixerVoice>> attached_;  // main thread
    std::vector<std::weak_ptr<EngineClient>> clients_;   // main thread
    struct Retired {
        std::shared_ptr<void> object;
        std::uint64_t sequence;
    };
    std::vector<Retired> retired_;  // main thread
    std::atomic<std::uint64_t> renderSequence_{0};
    std::atomic<bool> renderedRunningVoice_{false};  // seen by the last render

    std::unique_ptr<float[]> scratch_;
    std::mutex renderMutex_;
    std::atomic<bool> syncPending_{false};

    std::atomic<AudioEngine::OutputKind> preferred_{AudioEngine::OutputKind::automatic};
    std::atomic<AudioEngine::OutputKind> active_{AudioEngine::OutputKind::automatic};

    // Headless output.
    std::mutex headlessMutex_;
    std::weak_ptr<foundation::Clock> headlessClock_;
    foundation::Clock::Token headlessToken_ = 0;
    bool headlessScheduled_ = false;
    foundation::Clock::TimePoint headlessDeadline_{};
    std::vector<float> headlessBuffer_;
    bool captures_ = false;
    std::vector<float> captured_;

    // Device output and the thread that turns its lock-free signal into a main-thread sync.
    std::unique_ptr<SdlAudioOutput> device_;
    std::atomic<std::uint32_t> pumpSignal_{0};
    std::atomic<bool> pumpStop_{false};
    std::thread pump_;
};

}  // namespace media
