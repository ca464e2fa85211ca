/*
 * Adds one player's audio into a shared mix, applying gain ramps frame by frame and moving to the
 * following segment within the same buffer. The main thread hands over gain requests through
 * atomics and a generation counter, which each render checks before anything else. The gain
 * reached is published back, so that the next request can start from it.
 */
#include "MixerVoice.hpp"

#include "PlaybackSegment.hpp"
#include "media/AudioFormat.hpp"

namespace media {

MixerVoice::MixerVoice(float initialGain)
    : startGain_(initialGain),
      targetGain_(initialGain),
      publishedGain_(initialGain),
      requestedStart_(initialGain),
      requestedTarget_(initialGain),
      gain_(initialGain) {}

PlaybackSegment* MixerVoice::currentSegment() const {
    const VoiceChain* now = chain();
    return now != nullptr ? now->current : nullptr;
}

void MixerVoice::setGain(float gain, std::int64_t rampFrames) {
    float start = publishedGain_.load(std::memory_order_acquire);
    if (appliedGeneration_.load(std::memory_order_acquire) !=
        rampGeneration_.load(std::memory_order_relaxed)) {
        // The audio thread has not taken the last request yet: a ramp would start where that
        // request starts (a ramp not begun) or ends (a jump).
        start = requestedRamp_ ? requestedStart_ : requestedTarget_;
    }
    requestedStart_ = start;
    requestedTarget_ = gain;
    requestedRamp_ = rampFrames > 0;
    startGain_.store(start, std::memory_order_relaxed);
    targetGain_.store(gain, std::memory_order_relaxed);
    rampFrames_.store(rampFrames, std::memory_order_relaxed);
    // Raised last, with release: the audio thread that sees the new generation also sees the three
    // values stored above.
    rampGeneration_.fetch_add(1, std::memory_order_release);
}

void MixerVoice::refreshRamp() {
    const std::uint32_t generation = rampGeneration_.load(std::memory_order_acquire);
    if (generation == seenGeneration_) return;
    seenGeneration_ = generation;
    const float target = targetGain_.load(std::memory_order_relaxed);
    const std::int64_t frames = rampFrames_.load(std::memory_order_relaxed);
    appliedGeneration_.store(generation, std::memory_order_release);
    if (frames <= 0) {
        gain_ = target;
        rampLeft_ = 0;
    } else {
        gain_ = startGain_.load(std::memory_order_relaxed);
        rampTarget_ = target;
        rampLeft_ = frames;
        // From 0.2 to 1.0 over 4 frames, each frame adds 0.2.
        step_ = (target - gain_) / static_cast<float>(frames);
    }
}

void MixerVoice::render(float* mix, float* scratch, std::size_t frames) {
    refreshRamp();
    if (!running_.load(std::memory_order_acquire)) {
        // A stopped voice still takes on new requests, so a jump shows at once, but a ramp stands
        // at its start value until frames are rendered.
        publishedGain_.store(gain_, std::memory_order_release);
        return;
    }
    std::size_t done = 0;
    while (done < frames) {
        const VoiceChain* now = chain_.load(std::memory_order_acquire);
        if (now == nullptr || now->current == nullptr) break;
        const std::size_t got = now->current->readFrames(scratch, frames - done);
        float* out = mix + done * AudioFormat::kChannels;
        for (std::size_t frame = 0; frame < got; ++frame) {
            if (rampLeft_ > 0) {
                gain_ += step_;
                // Lands exactly on the target, dropping the rounding error of the repeated
                // additions.
                if (--rampLeft_ == 0) gain_ = rampTarget_;
            }
            out[2 * frame] += scratch[2 * frame] * gain_;
            out[2 * frame + 1] += scratch[2 * frame + 1] * gain_;
        }
        done += got;
        if (done == frames) break;
        // A short read while decoding goes on is an underrun: the rest of the mix gets nothing
        // from this voice, and the chain stays for the next render.
        if (!now->current->isExhausted()) {
            underrun_.store(true, std::memory_order_release);
            break;
        }
        // The segment ended: go on with the one queued behind it in the same buffer, gaplessly.
        const VoiceChain* advanced = now->advanced.get();
        const VoiceChain* expected = now;
        // Fails if the main thread has published another chain since the load above; the loop then
        // goes on with that one instead of overwriting it.
        if (!chain_.compare_exchange_strong(expected, advanced, std::memory_order_acq_rel)) continue;
        if (advanced == nullptr) break;
    }
    publishedGain_.store(gain_, std::memory_order_release);
}

}  // namespace media
