#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace media {

class PlaybackSegment;

// What a voice plays: the segment now, and the one that follows it without a gap (queue
// players). The main thread publishes a new chain as a whole; the audio thread only moves to
// `advanced`, which the main thread prepared with it, so it never allocates.
struct VoiceChain {
    PlaybackSegment* current = nullptr;
    PlaybackSegment* next = nullptr;
    std::unique_ptr<VoiceChain> advanced;  // {next, nothing}; absent when there is no next
};

// One player's way into the mixer: the chain of segments it plays, whether it runs, and its
// gain with linear ramps. The main thread sets; the audio thread renders. Lock-free both ways.
class MixerVoice {
public:
    explicit MixerVoice(float initialGain);

    // Main thread. The chain must stay alive until the engine retires it.
    void publish(const VoiceChain* chain) { chain_.store(chain, std::memory_order_release); }
    const VoiceChain* chain() const { return chain_.load(std::memory_order_acquire); }
    PlaybackSegment* currentSegment() const;
    void setRunning(bool running) { running_.store(running, std::memory_order_release); }
    bool isRunning() const { return running_.load(std::memory_order_acquire); }
    // Moves the gain to `gain` over `rampFrames` rendered frames (0: at once). A ramp starts
    // from where the gain stands once every earlier request is applied, even when the audio
    // thread has not rendered since those requests.
    void setGain(float gain, std::int64_t rampFrames);
    // The gain the audio thread reached by its last render.
    float renderedGain() const { return publishedGain_.load(std::memory_order_acquire); }
    // True once since the last call if the voice ran dry while running.
    bool takeUnderrun() { return underrun_.exchange(false, std::memory_order_acq_rel); }

    // Audio thread: adds up to `frames` frames into `mix`; `scratch` holds as many frames.
    void render(float* mix, float* scratch, std::size_t frames);

private:
    void refreshRamp();

    std::atomic<const VoiceChain*> chain_{nullptr};
    std::atomic<bool> running_{false};
    std::atomic<bool> underrun_{false};
    std::atomic<float> startGain_;
    std::atomic<float> targetGain_;
    std::atomic<std::int64_t> rampFrames_{0};
    std::atomic<std::uint32_t> rampGeneration_{0};
    std::atomic<std::uint32_t> appliedGeneration_{0};
    std::atomic<float> publishedGain_;
    // Main thread: the last request, for the start of the next one.
    float requestedStart_;
    float requestedTarget_;
    bool requestedRamp_ = false;

    // Audio thread only.
    std::uint32_t seenGeneration_ = 0;
    float gain_;
    float step_ = 0;
    float rampTarget_ = 0;
    std::int64_t rampLeft_ = 0;
};

}  // namespace media
